#include "prosistel.h"

namespace orv::rotator::prosistel {

const ProtocolCaps caps{
    .rotator = RotatorInterface::ProSisTel,
    .tabCaption = "ProSisTel",
    .statusName = "PROSISTEL",
    .messageLabel = "ProSisTel ",
    .link = LinkKind::Serial,
    .units = 1,
    .maxElevationUnits = 179,
    .minStepLow = 0,
    .minStepHigh = 5,
    .elOffsetRange = 15,
    .hasStopSide = true,
    .southShift = true,
    .baudChoice = false,
    .commandWaitMs = 25,
    .command = command,
    .stop = stop,
};

WriteSequence statusRequests() {
    return {{"\002AS\r", caps.commandWaitMs}, {"\002ES\r", caps.commandWaitMs}};
}

Write azimuthCommand(long long azimuthDeg) {
    return {"\002AG" + ddd(azimuthDeg) + "\r", caps.commandWaitMs};
}

Write elevationCommand(long long elevationDeg) {
    return {"\002EG" + ddd(elevationDeg) + "\r", caps.commandWaitMs};
}

WriteSequence command(long long azimuthDeg, long long elevationDeg) {
    return {azimuthCommand(azimuthDeg), elevationCommand(elevationDeg)};
}

WriteSequence stop() {
    return {{"\002AG977\r", stopWaitMs}, {"\002EG977\r", stopWaitMs}};
}

} // namespace orv::rotator::prosistel
