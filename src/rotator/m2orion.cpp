#include "m2orion.h"

namespace orv::rotator::m2orion {

WriteSequence command(long long azimuthTenths, long long elevationTenths) {
    return {{"A" + tenths(azimuthTenths) + "\r", commandWaitMs},
            {"E" + tenths(elevationTenths) + "\r", commandWaitMs}};
}

WriteSequence stop() {
    WriteSequence sequence;
    for (const char* line : {"A\r", "S\r", "E\r", "S\r", "N\r"})
        sequence.push_back({line, stopWaitMs});
    return sequence;
}

} // namespace orv::rotator::m2orion
