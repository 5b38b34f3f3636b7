#pragma once
// Yaesu GS-232 computer control.
//
// Wire: 8N1 at the chosen rate, no handshake, write only. One command per move:
// "Waaa eee" + CR with whole degrees, three digits each (W045 005). Azimuths above
// 359 are accepted when the controller is set for 450 degrees. "S" + CR stops
// both axes. The controller's replies are never read.

#include "protocol.h"

namespace orv::rotator::gs232 {

inline constexpr int commandWaitMs = 25; // pause after each command write
WriteSequence command(long long azimuthDeg, long long elevationDeg);
WriteSequence stop();

} // namespace orv::rotator::gs232
