#pragma once
// Hamlib's rotator daemon, rotctld, in its network protocol.
//
// Wire: one TCP connection (port 4533 by default), one command per line ended by LF.
// "P az el" moves to an azimuth and elevation in degrees with a decimal point
// ("P 45.0 5.0"); "S" stops both axes; each command is answered by "RPRT n", n = 0 on
// success and a negative Hamlib error code otherwise (-1 invalid argument, for
// instance a position outside the rotator's range). rotctld's own back end speaks to
// the controller, so azimuths up to 450 degrees and elevations up to 180 reach it as
// they are; the rotator model decides what it accepts.

#include "protocol.h"

#include <string>

namespace orv::rotator::rotctld {

inline constexpr int defaultPort = 4533;

// The positioning line for azimuth and elevation in tenths of a degree, without its LF.
std::string position(long long azimuthTenths, long long elevationTenths);
// The stop line, without its LF.
WriteSequence stop();

} // namespace orv::rotator::rotctld
