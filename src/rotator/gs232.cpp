#include "gs232.h"

namespace orv::rotator::gs232 {

const ProtocolCaps caps{
    .rotator = RotatorInterface::Gs232,
    .tabCaption = "GS-232",
    .statusName = "GS232",
    .messageLabel = "GS232 ",
    .link = LinkKind::Serial,
    .units = 1,
    .maxElevationUnits = 179,
    .minStepLow = 0,
    .minStepHigh = 5,
    .elOffsetRange = 15,
    .hasStopSide = true,
    .southShift = true,
    .baudChoice = true,
    .commandWaitMs = 25,
    .command = command,
    .stop = stop,
};

WriteSequence command(long long azimuthDeg, long long elevationDeg) {
    return {{"W" + ddd(azimuthDeg) + " " + ddd(elevationDeg) + "\r", caps.commandWaitMs}};
}

WriteSequence stop() {
    return {{"S\r", stopWaitMs}};
}

} // namespace orv::rotator::gs232
