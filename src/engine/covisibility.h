#pragma once
// Mutual visibility: the minutes of a station's pass during which a distant (DX)
// station sees the satellite too, with the satellite as the DX station sees it.

#include "calendar.h"
#include "element_set.h"
#include "listing_text.h"
#include "pass.h"
#include "station.h"

#include <array>
#include <string>
#include <vector>

namespace orv {

// The DX window's messages, in English; the windows translate them.
namespace dx_messages {
inline constexpr const char* enterLocation = "Enter Locator or Latitude/Longitude, please";
inline constexpr const char* enterAltitude = "Enter altitude, please";
inline constexpr const char* waiting = "  Enter or OK to show DX visibility period";
inline constexpr const char* notHeard = "  This DX can't be heard during this pass!";
} // namespace dx_messages

// The first unbroken run of minutes from the window's start, before the pass's end,
// during which the DX sees the satellite at 0 degrees or more.
struct CovisibilityRun {
    DateTime startUtc;           // the run's first minute
    std::vector<PassPoint> rows; // one per minute, as the DX sees the satellite; empty: none
};
CovisibilityRun ComputeCovisibility(const Station& dx, const ElementSet& elements, DateTime windowStartUtc,
                                    DateTime passEndUtc, OrbitModel model = OrbitModel::BuiltIn);

// One line of the DX listing, e.g. "26 JUN 2002  19:11  90  260   55555  180": the row's
// minute in UTC or local time, then elevation, azimuth, range (km) and squint.
std::string FormatCovisibilityRow(DateTime instantUtc, const PassPoint& row, bool utc,
                                  long double utcOffsetHours);

// The column header above the DX listing; the label form doubles the ampersand.
std::string covisibilityHeader(bool utc, HeaderStyle style);

// The DX window's search over one pass of the station, stepped forward and back through
// up to four runs of mutual visibility.
class Covisibility {
public:
    static constexpr int windowCount = 4;

    enum class Outcome {
        Listed,       // a run is listed
        NotHeard,     // no mutual minute from the pass's start: the listing is empty
        KeptPrevious, // "+" found no further run: the previous listing stays
        Refused,      // nothing to step to
    };

    // Starts over at the pass's AOS.
    Outcome begin(const PassInfo& pass, const Station& dx, const ElementSet& elements,
                  OrbitModel model = OrbitModel::BuiltIn);
    // The next run after the listed one ("+"), and back to the previous one ("-").
    Outcome next();
    Outcome previous();

    bool hasListing() const { return !rows_.empty(); }
    const std::vector<PassPoint>& rows() const { return rows_; }
    DateTime covisStartUtc() const { return covisStartUtc_; }
    DateTime passStartUtc() const { return passStartUtc_; }
    DateTime passEndUtc() const { return passEndUtc_; }
    int windowIndex() const { return windowIndex_; }
    // Minute offsets of the first and last rows from the pass's AOS; -1 without a listing.
    int firstMinute() const { return firstMinute_; }
    int lastMinute() const { return lastMinute_; }

    // The listing's lines.
    std::vector<std::string> lines(bool utc, long double utcOffsetHours) const;
    // The listing's row of a UTC minute; -1 when it does not hold that minute.
    int rowAt(DateTime minuteUtc) const;

private:
    Outcome search(bool stepRequest);

    Station dx_;
    ElementSet elements_;
    OrbitModel model_ = OrbitModel::BuiltIn;
    std::array<DateTime, windowCount> windowStarts_{};
    int windowIndex_ = 0;
    DateTime passStartUtc_, passEndUtc_, covisStartUtc_;
    std::vector<PassPoint> rows_;
    int firstMinute_ = -1, lastMinute_ = -1;
};

} // namespace orv
