#include "easycomm.h"

namespace orv::rotator::easycomm {

WriteSequence command(long long azimuthDeg, long long elevationDeg) {
    return {{"AZ" + ddd(azimuthDeg) + ".0 EL" + ddd(elevationDeg) + ".0\r", commandWaitMs}};
}

WriteSequence stop() {
    return {{"SA SE\r", stopWaitMs}};
}

} // namespace orv::rotator::easycomm
