#pragma once
// One element set, as every element-file reader fills it (three-line TLE and OMM in
// CSV, JSON, XML and KVN): the record the orbit models and the windows read.

#include "calendar.h"
#include "catalog_number.h"

#include <string>

namespace orv {

struct ElementSet {
    std::string name;
    CatalogNumber catalogNumber = 0;
    std::string internationalDesignator; // as written ("98067A" in a TLE, "1998-067A" in OMM)
    std::string epochText;               // the epoch as a TLE prints it: YYDDD.DDDDDDDD and a blank
    // The epoch: the year and the day of the year (1.0 is 1 January, 0 h UTC).
    int epochYear = 2000;
    long double epochDayOfYear = 0;
    // A TLE gives two digits of the year: its century is inferred (1957..2056 for SGP4;
    // the built-in model infers it from the start of the computation).
    bool epochCenturyInferred = false;
    long double inclinationDeg = 0;
    long double raanDeg = 0;
    long double eccentricity = 0;
    long double argPerigeeDeg = 0;
    long double meanAnomalyDeg = 0;
    long double meanMotionRevPerDay = 0;
    long double decayRevPerDay2 = 0;       // first time-rate of the mean motion, as printed (ndot/2)
    long double secondDecayRevPerDay3 = 0; // second time-rate, as printed (nddot/6)
    long double bstarPerEarthRadii = 0;    // the drag term of the SGP4 model
    int elementSetNumber = 0;
    long double orbitNumberAtEpoch = 0;
    long double attitudeLatDeg = 0; // antenna attitude from the satellite data file
    long double attitudeLonDeg = 0;
    bool hasAttitude = false;

    // The two-digit year, as a TLE prints it.
    int epochYear2() const { return epochYear % 100; }
    // A TLE's two digits: 57..99 are 1957..1999, 00..56 2000..2056, as every TLE reader
    // takes them; the century stays marked as inferred.
    void setTleEpochYear(int year2) {
        epochYear = year2 + (year2 < 57 ? 2000 : 1900);
        epochCenturyInferred = true;
    }
};

// The epoch as an instant of the windows (UTC).
DateTime epochUtc(const ElementSet& elements);

// The lowest mean motion of an orbit around the Earth (beyond it, the Earth's sphere of
// influence ends), in revolutions per day.
inline constexpr long double minimumMeanMotionRevPerDay = 0.01L;

// The built-in elements of the reserved name "MOON".
ElementSet moonElementSet();

} // namespace orv
