#include "kct_program.h"

#include <filesystem>

namespace orv::data {

std::vector<std::string> movenowCandidates(const std::string& movenowDirectory) {
    if (movenowDirectory.empty()) return {};
    return {movenowDirectory + "Movenow.com", movenowDirectory + "/Movenow.com", movenowDirectory + "Movenow",
            movenowDirectory + "/Movenow", movenowDirectory};
}

std::string findMovenow(const std::string& movenowDirectory) {
    std::error_code error;
    for (const auto& candidate : movenowCandidates(movenowDirectory))
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    return {};
}

} // namespace orv::data
