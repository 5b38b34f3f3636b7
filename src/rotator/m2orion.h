#pragma once
// M2 Antenna Systems ORION.
//
// Wire: 9600 8N1, no handshake, write only. Positions in tenths of a degree, one
// frame per axis: "A" + angle + CR, then "E" + angle + CR, the angle written with
// one decimal (A45.0, E5.0, A0.5); 50 ms after each. Stop: select azimuth ("A"),
// stop ("S"), select elevation ("E"), stop ("S"), then "N", each on its own line.

#include "protocol.h"

namespace orv::rotator::m2orion {

inline constexpr int commandWaitMs = 50; // pause after each command write
WriteSequence command(long long azimuthTenths, long long elevationTenths);
WriteSequence stop();

} // namespace orv::rotator::m2orion
