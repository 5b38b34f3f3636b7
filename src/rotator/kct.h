#pragma once
// KCT, driven through its external program Movenow.
//
// Each move starts the program once, detached, with four arguments: "PA", the azimuth,
// "PB", the elevation, whole degrees on three digits (PA 045 PB 010).
// The program is not waited for and nothing is sent at stop. Standard C++ only.

#include "protocol.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orv::rotator::kct {

extern const ProtocolCaps caps;

std::vector<std::string> arguments(long long azimuthDeg, long long elevationDeg);
// What the track label shows for a command: the arguments separated by a blank.
std::string display(const std::vector<std::string>& arguments);
// What the track label shows at stop: the last target's elevation and azimuth.
std::string stopDisplay(long long elevationDeg, long long azimuthDeg);

// The files that the configured directory may designate, in the order they are tried:
// the program in the directory (with or without the ".com" of its DOS name, with or
// without a separator), then the text itself as a file.
std::vector<std::string> programCandidates(const std::string& movenowDirectory);
// The first candidate that is an existing regular file; empty when none is.
std::string findProgram(const std::string& movenowDirectory);

} // namespace orv::rotator::kct
