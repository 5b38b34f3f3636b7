#pragma once
// The 24-hour schedule: every pass of the pass table's satellites over the next day, as
// bars on a chart of 24 hours (720 design pixels, 2 minutes per pixel, one row of 25
// design pixels per slot), with the pass times kept for the hints and the printout.

#include "calendar.h"
#include "element_set.h"
#include "orbit_track.h"
#include "slot_count.h"
#include "station.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// The chart's design size in pixels; the window's chart is this size times its scale.
inline constexpr int scheduleDesignWidth = 720;
inline constexpr int scheduleDesignHeight = 395;
inline constexpr int scheduleRowPitch = 25;
// Only the first passes of a slot are kept for the hints and the printout.
inline constexpr std::size_t maxSchedulePasses = 20;

// A rectangle of the chart in canvas pixels; it holds (x, y) for left <= x < right and
// top <= y < bottom.
struct ScheduleBar {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const ScheduleBar&, const ScheduleBar&) = default;
};

struct SchedulePass {
    DateTime aosLocal;
    DateTime losLocal;
    ScheduleBar bar;
};

struct ScheduleSlot {
    std::string name;                 // empty: the slot is unused
    int rowY = 0;                     // the row line, canvas pixels
    std::vector<ScheduleBar> bars;    // every pass drawn
    std::vector<SchedulePass> passes; // the first maxSchedulePasses of them
};

struct DaySchedule {
    DateTime chartStart;      // local: now, or that plus or minus whole days
    DateTime originUtc;       // the chart's left edge: chartStart in UTC, down to the hour
    bool backEnabled = false; // "-24": the chart never starts in the past
    bool scaleMeasured = false;
    long double scaleX = 1; // canvas pixels per design pixel
    long double scaleY = 1;
    int rowRight = scheduleDesignWidth;             // the row lines' right end, canvas pixels
    std::array<ScheduleSlot, slotCount + 1> rows{}; // 1..15
};

// The colours of the slots, red, blue, green, purple and navy, repeated every five slots.
std::uint32_t scheduleSlotRgb(int slot);

// A pass as the prediction gives it: first and last visible minutes, UTC.
struct PassWindow {
    DateTime aosUtc;
    DateTime losUtc;
};

// The next pass of a slot from a start instant (UTC); empty when none is found.
using NextPassFinder = std::function<std::optional<PassWindow>(int slot, DateTime startUtc)>;

// What the pass table tells of a slot: its satellite and whether a pass was predicted
// (a delay of "##h##" means none).
struct ScheduleSlotSource {
    std::string name;
    bool predicted = false;
};

struct ScheduleRequest {
    int step = 0; // days: 0 from now, +1 or -1 from the previous start
    DateTime nowLocal;
    long double utcOffsetHours = 0;
    int chartWidth = scheduleDesignWidth; // the canvas, measured on the first build only
    int chartHeight = scheduleDesignHeight;
    std::array<ScheduleSlotSource, slotCount + 1> sources{};
    NextPassFinder nextPass;
    // The one-second cycle: a build stops as soon as it is not running.
    std::function<bool()> cycleRunning;
};

// Builds the chart anew. False when the cycle stopped: the chart is left unfinished and is
// not to be shown.
bool BuildDaySchedule(DaySchedule& schedule, const ScheduleRequest& request);

// "HH:MM => HH:MM" (local) of the first kept pass whose bar holds (x, y), in the slot whose
// bar band holds y; empty elsewhere.
std::string ScheduleHint(const DaySchedule& schedule, int x, int y);

// The instant the hour labels and the date label show, and its hour.
DateTime scheduleLabelInstant(const DaySchedule& schedule, bool utcShown, long double utcOffsetHours);
int scheduleFirstHour(const DaySchedule& schedule, bool utcShown, long double utcOffsetHours);

// The printed timetable: a heading, then for each used slot an empty line, its name and
// its kept passes as "[HH:MM=>HH:MM] " (local).
std::vector<std::string> ScheduleText(const DaySchedule& schedule, const std::string& dateLabel,
                                      const std::string& firstHourLabel);

// "HH:MM" of a date-time, to the nearest minute.
std::string hourMinuteText(DateTime time);

// The engine's prediction for one satellite from a start instant, with the orbit model chosen.
std::optional<PassWindow> nextPassWindow(const ElementSet& elements, const Station& station,
                                         DateTime startUtc, OrbitModel model = OrbitModel::BuiltIn);

} // namespace orv
