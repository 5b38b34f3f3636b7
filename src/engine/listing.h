#pragma once
// The pass listing: one fixed-column line of 73 characters per visible minute.

#include "calendar.h"
#include "pass.h"

#include <string>
#include <vector>

namespace orv {

inline constexpr std::size_t listingLineWidth = 73;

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

enum class HeaderStyle { Label, File };

// The column header of the listing, in local time or UTC. The label form doubles the
// ampersand for the toolkit's label; the file form is the second line of a saved listing.
std::string listingHeader(bool utc, HeaderStyle style);

// The first 18 characters of a listing line: "dd MMM yyyy  hh:mm" of the minute shown.
std::string listingDateTime(DateTime shownTime);

// One listing line: shownTime is the minute printed (local or UTC), eclipsed puts "*".
std::string listingLine(const PassPoint& point, DateTime shownTime, bool eclipsed, const ListingModes& modes);

// Whether the point is in the Earth's shadow at the local minute localTime.
bool pointEclipsed(const PassPoint& point, DateTime localTime, long double utcOffsetHours);

struct Listing {
    std::vector<std::string> localLines; // always local time (the live-line search reads them)
    std::vector<std::string> utcLines;
    bool anyEclipse = false; // shows "(* = satellite in eclipse)"
};

// Every line of a pass, from AOS to LOS.
Listing buildListing(const PassInfo& pass, long double utcOffsetHours, const ListingModes& modes);

} // namespace orv
