#pragma once
// EGIS controllers.
//
// Wire: 9600 8N1, no handshake, write only. Positions in hundredths of a degree,
// one frame per axis: "&* AZ=" + angle + CR, then "&* EL=" + angle + CR, the angle
// with three integer digits and two decimals (&* AZ=045.00); 50 ms after each.
// "&* AZ=S" and "&* EL=S" stop the axes.

#include "protocol.h"

namespace orv::rotator::egis {

inline constexpr int commandWaitMs = 50; // pause after each command write
WriteSequence command(long long azimuthHundredths, long long elevationHundredths);
WriteSequence stop();

} // namespace orv::rotator::egis
