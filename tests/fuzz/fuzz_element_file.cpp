// Element files from any bytes: the reader must list only well-formed entries, the
// extraction must refuse what cannot be propagated, and every set it accepts must
// propagate to finite positions near its epoch.
#include "engine/calendar.h"
#include "engine/element_file.h"
#include "engine/numeric.h"
#include "engine/propagator.h"
#include "engine/station.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

bool finite(const orv::SatPosition& p) {
    return std::isfinite(p.elevationDeg) && std::isfinite(p.azimuthDeg) && std::isfinite(p.rangeKm) &&
           std::isfinite(p.lonWest360) && std::isfinite(p.subLatDeg) && std::isfinite(p.radiusKm) &&
           std::isfinite(p.rangeRateKmS);
}

// A two-day search's first minutes and its far end, from startUtc.
void run(const orv::ElementSet& set, const orv::CalendarTime& startUtc, bool requireFinite) {
    orv::Station station;
    station.latitudeDeg = 48.854L;
    station.longitudeWestDeg = -2.208L;
    station.altitudeM = 35;
    orv::Propagator propagator;
    propagator.setup(set, station, startUtc, 1.0L / 1440);
    for (long double offset : {0.0L, 1.0L / 1440, 2.0L / 1440, 0.5L, 1.0L, 2.0L}) {
        const orv::SatPosition& position = propagator.computePosition(offset);
        if (requireFinite) require(finite(position));
    }
}

// The civil date daysAfter days after the set's epoch (in its own year).
orv::CalendarTime afterEpoch(const orv::ElementSet& set, long double daysAfter) {
    orv::CalendarTime t;
    t.year = set.epochYear;
    t.month = 0;
    t.day = set.epochDayOfYear;
    orv::julianDay(t);
    t.dayNumber += orv::Int(daysAfter);
    orv::civilFromJulianDay(t);
    return t;
}

// Near its epoch an accepted set must give finite positions; years away from it only
// the sanitizers judge.
void propagate(const orv::ElementSet& set) {
    run(set, afterEpoch(set, 0), true);
    run(set, afterEpoch(set, 14), true);
    orv::CalendarTime fixed;
    fixed.year = 2018;
    fixed.month = 1;
    fixed.day = 21;
    fixed.hour = 12;
    run(set, fixed, false);
}

// Every listed entry is found again by its name.
void walk(const std::vector<std::string>& lines, bool checkChecksums) {
    auto read = orv::readTleCatalogue(lines, orv::ReadOptions{checkChecksums}, nullptr);
    // Only lines holding text count toward the limit.
    std::size_t textLines = 0;
    for (const std::string& line : lines)
        textLines +=
            std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
    if (std::holds_alternative<orv::ElementFileError>(read)) {
        require(textLines > orv::maxElementFileLines);
        return;
    }
    require(textLines <= orv::maxElementFileLines);
    orv::Catalogue& catalogue = std::get<orv::Catalogue>(read);
    int propagated = 0;
    for (std::size_t i = 0; i < catalogue.entries.size(); ++i) {
        const orv::CatalogueEntry& entry = catalogue.entries[i];
        require(entry.catalogNumber <= orv::maxAlpha5CatalogNumber && !entry.name.empty());
        if (i > 0) require(!(entry.name < catalogue.entries[i - 1].name));
        auto extracted = orv::extractElementSet(catalogue, entry.name);
        // As the explorer does, at most 15 sets are propagated.
        if (const auto* set = std::get_if<orv::ElementSet>(&extracted)) {
            if (propagated++ < 15) propagate(*set);
        } else {
            require(std::get<orv::ExtractFailure>(extracted).error == orv::ExtractError::NotPropagatable);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines =
        orv::splitLines(std::string(reinterpret_cast<const char*>(data), size));
    walk(lines, true);
    walk(lines, false);
    return 0;
}
