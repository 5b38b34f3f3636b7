#include "rotator_types.h"

#include "rotator_interfaces.h"

namespace orv::rotator {

RotatorConfig defaultConfig(RotatorInterface rotator) {
    const InterfaceDescriptor& descriptor = descriptorOf(rotator);
    RotatorConfig config;
    config.calibration = descriptor.calibration;
    config.minStep = descriptor.defaultStep;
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
