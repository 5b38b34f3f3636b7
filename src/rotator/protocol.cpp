#include "protocol.h"

#include <cstdlib>

namespace orv::rotator {

namespace {

std::string padded(long long value, std::size_t digits) {
    std::string text = std::to_string(std::llabs(value));
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return value < 0 ? "-" + text : text;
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

} // namespace orv::rotator
