#pragma once
// KCT, driven through its external program Movenow.
//
// Each move starts the program once, detached, with four arguments: "PA", the azimuth,
// "PB", the elevation, whole degrees on three digits (PA 045 PB 010).
// The program is not waited for and nothing is sent at stop. Standard C++ only.

#include "protocol.h"

#include <string>
#include <vector>

namespace orv::rotator::kct {

std::vector<std::string> arguments(long long azimuthDeg, long long elevationDeg);
// What the track label shows for a command: the arguments separated by a blank.
std::string display(const std::vector<std::string>& arguments);
// What the track label shows at stop: the last target's elevation and azimuth.
std::string stopDisplay(long long elevationDeg, long long azimuthDeg);

} // namespace orv::rotator::kct
