#include "setting_checks.h"

#include "configuration.h"
#include "decimal_text.h"

#include <cmath>
#include <unordered_set>

namespace orv::data {

namespace {

// An empty text is a setting not given, which the start decision asks for; a lone sign
// is what the altitude and UTC offset fields keep while the user types.
bool withinOrEmpty(const std::string& text, long double low, long double high, bool loneSign = false) {
    if (text.empty() || (loneSign && (text == "-" || text == "+"))) return true;
    long double value = 0;
    return readDecimal(text, value) && std::isfinite(value) && value >= low && value <= high;
}

} // namespace

void fallBackOutOfRange(Configuration& config, const Configuration& defaults) {
    if (!withinOrEmpty(config.latitudeText, 0, 89.99L)) {
        config.latitudeText = defaults.latitudeText;
        config.latitudeNorth = defaults.latitudeNorth;
    }
    if (!withinOrEmpty(config.longitudeText, 0, 180)) {
        config.longitudeText = defaults.longitudeText;
        config.longitudeWest = defaults.longitudeWest;
    }
    if (!withinOrEmpty(config.altitudeText, 0, 8000, true)) config.altitudeText = defaults.altitudeText;
    if (!withinOrEmpty(config.localUtcText, -12, 12, true)) config.localUtcText = defaults.localUtcText;
}

void keepFirstOfEach(std::vector<std::string>& entries) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> kept;
    for (std::string& entry : entries)
        if (seen.insert(entry).second) kept.push_back(std::move(entry));
    entries = std::move(kept);
}

} // namespace orv::data
