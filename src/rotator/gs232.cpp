#include "gs232.h"

namespace orv::rotator::gs232 {

WriteSequence command(long long azimuthDeg, long long elevationDeg) {
    return {{"W" + ddd(azimuthDeg) + " " + ddd(elevationDeg) + "\r", commandWaitMs}};
}

WriteSequence stop() {
    return {{"S\r", stopWaitMs}};
}

} // namespace orv::rotator::gs232
