#pragma once
// The rotator keys of the configuration record as RotatorSettings, and back.

#include "data/configuration.h"
#include "data/start_decision.h"
#include "rotator_types.h"

#include <optional>

namespace orv::rotator {

// The stored choice (None for no interface) as an optional interface, and back.
std::optional<RotatorInterface> fromStored(RotatorInterface stored);
RotatorInterface toStored(std::optional<RotatorInterface> rotator);

// The settings of a configuration just read, with the choices that the ports present
// allowed at start (data::applyPortFacts).
RotatorSettings settingsFromConfiguration(const data::Configuration& config,
                                          const data::RotatorChoice& choice);

// Writes the rotator settings into the record, leaving its other fields alone.
void storeSettings(const RotatorSettings& settings, data::Configuration& config);

} // namespace orv::rotator
