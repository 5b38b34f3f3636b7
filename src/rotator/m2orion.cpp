#include "m2orion.h"

namespace orv::rotator::m2orion {

const ProtocolCaps caps{
    .rotator = RotatorInterface::M2Orion,
    .tabCaption = "M2-ORION",
    .statusName = "M2-ORION",
    .messageLabel = "M2-ORION ",
    .link = LinkKind::Serial,
    .units = 10,
    .maxElevationUnits = 1799,
    .minStepLow = 1,
    .minStepHigh = 50,
    .elOffsetRange = 15,
    .hasStopSide = true,
    .southShift = true,
    .baudChoice = false,
    .commandWaitMs = 50,
    .command = command,
    .stop = stop,
};

WriteSequence command(long long azimuthTenths, long long elevationTenths) {
    return {{"A" + tenths(azimuthTenths) + "\r", caps.commandWaitMs},
            {"E" + tenths(elevationTenths) + "\r", caps.commandWaitMs}};
}

WriteSequence stop() {
    WriteSequence sequence;
    for (const char* line : {"A\r", "S\r", "E\r", "S\r", "N\r"})
        sequence.push_back({line, stopWaitMs});
    return sequence;
}

} // namespace orv::rotator::m2orion
