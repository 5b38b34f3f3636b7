#include "kct.h"

namespace orv::rotator::kct {

const ProtocolCaps caps{
    .rotator = RotatorInterface::Kct,
    .tabCaption = "KCT",
    .statusName = "KCT",
    .messageLabel = "",
    .link = LinkKind::Program,
    .units = 1,
    .maxElevationUnits = 180,
    .minStepLow = 0,
    .minStepHigh = 5,
    .elOffsetRange = 15,
    .hasStopSide = true,
    .southShift = false,
    .baudChoice = false,
    .commandWaitMs = 0,
};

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
