#pragma once
// Rules of values that the settings file, the windows and the headless commands all
// take: each is decided here once.

#include <optional>
#include <string>

namespace orv::data {

// An EME frequency in GHz, written with "," or ".": above 0 and at most the EME
// settings' maximum; nothing for any other text.
std::optional<long double> emeFrequencyFromText(const std::string& text);

// A host name or address for a network peer: no blanks, controls or slashes, at most a
// DNS name's 253 characters.
bool isHostName(const std::string& host);

} // namespace orv::data
