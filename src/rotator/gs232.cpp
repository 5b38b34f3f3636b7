#include "gs232.h"

namespace orv::rotator::gs232 {

const ProtocolCaps caps{RotatorInterface::Gs232,
                        "GS-232",
                        "GS232",
                        "GS232 ",
                        LinkKind::Serial,
                        1,
                        179,
                        0,
                        5,
                        15,
                        true,
                        true,
                        true,
                        25};

WriteSequence command(long long azimuthDeg, long long elevationDeg) {
    return {{"W" + ddd(azimuthDeg) + " " + ddd(elevationDeg) + "\r", caps.commandWaitMs}};
}

WriteSequence stop() {
    return {{"S\r", stopWaitMs}};
}

} // namespace orv::rotator::gs232
