#include "egis.h"

namespace orv::rotator::egis {

WriteSequence command(long long azimuthHundredths, long long elevationHundredths) {
    return {{"&* AZ=" + hundredths(azimuthHundredths) + "\r", commandWaitMs},
            {"&* EL=" + hundredths(elevationHundredths) + "\r", commandWaitMs}};
}

WriteSequence stop() {
    return {{"&* AZ=S\r", stopWaitMs}, {"&* EL=S\r", stopWaitMs}};
}

} // namespace orv::rotator::egis
