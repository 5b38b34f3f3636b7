// Any bytes as the downloaded release list: the published version read from it is one
// line's text after "orvantis=", and comparing it with ours never fails.
#include "data/version.h"

#include <cstdint>
#include <string>

using namespace orv::data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string version = publishedVersion(bytes);
    if (version.find('\n') != std::string::npos) __builtin_trap();
    if (!version.empty() && bytes.find(std::string(programKey) + "=" + version) == std::string::npos)
        __builtin_trap();
    const int number = ConvVersion(version);
    if (number < 0 || number > 999) __builtin_trap();
    if (newerReleaseAvailable("3.8.5", version) != (!version.empty() && number > 385)) __builtin_trap();
    const int any = ConvVersion(bytes);
    if (any < 0 || any > 999) __builtin_trap();
    return 0;
}
