#include "trakbox.h"

namespace orv::rotator::trakbox {

const ProtocolCaps caps{RotatorInterface::TrakBox,
                        "TrakBox",
                        "TRAKBOX",
                        "TrakBox ",
                        LinkKind::Serial,
                        1,
                        90,
                        0,
                        5,
                        15,
                        false,
                        false,
                        false,
                        25};

WriteSequence command(long long azimuthDeg, long long elevationDeg) {
    return {{"AZ" + ddd(azimuthDeg) + " EL" + dd(elevationDeg) + "\r", caps.commandWaitMs}};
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
