#include "protocol.h"

#include "easycomm.h"
#include "egis.h"
#include "gs232.h"
#include "kct.h"
#include "m2orion.h"
#include "parallel_cards.h"
#include "prosistel.h"
#include "trakbox.h"

#include <cstdlib>

namespace orv::rotator {

namespace {

std::string padded(long long value, std::size_t digits) {
    std::string text = std::to_string(std::llabs(value));
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

std::string withoutCarriageReturn(std::string text) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

} // namespace

std::string ddd(long long value) {
    return padded(value, 3);
}
std::string dd(long long value) {
    return padded(value, 2);
}

std::string tenths(long long value) {
    const long long magnitude = std::llabs(value);
    return (value < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

std::string hundredths(long long value) {
    const long long magnitude = std::llabs(value);
    return (value < 0 ? "-" : "") + padded(magnitude / 100, 3) + "." + padded(magnitude % 100, 2);
}

const ProtocolCaps& capsOf(RotatorInterface rotator) {
    switch (rotator) {
    case RotatorInterface::PourSat:
        return poursat::caps;
    case RotatorInterface::FodTrack:
        return fodtrack::caps;
    case RotatorInterface::Gs232:
        return gs232::caps;
    case RotatorInterface::EasyComm:
        return easycomm::caps;
    case RotatorInterface::TrakBox:
        return trakbox::caps;
    case RotatorInterface::Kct:
        return kct::caps;
    case RotatorInterface::ProSisTel:
        return prosistel::caps;
    case RotatorInterface::M2Orion:
        return m2orion::caps;
    case RotatorInterface::Egis:
        return egis::caps;
    }
    return gs232::caps;
}

WriteSequence serialCommand(RotatorInterface rotator, long long a, long long e) {
    switch (rotator) {
    case RotatorInterface::Gs232:
        return gs232::command(a, e);
    case RotatorInterface::EasyComm:
        return easycomm::command(a, e);
    case RotatorInterface::TrakBox:
        return trakbox::command(a, e);
    case RotatorInterface::ProSisTel:
        return {prosistel::azimuthCommand(a), prosistel::elevationCommand(e)};
    case RotatorInterface::M2Orion:
        return m2orion::command(a, e);
    case RotatorInterface::Egis:
        return egis::command(a, e);
    default:
        return {};
    }
}

// The label shows each positioning frame without its carriage return, separated by a
// blank; a carriage return would only break the label's line.
std::string commandDisplay(RotatorInterface rotator, const WriteSequence& command) {
    std::string text;
    for (const Write& write : command) {
        if (rotator == RotatorInterface::ProSisTel &&
            (write.bytes == "\002AS\r" || write.bytes == "\002ES\r"))
            continue;
        if (!text.empty()) text += ' ';
        text += withoutCarriageReturn(write.bytes);
    }
    return text;
}

WriteSequence stopSequence(RotatorInterface rotator) {
    switch (rotator) {
    case RotatorInterface::Gs232:
        return gs232::stop();
    case RotatorInterface::EasyComm:
        return easycomm::stop();
    case RotatorInterface::TrakBox:
        return trakbox::stop();
    case RotatorInterface::ProSisTel:
        return prosistel::stop();
    case RotatorInterface::M2Orion:
        return m2orion::stop();
    case RotatorInterface::Egis:
        return egis::stop();
    default:
        return {};
    }
}

} // namespace orv::rotator
