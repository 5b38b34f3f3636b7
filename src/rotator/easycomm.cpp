#include "easycomm.h"

namespace orv::rotator::easycomm {

const ProtocolCaps caps{RotatorInterface::EasyComm,
                        "EasyComm",
                        "EASYCOMM",
                        "EasyComm ",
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
    return {{"AZ" + ddd(azimuthDeg) + ".0 EL" + ddd(elevationDeg) + ".0\r", caps.commandWaitMs}};
}

WriteSequence stop() {
    return {{"SA SE\r", stopWaitMs}};
}

} // namespace orv::rotator::easycomm
