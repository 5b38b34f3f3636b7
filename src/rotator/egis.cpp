#include "egis.h"

namespace orv::rotator::egis {

const ProtocolCaps caps{RotatorInterface::Egis,
                        "EGIS",
                        "EGIS",
                        "EGIS ",
                        LinkKind::Serial,
                        100,
                        17999,
                        1,
                        50,
                        45,
                        true,
                        true,
                        false,
                        50};

WriteSequence command(long long azimuthHundredths, long long elevationHundredths) {
    return {{"&* AZ=" + hundredths(azimuthHundredths) + "\r", caps.commandWaitMs},
            {"&* EL=" + hundredths(elevationHundredths) + "\r", caps.commandWaitMs}};
}

WriteSequence stop() {
    return {{"&* AZ=S\r", stopWaitMs}, {"&* EL=S\r", stopWaitMs}};
}

} // namespace orv::rotator::egis
