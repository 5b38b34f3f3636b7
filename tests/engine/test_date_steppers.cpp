/*
 * Exercises the date and clock helpers behind stepping date and time fields: stepDay moves a day,
 * month and year triple one day either way, the field-text helpers format and parse its parts,
 * stepMinute steps hour and minute texts, and timeFieldTyped corrects text as it is typed. Each
 * table streams its input into the failure message so a failing case names itself.
 */
#include "engine/date_steppers.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(DayStepper, AcrossMonthsYearsAndLeapDays) {
    struct Case {
        DayDate from;
        int direction;
        DayDate to;
    };
    // The February cases pin the leap rule: 2100 is a century year with no 29th, 2000 is divisible
    // by 400 and has one, and 2024 is an ordinary leap year. The rest cross 30- and 31-day month
    // ends and the year end both ways.
    const Case cases[] = {
        {{28, 2, 2100}, +1, {1, 3, 2100}},  {{28, 2, 2000}, +1, {29, 2, 2000}},
        {{28, 2, 2024}, +1, {29, 2, 2024}}, {{29, 2, 2024}, +1, {1, 3, 2024}},
        {{31, 12, 2023}, +1, {1, 1, 2024}}, {{30, 4, 2024}, +1, {1, 5, 2024}},
        {{30, 5, 2024}, +1, {31, 5, 2024}}, {{31, 5, 2024}, +1, {1, 6, 2024}},
        {{14, 7, 2024}, +1, {15, 7, 2024}}, {{1, 1, 2024}, -1, {31, 12, 2023}},
        {{1, 3, 2024}, -1, {29, 2, 2024}},  {{1, 3, 2100}, -1, {28, 2, 2100}},
        {{1, 5, 2024}, -1, {30, 4, 2024}},  {{1, 8, 2024}, -1, {31, 7, 2024}},
        {{15, 7, 2024}, -1, {14, 7, 2024}},
    };
    for (const Case& c : cases) {
        const DayDate got = stepDay(c.from, c.direction);
        EXPECT_EQ(got, c.to) << c.from.day << "/" << c.from.month << "/" << c.from.year << " by "
                             << c.direction;
    }
}

TEST(DayStepper, FieldTexts) {
    EXPECT_EQ(dayFieldText(5), " 5");
    EXPECT_EQ(dayFieldText(29), "29");
    EXPECT_EQ(monthAbbreviation(1), "JAN");
    EXPECT_EQ(monthAbbreviation(12), "DEC");
    EXPECT_EQ(monthFromAbbreviation("SEP"), 9);
    // Abbreviations match only in upper case, and unknown text gives 0 rather than a month.
    EXPECT_EQ(monthFromAbbreviation("sep"), 0);
    EXPECT_EQ(dayDateFromFields(" 5", "JAN", "2024"), (DayDate{5, 1, 2024}));
    EXPECT_EQ(dayDateFromFields("30", "FEB", "2024"), std::nullopt);
    EXPECT_EQ(dayDateFromFields("12", "XYZ", "2024"), std::nullopt);
}

TEST(MinuteStepper, WrapsTheHourButNotTheDate) {
    struct Case {
        ClockFields from;
        int direction;
        ClockFields to;
    };
    // The clock wraps between 23:59 and 00:00 with no date to carry into. A minute of "75" steps
    // to the next whole hour, and empty fields start from 00:00.
    const Case cases[] = {
        {{"12", "05"}, +1, {"12", "06"}}, {{"12", "59"}, +1, {"13", "00"}}, {{"23", "59"}, +1, {"00", "00"}},
        {{"7", "75"}, +1, {"08", "00"}},  {{"12", "05"}, -1, {"12", "04"}}, {{"12", "00"}, -1, {"11", "59"}},
        {{"00", "00"}, -1, {"23", "59"}}, {{"", ""}, +1, {"00", "01"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepMinute(c.from, c.direction), c.to) << c.from.hour << ":" << c.from.minute;
}

TEST(TimeField, CorrectsWhatIsNotAnHourOrMinute) {
    struct Case {
        std::string text;
        bool hour;
        std::string result;
        bool beep;
    };
    // Text that can still become valid ("", "7") is kept. Anything past the limit or not a digit
    // becomes "00" with a beep, except that a lone "-" is cleared to empty.
    const Case cases[] = {
        {"", true, "", false},     {"7", true, "7", false},    {"23", true, "23", false},
        {"24", true, "00", true},  {"59", false, "59", false}, {"60", false, "00", true},
        {"-", true, "", true},     {"-5", false, "00", true},  {"a1", true, "00", true},
        {"1 ", false, "00", true},
    };
    for (const Case& c : cases) {
        const TimeFieldCheck check = timeFieldTyped(c.text, c.hour);
        EXPECT_EQ(check.text, c.result) << c.text;
        EXPECT_EQ(check.beep, c.beep) << c.text;
        EXPECT_EQ(check.changed, c.text != c.result) << c.text;
    }
}
