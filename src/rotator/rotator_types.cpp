#include "rotator_types.h"

namespace orv::rotator {

RotatorConfig defaultConfig(RotatorInterface rotator) {
    RotatorConfig config;
    if (rotator == RotatorInterface::PourSat) config.calibration = poursatCalibration;
    if (rotator == RotatorInterface::FodTrack) config.calibration = fodtrackCalibration;
    if (rotator == RotatorInterface::Hamlib) config.minStep = 10; // a degree, in tenths
    return config;
}

RotatorSettings::RotatorSettings() {
    for (RotatorInterface rotator : allInterfaces)
        (*this)[rotator] = defaultConfig(rotator);
}

std::optional<RotatorInterface> RotatorSettings::selected() const {
    for (RotatorInterface rotator : allInterfaces)
        if ((*this)[rotator].selected) return rotator;
    return std::nullopt;
}

} // namespace orv::rotator
