#include "protocol.h"

#include "easycomm.h"
#include "egis.h"
#include "gs232.h"
#include "kct.h"
#include "m2orion.h"
#include "parallel_cards.h"
#include "prosistel.h"
#include "rotctld.h"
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

// Every protocol, once.
const ProtocolCaps* const registeredProtocols[] = {
    &poursat::caps, &fodtrack::caps,  &gs232::caps,   &easycomm::caps, &trakbox::caps,
    &kct::caps,     &prosistel::caps, &m2orion::caps, &egis::caps,     &rotctld::caps,
};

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
    for (const ProtocolCaps* caps : registeredProtocols)
        if (caps->rotator == rotator) return *caps;
    return gs232::caps;
}

WriteSequence serialCommand(RotatorInterface rotator, long long a, long long e) {
    const CommandFunction command = capsOf(rotator).command;
    return command ? command(a, e) : WriteSequence{};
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
    const StopFunction stop = capsOf(rotator).stop;
    return stop ? stop() : WriteSequence{};
}

} // namespace orv::rotator
