#include "doppler_tuner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orv::radio {

namespace {

long long roundHalfEven(long double value) {
    return static_cast<long long>(std::nearbyint(value));
}

bool movedByAStep(std::optional<long long> last, long long now, int stepHz) {
    return !last || std::llabs(now - *last) >= stepHz;
}

} // namespace

long long correctedHz(long double nominalMHz, long long dopplerNow, bool transmit) {
    const long long nominalHz = roundHalfEven(nominalMHz * 1000000.0L);
    const long long correction = roundHalfEven(static_cast<long double>(dopplerNow) * nominalMHz / 1000.0L);
    return transmit ? nominalHz - correction : nominalHz + correction;
}

long long roundToStep(long long hz, int stepHz) {
    const long long step = std::max(stepHz, 1);
    const long long half = step / 2;
    return (hz >= 0 ? (hz + half) / step : -((-hz + half) / step)) * step;
}

void DopplerTuner::setSettings(TuneSettings settings) {
    settings.stepHz = std::max(settings.stepHz, 1);
    settings_ = settings;
}

TuneCommand DopplerTuner::next(const TuneInput& input, std::optional<long long> radioReceiveHz) {
    TuneCommand command;
    if (!input.tuning || held_) return command;
    const int step = std::max(settings_.stepHz, 1);
    if (lastReceiveHz_ && radioReceiveHz && std::llabs(*radioReceiveHz - *lastReceiveHz_) >= step) {
        if (!settings_.follow) {
            held_ = true;
            command.held = true;
            return command;
        }
        offsetHz_ += *radioReceiveHz - *lastReceiveHz_;
        lastReceiveHz_ = radioReceiveHz;
    }
    if (input.downlinkMHz > 0) {
        const long long receive =
            roundToStep(correctedHz(input.downlinkMHz, input.dopplerNow, false) + offsetHz_, step);
        if (movedByAStep(lastReceiveHz_, receive, step)) {
            command.receiveHz = receive;
            lastReceiveHz_ = receive;
        }
    }
    if (input.uplinkMHz > 0) {
        const long long transmit = roundToStep(correctedHz(input.uplinkMHz, input.dopplerNow, true), step);
        if (movedByAStep(lastTransmitHz_, transmit, step)) {
            command.transmitHz = transmit;
            lastTransmitHz_ = transmit;
            command.enableSplit = !splitOn_;
            splitOn_ = true;
        }
    }
    return command;
}

void DopplerTuner::reset() {
    lastReceiveHz_.reset();
    lastTransmitHz_.reset();
    offsetHz_ = 0;
    splitOn_ = false;
    held_ = false;
}

} // namespace orv::radio
