#pragma once
// Calendar arithmetic of the engine: civil date and time to a noon-based Julian
// day number with a separate day fraction, and back. Instants are carried as the
// pair (dayNumber, dayFraction) and never summed into one Julian date, so the
// fraction keeps its full precision.

#include <array>
#include <string_view>

namespace orv {

// The month names of the listings, the date fields and the starting date.
inline constexpr std::array<std::string_view, 12> monthAbbreviations{
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

struct CalendarTime {
    long double year = 0;
    long double month = 0; // 0 is read as January (day-of-year dates)
    long double day = 0;   // may exceed the month and carry a fraction
    long double hour = 0;
    long double minute = 0;
    long double second = 0;
    long double dayNumber = 0;   // Julian date at 0 h plus 0.5
    long double dayFraction = 0; // 0 <= f < 1
};

// The civil fields of a date and time (dayNumber and dayFraction not yet set).
CalendarTime civilTime(long double year, long double month, long double day, long double hour = 0,
                       long double minute = 0, long double second = 0);

// Sets dayNumber and dayFraction from the civil fields (may alter year and month).
void julianDay(CalendarTime& t);
// Sets the civil fields from dayNumber and dayFraction.
void civilFromJulianDay(CalendarTime& t);
// Sets hour, minute and second from dayFraction alone (second rounded, may be 60).
void clockFromDayFraction(CalendarTime& t);

// Day number of 1899-12-30, day 0 of the windows' date-time values.
inline constexpr long double dateTimeEpochDayNumber = 2415019.0L;

// A date-time of the windows: days since 1899-12-30 0 h (fraction = time of day).
struct DateTime {
    long double days = 0;

    static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              long double second = 0);
    static DateTime fromDayNumber(long double dayNumber, long double dayFraction) {
        return DateTime{dayNumber - dateTimeEpochDayNumber + dayFraction};
    }
    // The calendar fields of this date-time (dayNumber, dayFraction and the civil fields).
    CalendarTime calendar() const;
    // The civil fields of this instant to the minute, with the whole second only when asked.
    CalendarTime civilFields(bool withSeconds) const;
    // Year, month, day, hour, minute and whole second, as shown to the user.
    void civil(int& year, int& month, int& day, int& hour, int& minute, int& second) const;

    DateTime plusDays(long double d) const { return DateTime{days + d}; }
    friend bool operator<(DateTime a, DateTime b) { return a.days < b.days; }
    friend bool operator==(DateTime a, DateTime b) { return a.days == b.days; }
};

} // namespace orv
