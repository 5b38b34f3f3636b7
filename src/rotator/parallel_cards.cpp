#include "parallel_cards.h"

#include "engine/numeric.h"
#include "engine/trimmed.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orv::rotator {

namespace {

long long countOf(long double degrees, long double countsPerDeg) {
    return roundToInt(degrees * countsPerDeg);
}

} // namespace

CardCounts cardCounts(long double azimuthDeg, long double elevationDeg, const CardParams& params,
                      RotatorState& state) {
    const long double c = params.calibration.countsPerDegAz;
    const long double z = params.calibration.zeroAzDeg;
    long long caz = countOf(azimuthDeg - z, c);
    long long cel = countOf(elevationDeg, params.calibration.countsPerDegEl);
    if (caz < 0) caz = z > 0 ? countOf(azimuthDeg + 360 - z, c) : 0;
    if (caz > 255) caz = z >= 0 ? 255 : countOf(azimuthDeg - 360 - z, c);
    cel = std::clamp(cel, 1LL, 255LL);
    const long long n360 = roundToInt(c * 360), n450 = roundToInt(c * 450), n90 = roundToInt(c * 90);
    if (params.range450) {
        if (caz >= n360 && !params.overlap) caz = std::max(caz - n360, 0LL);
        if (params.overlap && caz >= 0 && caz < n90) caz = std::min(caz + n360, 255LL);
    }
    // An unusual calibration can still leave the byte range; the DAC takes 0..255 only.
    caz = std::clamp(caz, 0LL, 255LL);

    CardCounts counts;
    if (params.stop360 && state.lastCommandedAz != noCommand &&
        std::llabs(caz - state.lastCommandedAz) > roundToInt(c * 350)) {
        counts.refused = true;
        return counts;
    }
    state.lastCommandedAz = static_cast<int>(caz);
    counts.azimuth = static_cast<int>(caz);
    counts.elevation = static_cast<int>(cel);
    counts.azimuthRed = params.overlap && params.range450 && caz >= n360 && caz < n450;
    return counts;
}

std::string cardDisplay(const CardCounts& counts) {
    return "   " + std::to_string(counts.elevation) + "             / " + std::to_string(counts.azimuth);
}

namespace poursat {

RegisterSequence writes(std::uint8_t azimuthCount, std::uint8_t elevationCount) {
    using enum PortRegister;
    return {{Control, 0}, {Control, 8},           {Data, azimuthCount}, {Control, 10},
            {Control, 1}, {Data, elevationCount}, {Control, 3},         {Control, 0}};
}

} // namespace poursat

namespace fodtrack {

RegisterSequence writes(std::uint8_t azimuthCount, std::uint8_t elevationCount) {
    using enum PortRegister;
    return {{Control, 2, 10}, {Data, azimuthCount, 10},   {Control, 2, 5}, {Control, 3, 10}, {Control, 2, 10},
            {Control, 0, 10}, {Data, elevationCount, 10}, {Control, 0, 5}, {Control, 1, 10}, {Control, 0, 0}};
}

} // namespace fodtrack

std::optional<unsigned> parseBaseAddr(const std::string& text) {
    std::istringstream in(text);
    unsigned long value = 0;
    if (!(in >> value) || value == 0 || value > 0xFFFF) return std::nullopt;
    return static_cast<unsigned>(value);
}

DetectedParallelPorts detectParallelPorts(const std::filesystem::path& procRoot,
                                          const std::filesystem::path& devRoot) {
    DetectedParallelPorts ports;
    for (std::size_t n = 0; n < ports.size(); ++n) {
        const std::string kernelName = "parport" + std::to_string(n);
        std::ifstream in(procRoot / kernelName / "base-addr");
        if (!in) continue;
        std::stringstream content;
        content << in.rdbuf();
        const auto address = parseBaseAddr(content.str());
        if (!address) continue;
        ports[n] = {"LPT" + std::to_string(n + 1), *address, (devRoot / kernelName).string()};
    }
    return ports;
}

std::string addressText(unsigned address) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", address & 0xFFFFu);
    return text;
}

std::string parallelEntryText(const DetectedParallelPort& port) {
    return port.name + " [" + addressText(port.name.empty() ? 0 : port.address) + "h]";
}

std::optional<unsigned> parseTypedAddress(const std::string& text) {
    const std::string hex = trimmed(text, Blanks::Whitespace);
    if (hex.empty() || hex.size() > 4 || hex == "0000") return std::nullopt;
    if (!std::all_of(hex.begin(), hex.end(), [](unsigned char ch) { return std::isxdigit(ch) != 0; }))
        return std::nullopt;
    const unsigned value = static_cast<unsigned>(std::strtoul(hex.c_str(), nullptr, 16));
    if (value == 0) return std::nullopt;
    return value;
}

CalibrationField parseCalibrationBox(const std::string& text, bool zeroBox) {
    CalibrationField field;
    std::string number = trimmed(text, Blanks::Whitespace);
    std::replace(number.begin(), number.end(), ',', '.');
    long double value = 0;
    if (!number.empty() && parseDecimal(number, '.', value)) field.value = value;
    if (zeroBox && (field.value < -90 || field.value > 90)) {
        field.value = 0;
        field.rejected = true;
    }
    return field;
}

} // namespace orv::rotator
