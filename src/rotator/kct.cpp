#include "kct.h"

namespace orv::rotator::kct {

std::vector<std::string> arguments(long long azimuthDeg, long long elevationDeg) {
    return {"PA", ddd(azimuthDeg), "PB", ddd(elevationDeg)};
}

std::string display(const std::vector<std::string>& arguments) {
    std::string text;
    for (const auto& argument : arguments)
        text += (text.empty() ? "" : " ") + argument;
    return text;
}

std::string stopDisplay(long long elevationDeg, long long azimuthDeg) {
    return std::to_string(elevationDeg) + "     " + std::to_string(azimuthDeg);
}

} // namespace orv::rotator::kct
