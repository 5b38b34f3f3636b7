/*
 * Tests the print-span helpers. spanFieldsOf splits a DateTime into the text fields that a span is
 * entered with. spanMinutes counts the minutes from start to end inclusive, and printLineCount
 * counts the lines printed at every nth of those minutes. planPrint takes a minute-by-minute
 * listing, a start and end field set and a step, and returns the lines to print (satellite name,
 * header, rows) or a refusal.
 */
#include "engine/print_span.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace orv;

namespace {

// Rows one a minute from the given local minute; their text only has to be distinct.
std::vector<PrintRow> rows(int day, int hour, int minute, int count) {
    std::vector<PrintRow> out;
    const DateTime t = DateTime::fromCivil(2024, 1, day, hour, minute);
    // i / 1440 is i minutes expressed in days, the unit plusDays takes, so row i falls i minutes
    // after the first.
    for (int i = 0; i < count; ++i)
        out.push_back({t.plusDays(i / 1440.0L), "row" + std::to_string(i)});
    return out;
}

SpanFields at(const std::string& day, const std::string& hour, const std::string& minute) {
    // Month and year are fixed to match rows(); the day keeps the leading blank that spanFieldsOf
    // gives one-digit days, as in " 5".
    return {day, "JAN", "2024", hour, minute};
}

} // namespace

TEST(PrintSpan, FieldsOfAMinute) {
    // The day is padded with a blank to two characters, while hour and minute are padded with
    // zeros; the month is a three-letter upper-case name.
    EXPECT_EQ(spanFieldsOf(DateTime::fromCivil(2024, 1, 5, 9, 7)),
              (SpanFields{" 5", "JAN", "2024", "09", "07"}));
    EXPECT_EQ(spanFieldsOf(DateTime::fromCivil(2024, 12, 31, 23, 59)),
              (SpanFields{"31", "DEC", "2024", "23", "59"}));
    // A minute a little short of its value (the sum of a day count) is still that minute.
    const DateTime sum = DateTime::fromCivil(2024, 1, 5, 9, 0).plusDays(7 / 1440.0L - 1e-12L);
    EXPECT_EQ(spanFieldsOf(sum).minute, "07");
}

TEST(PrintSpan, CountsEveryNthMinute) {
    const DateTime start = DateTime::fromCivil(2024, 1, 5, 9, 0);
    // Both ends count: 9:00 to 9:09 is 10 minutes. Every 3rd of 10 minutes prints minutes 0, 3, 6
    // and 9, so 4 lines; a step of 60 still prints the first.
    EXPECT_EQ(spanMinutes(start, start.plusDays(9 / 1440.0L)), 10);
    EXPECT_EQ(printLineCount(10, 3), 4);
    EXPECT_EQ(printLineCount(10, 1), 10);
    EXPECT_EQ(printLineCount(10, 60), 1);
    // A span that ends where it starts holds one minute; an end one minute before the start holds
    // none, and none yields no lines.
    EXPECT_EQ(spanMinutes(start, start), 1);
    EXPECT_EQ(spanMinutes(start, start.plusDays(-1 / 1440.0L)), 0);
    EXPECT_EQ(printLineCount(0, 3), 0);
}

TEST(PrintSpan, PrintsTheRowsOfTheSpan) {
    const auto listing = rows(5, 9, 0, 15);
    const PrintPlan plan =
        planPrint(listing, "AO-7", "header", at(" 5", "09", "02"), at(" 5", "09", "11"), 3);
    ASSERT_EQ(plan.refusal, PrintRefusal::None);
    const std::vector<std::string> expected{"AO-7", "header", "row2", "row5", "row8", "row11"};
    EXPECT_EQ(plan.lines, expected);
}

TEST(PrintSpan, SpanAcrossMidnight) {
    const auto listing = rows(5, 23, 58, 5);
    // Rows begin at 23:58 on the 5th, so a span from 23:59 to 00:01 on the 6th covers rows 1 to 3;
    // the day field must be compared as well as the time.
    const PrintPlan plan = planPrint(listing, "X", "h", at(" 5", "23", "59"), at(" 6", "00", "01"), 1);
    ASSERT_EQ(plan.refusal, PrintRefusal::None);
    const std::vector<std::string> expected{"X", "h", "row1", "row2", "row3"};
    EXPECT_EQ(plan.lines, expected);
}

TEST(PrintSpan, Refusals) {
    const auto listing = rows(5, 9, 0, 10);
    struct Case {
        SpanFields start, end;
        PrintRefusal refusal;
    };
    // The listing covers 9:00 to 9:09. An empty hour or minute is TimeNotSet, and an end before
    // the start is NothingToPrint. A start before 9:00, after 9:09 or on the day before is
    // StartOutOfPass, and an end at 9:10 is EndOutOfPass.
    const Case cases[] = {
        {at(" 5", "", "00"), at(" 5", "09", "05"), PrintRefusal::TimeNotSet},
        {at(" 5", "09", "00"), at(" 5", "09", ""), PrintRefusal::TimeNotSet},
        {at(" 5", "09", "05"), at(" 5", "09", "04"), PrintRefusal::NothingToPrint},
        {at(" 5", "08", "59"), at(" 5", "09", "04"), PrintRefusal::StartOutOfPass},
        {at(" 5", "09", "10"), at(" 5", "09", "12"), PrintRefusal::StartOutOfPass},
        {at(" 5", "09", "00"), at(" 5", "09", "10"), PrintRefusal::EndOutOfPass},
        {at(" 4", "09", "00"), at(" 5", "09", "09"), PrintRefusal::StartOutOfPass},
        {at(" 5", "09", "00"), at(" 5", "09", "09"), PrintRefusal::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(planPrint(listing, "X", "h", c.start, c.end, 1).refusal, c.refusal)
            << c.start.hour << ":" << c.start.minute << " - " << c.end.hour << ":" << c.end.minute;
    // An empty listing has no minute for the start to fall in, so it is refused as StartOutOfPass.
    EXPECT_EQ(planPrint({}, "X", "h", at(" 5", "09", "00"), at(" 5", "09", "01"), 1).refusal,
              PrintRefusal::StartOutOfPass);
}
