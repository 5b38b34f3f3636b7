#include "easycomm.h"

namespace orv::rotator::easycomm {

const ProtocolCaps caps{
    .rotator = RotatorInterface::EasyComm,
    .tabCaption = "EasyComm",
    .statusName = "EASYCOMM",
    .messageLabel = "EasyComm ",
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
    return {{"AZ" + ddd(azimuthDeg) + ".0 EL" + ddd(elevationDeg) + ".0\r", caps.commandWaitMs}};
}

WriteSequence stop() {
    return {{"SA SE\r", stopWaitMs}};
}

} // namespace orv::rotator::easycomm
