#pragma once
// EasyComm I.
//
// Wire: 8N1 at the chosen rate, no handshake, write only. One command per move:
// "AZaaa.0 ELeee.0" + CR, whole degrees written with three digits and a ".0"
// decimal (AZ045.0 EL005.0), also above 359 with overlap. "SA SE" + CR stops both
// axes.

#include "protocol.h"

namespace orv::rotator::easycomm {

inline constexpr int commandWaitMs = 25; // pause after each command write
WriteSequence command(long long azimuthDeg, long long elevationDeg);
WriteSequence stop();

} // namespace orv::rotator::easycomm
