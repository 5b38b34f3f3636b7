#include "prosistel.h"

namespace orv::rotator::prosistel {

WriteSequence statusRequests() {
    return {{"\002AS\r", commandWaitMs}, {"\002ES\r", commandWaitMs}};
}

Write azimuthCommand(long long azimuthDeg) {
    return {"\002AG" + ddd(azimuthDeg) + "\r", commandWaitMs};
}

Write elevationCommand(long long elevationDeg) {
    return {"\002EG" + ddd(elevationDeg) + "\r", commandWaitMs};
}

WriteSequence command(long long azimuthDeg, long long elevationDeg) {
    return {azimuthCommand(azimuthDeg), elevationCommand(elevationDeg)};
}

WriteSequence stop() {
    return {{"\002AG977\r", stopWaitMs}, {"\002EG977\r", stopWaitMs}};
}

} // namespace orv::rotator::prosistel
