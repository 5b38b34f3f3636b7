#pragma once
// The date and time fields of the print and starting-date dialogs: the day stepper,
// the minute stepper, the check of a typed hour or minute, and the field texts.

#include <optional>
#include <string>

namespace orv {

struct DayDate {
    int day = 1;
    int month = 1; // 1..12
    int year = 2000;
    friend bool operator==(const DayDate&, const DayDate&) = default;
};

bool isLeapYear(int year); // Gregorian
int monthLength(int month, int year);

// The next (direction > 0) or previous (direction < 0) day, across months and years.
DayDate stepDay(DayDate date, int direction);

// The day in two characters, a blank before 1..9.
std::string dayFieldText(int day);
// "JAN".."DEC"; empty outside 1..12.
std::string monthAbbreviation(int month);
// 1..12 for "JAN".."DEC", 0 for any other text.
int monthFromAbbreviation(const std::string& text);
// The date of the three fields (day possibly blank-padded, month abbreviation, year).
std::optional<DayDate> dayDateFromFields(const std::string& day, const std::string& month,
                                         const std::string& year);

// An unsigned decimal integer (blanks around it allowed), or nullopt.
std::optional<int> fieldInteger(const std::string& text);
// Two digits with a leading zero.
std::string twoDigits(int value);

struct ClockFields {
    std::string hour;
    std::string minute;
    friend bool operator==(const ClockFields&, const ClockFields&) = default;
};

// One minute up or down; a wrap moves the hour (23 up to "00", 0 down to "23") and never
// the date. A field that is empty or not a number counts as 0.
ClockFields stepMinute(const ClockFields& time, int direction);

struct TimeFieldCheck {
    std::string text;
    bool beep = false;
    bool changed = false;
};

// An hour (0..23) or minute (0..59) field after the user typed: a lone "-" beeps and
// empties it; any other text that is not an integer in range beeps and becomes "00".
TimeFieldCheck timeFieldTyped(const std::string& text, bool hour);

} // namespace orv
