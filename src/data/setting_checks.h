#pragma once
// Checks of the settings read from Orvantis.ini that the key rules alone do not make:
// station values outside what their fields accept, and repeated list entries.

#include <string>
#include <vector>

namespace orv::data {

struct Configuration;

// Station settings that their fields would refuse (latitude beyond 0..89.99, longitude
// beyond 0..180, altitude beyond 0..8000 m, UTC offset beyond -12..+12 h, or not a
// number) fall back to their defaults; hemisphere letters go back with the value.
void fallBackOutOfRange(Configuration& config, const Configuration& defaults);

// Keeps the first of equal entries, in order, in time linear in the number of entries.
void keepFirstOfEach(std::vector<std::string>& entries);

} // namespace orv::data
