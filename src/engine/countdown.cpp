#include "countdown.h"

#include "numeric.h"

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

int monthOf(const std::string& name) {
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (int k = 0; k < 12; ++k)
        if (name == months[k]) return k + 1;
    return 0;
}

bool digitsToInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    value = 0;
    for (char c : text) {
        if (c == ' ') continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::optional<DateTime> civilDate(int year, int month, int day, int hour, int minute) {
    if (month < 1 || day < 1 || day > 31 || hour > 23 || minute > 59) return std::nullopt;
    const DateTime t = DateTime::fromCivil(year, month, day, hour, minute);
    int y, mo, d, h, mi, s;
    t.civil(y, mo, d, h, mi, s);
    if (d != day) return std::nullopt;
    return t;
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
    if (line.size() < 18) return std::nullopt;
    int day, year, hour, minute;
    if (!digitsToInt(line.substr(0, 2), day) || !digitsToInt(line.substr(7, 4), year) ||
        !digitsToInt(line.substr(13, 2), hour) || !digitsToInt(line.substr(16, 2), minute))
        return std::nullopt;
    return civilDate(year, monthOf(line.substr(3, 3)), day, hour, minute);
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
    int day, year, hour, minute;
    if (!digitsToInt(text.substr(0, 2), day) || !digitsToInt(text.substr(5, 4), year) ||
        !digitsToInt(text.substr(9, 2), hour) || !digitsToInt(text.substr(11, 2), minute))
        return std::nullopt;
    return civilDate(year, monthOf(text.substr(2, 3)), day, hour, minute);
}

} // namespace orv
