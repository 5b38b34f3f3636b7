#include "countdown.h"

#include "numeric.h"
#include "print_span.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace orv {

namespace {

constexpr std::size_t delayColumn = 12;    // 0-based start of the delay field
constexpr std::size_t durationColumn = 18; // 0-based start of the duration field

bool readHours(const std::string& field, int& hours, int& minutes) {
    if (field.size() != 5 || field[2] != 'h') return false;
    for (std::size_t k : {0u, 1u, 3u, 4u})
        if (!std::isdigit(static_cast<unsigned char>(field[k]))) return false;
    hours = (field[0] - '0') * 10 + (field[1] - '0');
    minutes = (field[3] - '0') * 10 + (field[4] - '0');
    return true;
}

std::string hoursText(int hours, int minutes) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02dh%02d", hours % 100, minutes % 100);
    return buffer;
}

// One minute less; false when the field already stood at 0.
void minusOneMinute(int& hours, int& minutes) {
    if (--minutes < 0) {
        if (hours > 0) {
            --hours;
            minutes = 59;
        } else {
            minutes = 0;
        }
    }
}

} // namespace

CountdownStep countdownRow(const std::string& rowText, bool minuteChanged, bool hasPass,
                           const CountdownSettings& settings) {
    CountdownStep step;
    step.rowText = rowText;
    if (rowText.size() < durationColumn + 5) return step;
    const std::string delay = rowText.substr(delayColumn, 5);
    const std::string duration = rowText.substr(durationColumn, 5);

    if (delay[0] == '#') {
        // No pass at all stays white; a pass that is over turns silver.
        step.colour = hasPass ? RowColour::Silver : RowColour::White;
        return step;
    }
    int hours = 0, minutes = 0;
    if (!readHours(delay, hours, minutes)) return step;
    const bool visible = delay == "00h00";

    if (minuteChanged && !visible) {
        if (hours == 0 && minutes <= 1) {
            hours = minutes = 0;
            step.aosAlarm = true;
        } else {
            minusOneMinute(hours, minutes);
        }
        step.rowText.replace(delayColumn, 5, hoursText(hours, minutes));
        const int left = hours * 60 + minutes;
        if (left > settings.warningMinutes) step.minutesBeyondWarning = left;
        if (step.aosAlarm) {
            step.colour = RowColour::Lime;
        } else if (settings.warningEnabled) {
            if (left == settings.warningMinutes) {
                step.warningAlarm = true;
                step.colour = RowColour::Yellow;
            }
        } else {
            step.colour = RowColour::White;
        }
        return step;
    }

    if (minuteChanged && visible && duration != "##h##" && duration != "48h00") {
        int durationHours = 0, durationMinutes = 0;
        if (readHours(duration, durationHours, durationMinutes)) {
            minusOneMinute(durationHours, durationMinutes);
            step.passEnded = durationHours == 0 && durationMinutes == 0;
            step.rowText = rowText.substr(0, durationColumn) + hoursText(durationHours, durationMinutes);
        }
        step.colour = RowColour::Lime;
        return step;
    }

    if (visible) {
        step.colour = RowColour::Lime;
        return step;
    }
    const int left = hours * 60 + minutes;
    if (settings.warningEnabled) {
        step.colour = settings.warningMinutes >= left ? RowColour::Yellow : RowColour::White;
        if (left > settings.warningMinutes) step.minutesBeyondWarning = left;
    } else {
        step.colour = RowColour::White;
    }
    return step;
}

std::optional<DateTime> listingLineTime(const std::string& line) {
    const std::optional<SpanFields> fields = listingRowFields(line);
    return fields ? spanInstant(*fields) : std::nullopt;
}

LiveLine liveListingLine(const std::string& firstLine, int lineCount, DateTime nowLocal) {
    LiveLine live;
    const std::optional<DateTime> first = listingLineTime(firstLine);
    if (!first || first->days + lineCount / 1440.0L < nowLocal.days) return live;
    live.nowInside = nowLocal.days >= first->days;
    if (live.nowInside)
        live.index = std::min(static_cast<int>(Int((nowLocal.days - first->days) * 1440)), lineCount - 1);
    return live;
}

std::optional<DateTime> parseCalculationDate(const std::string& text) {
    if (text.size() != 13) return std::nullopt;
    return spanInstant(
        {text.substr(0, 2), text.substr(2, 3), text.substr(5, 4), text.substr(9, 2), text.substr(11, 2)});
}

} // namespace orv
