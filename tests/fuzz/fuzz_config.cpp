// Any bytes as Orvantis.ini: the reader must neither crash nor loop, and a record it
// read must survive its own writer: writing and reading again gives a record that the
// next write and read leave unchanged.
#include "data/configuration.h"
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
    const Configuration second = readBack(configurationLines(first, first.timeZone), environment);
    const Configuration third = readBack(configurationLines(second, second.timeZone), environment);
    if (!(second == third)) __builtin_trap();
    return 0;
}
