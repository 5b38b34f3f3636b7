#pragma once
// Where the KCT rotator's program Movenow is found from the stored directory: the one
// rule for the start check, the rotator page and tracking.

#include <string>
#include <vector>

namespace orv::data {

// The files that the configured directory may designate, in the order they are tried:
// the program in the directory (with or without the ".com" of its DOS name, with or
// without a separator), then the text itself as a file.
std::vector<std::string> movenowCandidates(const std::string& movenowDirectory);
// The first candidate that is an existing regular file; empty when none is.
std::string findMovenow(const std::string& movenowDirectory);

} // namespace orv::data
