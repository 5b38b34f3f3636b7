#include "rotctld.h"

namespace orv::rotator::rotctld {

const ProtocolCaps caps{
    .rotator = RotatorInterface::Hamlib,
    .tabCaption = "Hamlib (rotctld)",
    .statusName = "HAMLIB",
    .messageLabel = "Hamlib (rotctld) ",
    .link = LinkKind::Network,
    .units = 10,
    .maxElevationUnits = 1800,
    .minStepLow = 1,
    .minStepHigh = 50,
    .elOffsetRange = 15,
    .hasStopSide = true,
    .southShift = true,
    .baudChoice = false,
    .commandWaitMs = 0,
};

std::string position(long long azimuthTenths, long long elevationTenths) {
    return "P " + tenths(azimuthTenths) + " " + tenths(elevationTenths);
}

} // namespace orv::rotator::rotctld
