#pragma once
// Doppler of the selected satellite: the per-minute samples of a pass (the shift of a
// 1000 MHz carrier, orv::dopplerSample), their interpolation to the current second, and the corrections
// of the receive and transmit frequencies of the active radio mode.

#include "engine/calendar.h"
#include "radio_info.h"

#include <array>
#include <string>
#include <vector>

namespace orv::data {

// The range rate reported to other programs for a Doppler value, km/s.
long double rangeRateFromDoppler(long long dopplerNow);

// DopplerNow for the current local time: the samples of the pass interpolated by the
// parabola through three neighbouring minutes. aosLocal is the local minute of the
// first sample; 0 before the pass or after its last minute.
long long interpolatedDoppler(DateTime nowLocal, DateTime aosLocal, const std::vector<long long>& samples);

// The mode in force: the mode letter of the reference listing row when it is not blank
// (' ' for none or no row), else the slot's last mode; nullptr when no mode has that letter.
const RadioMode* activeMode(const SatRadioInfo& info, char referenceLetter);

struct DopplerCorrections {
    long long receiveHz = 0;
    long long transmitHz = 0;
};

// Receive correction round(D * fd / 1000); transmit round(-D * fu / 1000), so that the
// signal reaches the satellite on its nominal uplink.
DopplerCorrections dopplerCorrections(long long dopplerNow, const RadioMode* mode);

// "F.RX=" + fd + " MHz " + downOps, and the same for the uplink.
std::string receiveLabel(const RadioMode* mode, char decimalSeparator);
std::string transmitLabel(const RadioMode* mode, char decimalSeparator);

// An item of the mode list: the letter, then " : " and the comment when there is one.
std::string modeListItem(const RadioMode& mode);

} // namespace orv::data
