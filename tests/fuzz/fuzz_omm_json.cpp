// OMM in JSON: arrays, objects, numbers and strings, any nesting, from any bytes: the reader must neither
// crash, loop nor grow without bound, and every set it gives must be refused or propagate
// (omm_fuzz_checks.h).
#include "engine/omm_json_reader.h"
#include "omm_fuzz_checks.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orv::fuzz::checkObjects(orv::readOmmJson(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
