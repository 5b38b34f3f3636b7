#include "prosistel.h"

namespace orv::rotator::prosistel {

const ProtocolCaps caps{RotatorInterface::ProSisTel,
                        "ProSisTel",
                        "PROSISTEL",
                        "ProSisTel ",
                        LinkKind::Serial,
                        1,
                        179,
                        0,
                        5,
                        15,
                        true,
                        true,
                        false,
                        25};

WriteSequence statusRequests() {
    return {{"\002AS\r", caps.commandWaitMs}, {"\002ES\r", caps.commandWaitMs}};
}

Write azimuthCommand(long long azimuthDeg) {
    return {"\002AG" + ddd(azimuthDeg) + "\r", caps.commandWaitMs};
}

Write elevationCommand(long long elevationDeg) {
    return {"\002EG" + ddd(elevationDeg) + "\r", caps.commandWaitMs};
}

WriteSequence stop() {
    return {{"\002AG977\r", stopWaitMs}, {"\002EG977\r", stopWaitMs}};
}

} // namespace orv::rotator::prosistel
