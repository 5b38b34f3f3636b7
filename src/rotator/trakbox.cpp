#include "trakbox.h"

namespace orv::rotator::trakbox {

const ProtocolCaps caps{
    .rotator = RotatorInterface::TrakBox,
    .tabCaption = "TrakBox",
    .statusName = "TRAKBOX",
    .messageLabel = "TrakBox ",
    .link = LinkKind::Serial,
    .units = 1,
    .maxElevationUnits = 90,
    .minStepLow = 0,
    .minStepHigh = 5,
    .elOffsetRange = 15,
    .hasStopSide = false,
    .southShift = false,
    .baudChoice = false,
    .commandWaitMs = 25,
    .command = command,
    .stop = stop,
};

WriteSequence command(long long azimuthDeg, long long elevationDeg) {
    return {{"AZ" + ddd(azimuthDeg) + " EL" + dd(elevationDeg) + "\r", caps.commandWaitMs}};
}

WriteSequence stop() {
    return {{" \r", stopWaitMs}};
}

WriteSequence hostModeStart() {
    return {{"Q\r", 300}, {"7\r", 50}};
}

WriteSequence hostModeEnd(bool stayInHostMode) {
    if (stayInHostMode) return {{" \r", 50}};
    return {{"Q\r", 300}};
}

} // namespace orv::rotator::trakbox
