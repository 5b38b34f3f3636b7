/*
 * Builds the TrakBox write sequences. Each entry pairs the text to write with the pause, in
 * milliseconds, that follows it.
 */
#include "trakbox.h"

namespace orv::rotator::trakbox {

WriteSequence command(long long azimuthDeg, long long elevationDeg) {
    return {{"AZ" + ddd(azimuthDeg) + " EL" + dd(elevationDeg) + "\r", commandWaitMs}};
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
