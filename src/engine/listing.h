#pragma once
// The pass listing: one record per visible minute, from AOS to LOS, with what the
// listing shows of it. Its text is made by listing_text.h.

#include "calendar.h"
#include "pass.h"

#include <optional>
#include <string>
#include <vector>

namespace orv {

// What the listing needs of a satellite's radio data: the mode schedule over the
// orbit phase and the receive frequency of each mode.
struct ListingModes {
    struct SchedulePair {
        int thresholdPhase = -1; // -1: not set
        char letter = ' ';
    };
    struct Mode {
        std::string name;
        long double receiveMHz = 0;
    };
    std::vector<SchedulePair> schedule; // at most 8, in order
    std::vector<Mode> modes;            // at most 8
    std::string lastModeName;           // the mode last chosen for the satellite

    // The mode letter for an orbit phase (the last pair whose threshold is reached), or ' '.
    char modeLetter(int phase256) const;
    // Receive Doppler field value for a point, or nullopt when no mode applies.
    std::optional<long long> receiveDoppler(char letter, long long dopplerInt) const;
};

// One minute of a pass as the listing shows it.
struct ListingRow {
    DateTime minuteUtc; // the minute, UTC
    int elevationDeg = 0;
    int azimuthDeg = 0;
    long long rangeKm = 0;
    long double altitudeKm = 0;
    long double latDeg = 0;     // sub-satellite point, north positive
    long double lonWest180 = 0; // west positive, -180 < lon <= 180
    int phase256 = 0;
    bool eclipsed = false;
    char modeLetter = ' '; // from the mode schedule; ' ' when none
    int squintDeg = 0;
    // Receive Doppler shift of the line's mode, Hz; nullopt when no mode applies.
    std::optional<long long> receiveDopplerHz;
};

// The listing row of a pass point at its UTC minute.
ListingRow listingRowOf(const PassPoint& point, DateTime minuteUtc, bool eclipsed, const ListingModes& modes);

// The minute shown for a UTC minute, offsetHours ahead (0: UTC itself), as whole civil
// fields: the same minute the listing's text prints.
DateTime shownMinute(DateTime minuteUtc, long double offsetHours);

struct Listing {
    std::vector<ListingRow> rows;
    long double utcOffsetHours = 0; // of the station: local time = UTC + offset
    bool anyEclipse = false;        // shows "(* = satellite in eclipse)"

    // The minute a row shows, in UTC or local time.
    DateTime shownMinuteOf(std::size_t row, bool utc) const;
    // The row of a UTC minute; nullopt when the listing does not hold it.
    std::optional<std::size_t> rowAt(DateTime minuteUtc) const;
};

// Whether the point is in the Earth's shadow at the local minute localTime.
bool pointEclipsed(const PassPoint& point, DateTime localTime, long double utcOffsetHours);

// Every row of a pass, from AOS to LOS.
Listing buildListing(const PassInfo& pass, long double utcOffsetHours, const ListingModes& modes);

// The listing row of the present minute, from the first row's local minute: index -1
// when the listing does not cover it; nowInside is false before the first row.
struct LiveLine {
    int index = -1;
    bool nowInside = false;
};
LiveLine liveListingLine(const Listing& listing, DateTime nowLocal);

} // namespace orv
