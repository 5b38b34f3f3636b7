#include "egis.h"

namespace orv::rotator::egis {

const ProtocolCaps caps{
    .rotator = RotatorInterface::Egis,
    .tabCaption = "EGIS",
    .statusName = "EGIS",
    .messageLabel = "EGIS ",
    .link = LinkKind::Serial,
    .units = 100,
    .maxElevationUnits = 17999,
    .minStepLow = 1,
    .minStepHigh = 50,
    .elOffsetRange = 45,
    .hasStopSide = true,
    .southShift = true,
    .baudChoice = false,
    .commandWaitMs = 50,
    .command = command,
    .stop = stop,
};

WriteSequence command(long long azimuthHundredths, long long elevationHundredths) {
    return {{"&* AZ=" + hundredths(azimuthHundredths) + "\r", caps.commandWaitMs},
            {"&* EL=" + hundredths(elevationHundredths) + "\r", caps.commandWaitMs}};
}

WriteSequence stop() {
    return {{"&* AZ=S\r", stopWaitMs}, {"&* EL=S\r", stopWaitMs}};
}

} // namespace orv::rotator::egis
