#include "m2orion.h"

namespace orv::rotator::m2orion {

const ProtocolCaps caps{RotatorInterface::M2Orion,
                        "M2-ORION",
                        "M2-ORION",
                        "M2-ORION ",
                        LinkKind::Serial,
                        10,
                        1799,
                        1,
                        50,
                        15,
                        true,
                        true,
                        false,
                        50};

WriteSequence command(long long azimuthTenths, long long elevationTenths) {
    return {{"A" + tenths(azimuthTenths) + "\r", caps.commandWaitMs},
            {"E" + tenths(elevationTenths) + "\r", caps.commandWaitMs}};
}

WriteSequence stop() {
    WriteSequence sequence;
    for (const char* line : {"A\r", "S\r", "E\r", "S\r", "N\r"})
        sequence.push_back({line, stopWaitMs});
    return sequence;
}

} // namespace orv::rotator::m2orion
