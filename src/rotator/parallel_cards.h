#pragma once
// The PourSat and FODTrack cards on a PC parallel port.
//
// Both cards hold two 8-bit DACs, one per axis. The program writes a count on the
// data register and latches it into the azimuth or elevation DAC with a pattern on
// the control register (base + 2). Counts come from the card's calibration: counts
// per degree for each axis and the azimuth of count 0. PourSat latches with no
// pauses; FODTrack needs 5 to 10 ms between writes. Nothing is read back.
// Standard C++ only.

#include "protocol.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv::rotator {

enum class PortRegister { Data, Control };

struct RegisterWrite {
    PortRegister reg;
    std::uint8_t value;
    int waitAfterMs = 0;
    friend bool operator==(const RegisterWrite&, const RegisterWrite&) = default;
};
using RegisterSequence = std::vector<RegisterWrite>;

struct CardParams {
    Calibration calibration;
    bool range450 = false;
    bool overlap = false;
    bool stop360 = false;
};

struct CardCounts {
    bool refused = false; // the 360-degree guard stopped the command
    int azimuth = 0;      // 0..255
    int elevation = 0;    // 1..255
    bool azimuthRed = false;
};

// Counts for an azimuth that passed the gate and the stop-side shift (0..360) and the
// target elevation; records the commanded count in the state.
CardCounts cardCounts(long double azimuthDeg, long double elevationDeg, const CardParams& params,
                      RotatorState& state);
// What the track label shows: elevation count, then azimuth count.
std::string cardDisplay(const CardCounts& counts);

namespace poursat {
RegisterSequence writes(std::uint8_t azimuthCount, std::uint8_t elevationCount);
} // namespace poursat

namespace fodtrack {
RegisterSequence writes(std::uint8_t azimuthCount, std::uint8_t elevationCount);
} // namespace fodtrack

// A parallel port found at start: "LPT1" at 0x378 through /dev/parport0.
struct DetectedParallelPort {
    std::string name; // empty when nothing was found in this slot
    unsigned address = 0;
    std::string device;
    friend bool operator==(const DetectedParallelPort&, const DetectedParallelPort&) = default;
};
using DetectedParallelPorts = std::array<DetectedParallelPort, 3>;

// The kernel's parport0..parport2 as LPT1..LPT3, with their base addresses
// (procRoot/parportN/base-addr) and devices (devRoot/parportN).
DetectedParallelPorts detectParallelPorts(const std::filesystem::path& procRoot = "/proc/sys/dev/parport",
                                          const std::filesystem::path& devRoot = "/dev");
// The first number of a base-addr file ("888\t1912"); nullopt when there is none.
std::optional<unsigned> parseBaseAddr(const std::string& text);

// Four uppercase hexadecimal digits: 0x378 -> "0378".
std::string addressText(unsigned address);
// An entry of the port choice: "LPT1 [0378h]"; " [0000h]" for an empty slot.
std::string parallelEntryText(const DetectedParallelPort& port);
inline constexpr const char* customEntryText = "LPTx";
// A typed base address: trimmed, non-empty, not "0000", at most four hexadecimal digits.
std::optional<unsigned> parseTypedAddress(const std::string& text);

// A calibration box's text as a number (either decimal separator); empty or invalid
// gives 0. The zero box refuses values outside -90..90 (value 0, box emptied).
struct CalibrationField {
    long double value = 0;
    bool rejected = false;
};
CalibrationField parseCalibrationBox(const std::string& text, bool zeroBox);

} // namespace orv::rotator
