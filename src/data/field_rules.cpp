/*
 * Holds two value rules shared by the settings file, the windows and the headless commands: an EME
 * frequency read with either decimal separator and bounded by EmeSettings::usableFrequency, and a
 * character and length check on a network host name.
 */
#include "field_rules.h"

#include "decimal_text.h"
#include "engine/moon_listing.h"

#include <algorithm>

namespace orv::data {

std::optional<long double> emeFrequencyFromText(const std::string& text) {
    long double ghz = 0;
    if (!readDecimal(text, ghz) || !EmeSettings::usableFrequency(ghz)) return std::nullopt;
    return ghz;
}

bool isHostName(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    // Only printable ASCII passes, so any space, control character or non-ASCII byte rejects the
    // whole name.
    return std::all_of(host.begin(), host.end(),
                       [](unsigned char c) { return c > ' ' && c < 127 && c != '/' && c != '\\'; });
}

} // namespace orv::data
