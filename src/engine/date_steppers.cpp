#include "date_steppers.h"

#include "calendar.h"
#include "trimmed.h"

#include <array>

namespace orv {

namespace {

constexpr std::array<int, 12> monthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

} // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int monthLength(int month, int year) {
    if (month < 1 || month > 12) return 0;
    if (month == 2 && isLeapYear(year)) return 29;
    return monthDays[static_cast<std::size_t>(month - 1)];
}

DayDate stepDay(DayDate date, int direction) {
    if (direction > 0) {
        if (date.day < monthLength(date.month, date.year)) {
            ++date.day;
        } else if (date.month == 12) {
            date = {1, 1, date.year + 1};
        } else {
            date = {1, date.month + 1, date.year};
        }
    } else if (direction < 0) {
        if (date.day > 1) {
            --date.day;
        } else if (date.month == 1) {
            date = {31, 12, date.year - 1};
        } else {
            date.month -= 1;
            date.day = monthLength(date.month, date.year);
        }
    }
    return date;
}

std::string dayFieldText(int day) {
    std::string text = std::to_string(day);
    return text.size() < 2 ? " " + text : text;
}

std::string monthAbbreviation(int month) {
    if (month < 1 || month > 12) return {};
    return std::string(monthAbbreviations[static_cast<std::size_t>(month - 1)]);
}

int monthFromAbbreviation(const std::string& text) {
    for (std::size_t i = 0; i < monthAbbreviations.size(); ++i)
        if (text == monthAbbreviations[i]) return static_cast<int>(i) + 1;
    return 0;
}

std::optional<DayDate> dayDateFromFields(const std::string& day, const std::string& month,
                                         const std::string& year) {
    const auto d = fieldInteger(day);
    const int m = monthFromAbbreviation(month);
    const auto y = fieldInteger(year);
    if (!d || m == 0 || !y || *d < 1 || *d > monthLength(m, *y)) return std::nullopt;
    return DayDate{*d, m, *y};
}

std::optional<int> fieldInteger(const std::string& text) {
    const std::string digits = trimmed(text);
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

ClockFields stepMinute(const ClockFields& time, int direction) {
    int hour = fieldInteger(time.hour).value_or(0);
    int minute = fieldInteger(time.minute).value_or(0);
    if (direction > 0) {
        if (minute >= 59) {
            minute = 0;
            hour = hour >= 23 ? 0 : hour + 1;
        } else {
            ++minute;
        }
    } else if (direction < 0) {
        if (minute <= 0) {
            minute = 59;
            hour = hour <= 0 ? 23 : hour - 1;
        } else {
            --minute;
        }
    }
    return {twoDigits(hour), twoDigits(minute)};
}

TimeFieldCheck timeFieldTyped(const std::string& text, bool hour) {
    if (text.empty()) return {text, false, false};
    if (text == "-") return {std::string(), true, true};
    const auto value = text.find(' ') == std::string::npos ? fieldInteger(text) : std::nullopt;
    if (!value || *value > (hour ? 23 : 59)) return {"00", true, true};
    return {text, false, false};
}

} // namespace orv
