/*
 * Checks the date arithmetic behind the engine. julianDay fills a CalendarTime's dayNumber and
 * dayFraction from either a day-of-year or a civil date, and civilFromJulianDay and
 * clockFromDayFraction turn them back. DateTime counts days from 1899 December 30, and Clock
 * returns its set instant until it is advanced. The numeric helpers round, truncate, parse and
 * format decimals whatever the C locale.
 */
#include "engine/calendar.h"
#include "engine/clock.h"
#include "engine/numeric.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace orv;

TEST(Calendar, DayOfYearDateEqualsCivilDate) {
    // Month 0 selects the day-of-year form: day 32.5 of 2024 is the day after January's 31,
    // February 1, at half a day.
    CalendarTime dayOfYear{2024, 0, 32.5L};
    julianDay(dayOfYear);
    CalendarTime civil{2024, 2, 1, 12, 0, 0};
    julianDay(civil);
    EXPECT_EQ(dayOfYear.dayNumber, 2460342);
    // The fraction counts from midnight, since the civil 12:00 also gives 0.5.
    EXPECT_EQ(dayOfYear.dayFraction, 0.5L);
    EXPECT_EQ(civil.dayNumber, dayOfYear.dayNumber);
    EXPECT_EQ(civil.dayFraction, dayOfYear.dayFraction);
}

TEST(Calendar, InverseGivesCivilDate) {
    struct Case {
        long double dayNumber;
        int year, month, day;
    } cases[] = {{2460315, 2024, 1, 5},
                 {2451545, 2000, 1, 1},
                 {2415019, 1899, 12, 30},
                 {2460370, 2024, 2, 29},
                 {2460676, 2024, 12, 31}};
    for (const Case& c : cases) {
        CalendarTime t;
        // Each day number goes to a civil date and back, so the two conversions must round-trip
        // exactly, 2024's leap day included.
        t.dayNumber = c.dayNumber;
        civilFromJulianDay(t);
        EXPECT_EQ(t.year, c.year) << static_cast<double>(c.dayNumber);
        EXPECT_EQ(t.month, c.month) << static_cast<double>(c.dayNumber);
        EXPECT_EQ(t.day, c.day) << static_cast<double>(c.dayNumber);
        // And back again.
        CalendarTime back{t.year, t.month, t.day};
        julianDay(back);
        EXPECT_EQ(back.dayNumber, c.dayNumber);
    }
}

TEST(Calendar, FractionRoundsToTheNearestSecond) {
    struct Case {
        long double fraction;
        int hour, minute, second;
    } cases[] = {{0.99999L, 23, 59, 59},
                 {86399.6L / 86400, 23, 59, 60},
                 {0.5L, 12, 0, 0},
                 {(9 * 3600 + 5 * 60 + 3) / 86400.0L, 9, 5, 3},
                 {0, 0, 0, 0}};
    // 0.99999 of a day is 86399.1 seconds and rounds to 23:59:59, but 86399.6 seconds rounds to
    // 86400 and shows as second 60 rather than carrying into the next minute.
    for (const Case& c : cases) {
        CalendarTime t;
        t.dayFraction = c.fraction;
        clockFromDayFraction(t);
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.minute, c.minute);
        EXPECT_EQ(t.second, c.second);
    }
}

TEST(DateTime, CountsDaysFrom1899December30) {
    EXPECT_EQ(DateTime::fromCivil(1899, 12, 30).days, 0);
    EXPECT_EQ(DateTime::fromCivil(1990, 1, 1).days, 32874);
    const DateTime t = DateTime::fromCivil(2024, 1, 5, 9, 7, 30);
    int y, mo, d, h, mi, s;
    t.civil(y, mo, d, h, mi, s);
    EXPECT_EQ((std::array{y, mo, d, h, mi, s}), (std::array{2024, 1, 5, 9, 7, 30}));
    EXPECT_EQ(t.calendar().dayNumber, 2460315);
}

TEST(DateTime, CivilNeverShowsASixtiethSecond) {
    // Here 59.7 seconds stays 59, neither showing second 60 nor rolling into the next year.
    const DateTime t = DateTime::fromCivil(2024, 12, 31, 23, 59, 59.7L);
    int y, mo, d, h, mi, s;
    t.civil(y, mo, d, h, mi, s);
    EXPECT_EQ((std::array{y, mo, d, h, mi, s}), (std::array{2024, 12, 31, 23, 59, 59}));
}

TEST(Clock, SetTimeIsNowUntilAdvanced) {
    Clock clock;
    const DateTime start = DateTime::fromCivil(2026, 3, 29, 1, 59, 58);
    clock.set(start);
    EXPECT_EQ(clock.now(), start);
    // 01:59:58 plus three seconds reads 02:00:01, with no hour skipped.
    clock.advanceSeconds(3);
    int y, mo, d, h, mi, s;
    clock.now().civil(y, mo, d, h, mi, s);
    EXPECT_EQ((std::array{h, mi, s}), (std::array{2, 0, 1}));
}

TEST(Numeric, RoundsHalfToEvenAndTruncatesTowardZero) {
    struct Case {
        long double value;
        long long rounded;
    } cases[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {2.4999L, 2}, {-2.6L, -3}};
    // -2.6 rounds to -3 and -1.5 to the even -2, while Int drops the fraction toward zero.
    for (const Case& c : cases)
        EXPECT_EQ(roundToInt(c.value), c.rounded) << static_cast<double>(c.value);
    EXPECT_EQ(Int(-2.7L), -2);
    EXPECT_EQ(Int(2.7L), 2);
}

TEST(Numeric, ParsesOnlyPlainDecimals) {
    long double v = 0;
    // The separator must be the one passed in: "48,5" parses with ',' and fails with '.'. fitRight
    // pads on the left and fills the width with '#' when the text is longer.
    EXPECT_TRUE(parseDecimal("48,5", ',', v));
    EXPECT_EQ(v, 48.5L);
    EXPECT_TRUE(parseDecimal("-2.25", '.', v));
    EXPECT_EQ(v, -2.25L);
    for (const char* bad : {"", "48,5", "inf", "nan", "0x10", "1.2.3x", "1 2"})
        EXPECT_FALSE(parseDecimal(bad, '.', v)) << bad;
    EXPECT_EQ(fitRight("12345678", 7), "#######");
    EXPECT_EQ(fitRight("12", 4), "  12");
}

TEST(Numeric, NumbersIgnoreTheCLibraryLocale) {
    // The windows' toolkit sets LC_NUMERIC from the system; numbers must not follow it.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale on this machine";
    long double v = 0;
    const bool parsedPoint = parseDecimal("48.85", '.', v);
    const long double point = v;
    const bool parsedComma = parseDecimal("48,85", ',', v);
    const std::string shortest = shortestDecimal(2.25L);
    const std::string fixed = fixedDecimal(2.2083L, 3, '.');
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_TRUE(parsedPoint);
    EXPECT_EQ(point, 48.85L);
    EXPECT_TRUE(parsedComma);
    EXPECT_EQ(shortest, "2.25");
    EXPECT_EQ(fixed, "2.208");
}
