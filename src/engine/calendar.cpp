#include "calendar.h"

#include "numeric.h"

#include <cmath>

namespace orv {

CalendarTime civilTime(long double year, long double month, long double day, long double hour,
                       long double minute, long double second) {
    CalendarTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

void julianDay(CalendarTime& t) {
    t.dayFraction = t.day - Int(t.day) + (t.hour * 3600 + t.minute * 60 + t.second) / 86400;
    if (t.month == 0) t.month = 1;
    if (t.month < 3) {
        t.year = t.year - 1;
        t.month = t.month + 12;
    }
    const long double a = Int(t.year / 100);
    const long double b = Int(a / 4) - a;
    t.dayNumber = b + Int(365.25L * t.year) + Int(30.6001L * (t.month + 1)) + Int(t.day) + 1720997;
}

void clockFromDayFraction(CalendarTime& t) {
    const long double s = t.dayFraction * 86400 + 0.0001L;
    t.hour = Int(s / 3600 + 0.0001L);
    t.minute = Int((s - t.hour * 3600) / 60 + 0.001L);
    t.second = Int(s - t.hour * 3600 - t.minute * 60 + 0.5L);
}

void civilFromJulianDay(CalendarTime& t) {
    const long double z = t.dayNumber;
    const long double a = Int((z - 1867216.25L) / 36524.25L);
    const long double b = a + z - Int(a / 4) + 1525;
    const long double d = Int(Int((b - 122.1L) / 365.25L) * 365.25L);
    const long double e = Int((b - d) / 30.6001L);
    t.month = e - 1;
    t.day = Int(b - d - Int(e * 30.6001L));
    if (t.month > 12.5L) t.month = t.month - 12;
    t.year = Int((z - 1720982 - Int((t.month + 1) * 30.6001L) - t.day) / 365.25L + 0.1L);
    clockFromDayFraction(t);
}

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, long double second) {
    CalendarTime t = civilTime(year, month, day, hour, minute, second);
    julianDay(t);
    return fromDayNumber(t.dayNumber, t.dayFraction);
}

CalendarTime DateTime::civilFields(bool withSeconds) const {
    int year, month, day, hour, minute, second;
    civil(year, month, day, hour, minute, second);
    return civilTime(year, month, day, hour, minute, withSeconds ? second : 0);
}

CalendarTime DateTime::calendar() const {
    CalendarTime t;
    const long double whole = std::floor(days);
    t.dayNumber = whole + dateTimeEpochDayNumber;
    t.dayFraction = days - whole;
    civilFromJulianDay(t);
    return t;
}

void DateTime::civil(int& year, int& month, int& day, int& hour, int& minute, int& second) const {
    // Whole seconds, so that 23:59:59.7 never shows as a 60th second.
    const long double totalSeconds = std::floor(days * 86400 + 1e-6L);
    const long double wholeDays = std::floor(totalSeconds / 86400);
    const long double secondsOfDay = totalSeconds - wholeDays * 86400;
    CalendarTime t;
    t.dayNumber = wholeDays + dateTimeEpochDayNumber;
    t.dayFraction = 0;
    civilFromJulianDay(t);
    year = static_cast<int>(t.year);
    month = static_cast<int>(t.month);
    day = static_cast<int>(t.day);
    const long long s = static_cast<long long>(secondsOfDay);
    hour = static_cast<int>(s / 3600);
    minute = static_cast<int>(s % 3600 / 60);
    second = static_cast<int>(s % 60);
}

} // namespace orv
