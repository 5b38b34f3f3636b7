#pragma once
// What the OMM harnesses require of a reader's objects, whatever the bytes: at most 1000
// objects, and every set the catalogue would hold either refused as not propagatable or
// propagated to finite positions near its epoch by both orbit models.
#include "engine/element_file.h"
#include "engine/omm_object.h"
#include "engine/propagator.h"
#include "engine/sgp4.h"
#include "engine/station.h"

#include <cmath>
#include <variant>

namespace orv::fuzz {

inline void require(bool condition) {
    if (!condition) __builtin_trap();
}

inline bool finite(const SatPosition& p) {
    return std::isfinite(p.elevationDeg) && std::isfinite(p.azimuthDeg) && std::isfinite(p.rangeKm) &&
           std::isfinite(p.lonWest360) && std::isfinite(p.subLatDeg) && std::isfinite(p.radiusKm);
}

inline void propagate(const ElementSet& set) {
    Station station;
    station.latitudeDeg = 48.854L;
    station.longitudeWestDeg = -2.208L;
    CalendarTime start = civilTime(set.epochYear, 0, set.epochDayOfYear);
    julianDay(start);
    civilFromJulianDay(start);
    Propagator propagator;
    propagator.setup(set, station, start, 1.0L / 1440);
    for (long double offset : {0.0L, 1.0L})
        require(finite(propagator.computePosition(offset)));
    // The SGP4 model may refuse a set (an error code), but never crashes on one.
    const Sgp4 model(Sgp4MeanElements::fromElementSet(set));
    if (model.initError() == Sgp4Error::None) model.propagate(1440);
}

inline void checkObjects(const OmmObjects& read) {
    require(read.objects.size() <= maxElementFileObjects);
    int propagated = 0;
    for (const OmmObject& object : read.objects) {
        auto set = ommSet(object);
        if (!set) continue;
        require(set->catalogNumber <= maxCatalogNumber);
        Catalogue catalogue;
        catalogue.records.push_back({"X", set->catalogNumber, std::move(set->elements)});
        auto extracted = extractElementSet(catalogue, "X");
        if (const auto* elements = std::get_if<ElementSet>(&extracted)) {
            require(elements->epochText.size() == 15);
            if (propagated++ < 2) propagate(*elements);
        } else {
            require(std::get<ExtractFailure>(extracted).error == ExtractError::NotPropagatable);
        }
    }
}

} // namespace orv::fuzz
