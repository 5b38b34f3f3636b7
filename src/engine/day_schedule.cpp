#include "day_schedule.h"

#include "numeric.h"
#include "pass.h"

#include <cstdio>

namespace orv {

namespace {

constexpr long double minuteDays = 1.0L / 1440;

// Whole minutes from a to b; pass instants are whole minutes, so this drops only noise.
long long minutesBetween(DateTime a, DateTime b) {
    return roundToInt((b.days - a.days) * 1440);
}

// The first whole hour at or before an instant.
DateTime downToHour(DateTime t) {
    int year, month, day, hour, minute, second;
    t.civil(year, month, day, hour, minute, second);
    return DateTime::fromCivil(year, month, day, hour);
}

int scaled(long double designPixels, long double scale) {
    return static_cast<int>(roundToInt(designPixels * scale));
}

ScheduleBar barOf(const DaySchedule& s, int slot, const PassWindow& pass) {
    // 2 minutes per design pixel; the bar takes in the LOS minute.
    const long long left = minutesBetween(s.originUtc, pass.aosUtc);
    const long long right = minutesBetween(s.originUtc, pass.losUtc) + 1;
    return ScheduleBar{scaled(left * 0.5L, s.scaleX), scaled(scheduleRowPitch * slot - 8, s.scaleY),
                       scaled(right * 0.5L, s.scaleX), scaled(scheduleRowPitch * slot + 9, s.scaleY)};
}

// One slot's passes whose AOS lies within a day of its first pass after the origin.
// False when the cycle stopped.
bool buildSlot(DaySchedule& s, int slot, const ScheduleRequest& request, long double offsetDays) {
    ScheduleSlot& row = s.rows[static_cast<std::size_t>(slot)];
    const auto keep = [&](const PassWindow& pass) {
        const ScheduleBar bar = barOf(s, slot, pass);
        row.bars.push_back(bar);
        if (row.passes.size() < maxSchedulePasses)
            row.passes.push_back({pass.aosUtc.plusDays(offsetDays), pass.losUtc.plusDays(offsetDays), bar});
    };

    if (!request.cycleRunning()) return false;
    const std::optional<PassWindow> first = request.nextPass(slot, s.originUtc);
    if (!first) return true;
    keep(*first);
    PassWindow previous = *first;
    for (;;) {
        if (!request.cycleRunning()) return false;
        const std::optional<PassWindow> next =
            request.nextPass(slot, previous.losUtc.plusDays(2 * minuteDays));
        // No further pass within the prediction's horizon ends the slot as well.
        if (!next || minutesBetween(first->aosUtc, next->aosUtc) > 1440 ||
            minutesBetween(previous.aosUtc, next->aosUtc) == 0)
            break;
        keep(*next);
        previous = *next;
        if (minutesBetween(first->losUtc, next->losUtc) >= 1440) break;
    }
    return true;
}

} // namespace

std::uint32_t scheduleSlotRgb(int slot) {
    static constexpr std::array<std::uint32_t, 5> colours{0xFF0000, 0x0000FF, 0x008000, 0x800080, 0x000080};
    return colours[static_cast<std::size_t>(((slot - 1) % 5 + 5) % 5)];
}

bool BuildDaySchedule(DaySchedule& s, const ScheduleRequest& request) {
    for (ScheduleSlot& slot : s.rows)
        slot = ScheduleSlot{};
    if (!s.scaleMeasured) {
        s.scaleX = static_cast<long double>(request.chartWidth) / scheduleDesignWidth;
        s.scaleY = static_cast<long double>(request.chartHeight) / scheduleDesignHeight;
        s.scaleMeasured = true;
    }
    s.rowRight = scaled(scheduleDesignWidth, s.scaleX);

    s.chartStart = request.step == 0 ? request.nowLocal : s.chartStart.plusDays(request.step);
    s.backEnabled = request.nowLocal < s.chartStart;
    const long double offsetDays = request.utcOffsetHours / 24;
    s.originUtc = downToHour(s.chartStart.plusDays(-offsetDays));

    for (int k = 1; k <= slotCount; ++k) {
        const ScheduleSlotSource& source = request.sources[static_cast<std::size_t>(k)];
        if (source.name.empty()) continue;
        ScheduleSlot& row = s.rows[static_cast<std::size_t>(k)];
        row.name = source.name;
        row.rowY = scaled(scheduleRowPitch * k, s.scaleY);
        if (!source.predicted) continue;
        if (!buildSlot(s, k, request, offsetDays)) return false;
    }
    return true;
}

std::string ScheduleHint(const DaySchedule& s, int x, int y) {
    for (int k = 1; k <= slotCount; ++k) {
        const int top = scaled(scheduleRowPitch * k - 8, s.scaleY);
        const int bottom = scaled(scheduleRowPitch * k + 9, s.scaleY);
        if (y < top || y >= bottom) continue;
        for (const SchedulePass& pass : s.rows[static_cast<std::size_t>(k)].passes)
            if (pass.bar.contains(x, y))
                return hourMinuteText(pass.aosLocal) + " => " + hourMinuteText(pass.losLocal);
        return {};
    }
    return {};
}

DateTime scheduleLabelInstant(const DaySchedule& s, bool utcShown, long double utcOffsetHours) {
    return utcShown ? s.chartStart.plusDays(-utcOffsetHours / 24) : s.chartStart;
}

int scheduleFirstHour(const DaySchedule& s, bool utcShown, long double utcOffsetHours) {
    int year, month, day, hour, minute, second;
    scheduleLabelInstant(s, utcShown, utcOffsetHours).civil(year, month, day, hour, minute, second);
    return hour;
}

std::vector<std::string> ScheduleText(const DaySchedule& s, const std::string& dateLabel,
                                      const std::string& firstHourLabel) {
    std::vector<std::string> lines{"ORVANTIS  " + dateLabel + "  H=" + firstHourLabel + ":00"};
    for (int k = 1; k <= slotCount; ++k) {
        const ScheduleSlot& slot = s.rows[static_cast<std::size_t>(k)];
        if (slot.name.empty()) continue;
        lines.emplace_back();
        lines.push_back(slot.name);
        std::string passes;
        for (const SchedulePass& pass : slot.passes)
            passes += "[" + hourMinuteText(pass.aosLocal) + "=>" + hourMinuteText(pass.losLocal) + "] ";
        lines.push_back(passes);
    }
    return lines;
}

// Pass times are whole minutes: the nearest minute drops the noise of the offset added.
std::string hourMinuteText(DateTime time) {
    const long long minuteOfDay = ((roundToInt(time.days * 1440) % 1440) + 1440) % 1440;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minuteOfDay / 60),
                  static_cast<int>(minuteOfDay % 60));
    return text;
}

std::optional<PassWindow> nextPassWindow(const ElementSet& elements, const Station& station,
                                         DateTime startUtc, OrbitModel model) {
    const PassInfo pass = searchPass(elements, station, startUtc, startUtc, 0, model);
    if (!pass.hasPass()) return std::nullopt;
    return PassWindow{pass.aosUtc, pass.losUtc};
}

} // namespace orv
