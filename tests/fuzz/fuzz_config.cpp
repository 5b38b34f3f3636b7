// Any bytes as Orvantis.ini: the reader must neither crash nor loop, and a record it
// read must survive its own writer: writing and reading again gives a record that the
// next write and read leave unchanged. Station settings outside their ranges never pass.
#include "data/configuration.h"
#include "data/decimal_text.h"
#include "data/text_file.h"

#include <cstdint>
#include <string>

using namespace orv::data;

namespace {
Configuration readBack(const std::vector<std::string>& lines, const ReadEnvironment& environment) {
    Configuration config = defaultConfiguration("/prog");
    applyConfigurationLines(config, lines, environment);
    return config;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const ReadEnvironment environment{size % 2 ? ',' : '.', [](const std::string&) { return true; }};
    const Configuration first = readBack(splitTextLines(bytes), environment);
    // The station settings the program goes on with are within their fields' ranges.
    const auto within = [](const std::string& text, long double low, long double high) {
        long double value = 0;
        return text.empty() || text == "-" || text == "+" ||
               (readDecimal(text, value) && value >= low && value <= high);
    };
    if (!within(first.latitudeText, 0, 89.99L) || !within(first.longitudeText, 0, 180) ||
        !within(first.altitudeText, 0, 8000) || !within(first.localUtcText, -12, 12))
        __builtin_trap();
    const Configuration second = readBack(configurationLines(first, first.timeZone), environment);
    const Configuration third = readBack(configurationLines(second, second.timeZone), environment);
    if (!(second == third)) __builtin_trap();
    return 0;
}
