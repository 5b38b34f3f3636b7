#pragma once
// The orbit models the engine offers, and the one interface through which every caller
// follows a satellite from a station, whichever model moves it.

#include "calendar.h"
#include "element_set.h"
#include "propagator.h"
#include "sgp4.h"
#include "station.h"

#include <memory>
#include <optional>
#include <string_view>

namespace orv {

// The built-in model (Kepler with the secular J2 drift) is the default; SGP4/SDP4 is the
// model the element sets are fitted for.
enum class OrbitModel { BuiltIn, Sgp4 };

// The model's name in the configuration file and on the command line: "builtin" or "sgp4".
std::string_view orbitModelKey(OrbitModel model);
std::optional<OrbitModel> orbitModelFromKey(std::string_view key);

// One satellite seen from one station through a run of instants after a start.
class OrbitTrack {
public:
    virtual ~OrbitTrack() = default;

    // The position offsetDays after the run's start (snapped to whole seconds), or nullptr
    // when the model cannot place the satellite then (error() says why). Instants are
    // asked in increasing order, one run step apart when the range rate matters.
    virtual const SatPosition* positionAt(long double offsetDays) = 0;
    virtual Sgp4Error error() const = 0;
};

// A run of the chosen model starting at startUtc (civil fields); stepDays is the run's
// step, from which the built-in model takes its range rate.
std::unique_ptr<OrbitTrack> makeOrbitTrack(OrbitModel model, const ElementSet& elements,
                                           const Station& station, const CalendarTime& startUtc,
                                           long double stepDays);

} // namespace orv
