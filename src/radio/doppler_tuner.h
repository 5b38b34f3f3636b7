#pragma once
// Doppler tuning of the station's radio: the active mode's downlink and uplink corrected
// by the Doppler of the moment, rounded to the radio's tuning step, and sent only when a
// frequency moves by at least one step. The radio's own receive frequency, read back
// before each decision, tells whether the operator turned the dial: with "follow" the
// move becomes an offset that is kept, as on a linear transponder; without it the
// tuner holds and leaves the dial to the operator. Standard C++ only.

#include <optional>

namespace orv::radio {

// What the tuner needs each second.
struct TuneInput {
    bool tuning = false;         // the Tune toggle is on and the satellite is in view
    long long dopplerNow = 0;    // Doppler shift of a 1000 MHz carrier, Hz
    long double downlinkMHz = 0; // the active mode's receive frequency; 0 none
    long double uplinkMHz = 0;   // the active mode's transmit frequency; 0 none
};

struct TuneSettings {
    int stepHz = 10;     // the radio's tuning step, at least 1
    bool follow = false; // the operator's dial moves are kept as an offset
};

// What to send this second.
struct TuneCommand {
    std::optional<long long> receiveHz;  // "F"
    std::optional<long long> transmitHz; // "I", on the split transmit VFO
    bool enableSplit = false;            // "S 1 VFOB" first: the mode has an uplink
    bool held = false;                   // the operator took the dial: tuning stops here
};

// A frequency in MHz corrected by the Doppler as the satellite panel shows it (receive:
// +D*f/1000, transmit: -D*f/1000, rounded to the hertz), in Hz.
long long correctedHz(long double nominalMHz, long long dopplerNow, bool transmit);
// To the nearest multiple of the step, halves away from zero.
long long roundToStep(long long hz, int stepHz);

class DopplerTuner {
public:
    explicit DopplerTuner(TuneSettings settings = {}) : settings_(settings) {}

    void setSettings(TuneSettings settings);
    const TuneSettings& settings() const { return settings_; }

    // The decision of this second; radioReceiveHz is what the radio reported just now.
    TuneCommand next(const TuneInput& input, std::optional<long long> radioReceiveHz);
    // Tuning stopped: the next start sends both frequencies at once, without offset.
    void reset();

    long long offsetHz() const { return offsetHz_; }
    bool held() const { return held_; }
    std::optional<long long> lastReceiveHz() const { return lastReceiveHz_; }
    std::optional<long long> lastTransmitHz() const { return lastTransmitHz_; }

private:
    TuneSettings settings_;
    std::optional<long long> lastReceiveHz_;
    std::optional<long long> lastTransmitHz_;
    long long offsetHz_ = 0;
    bool splitOn_ = false;
    bool held_ = false;
};

} // namespace orv::radio
