#pragma once
// What the print dialog prints: the span of the shown pass listing between a start and
// an end minute, every n minutes, with the checks that refuse a span.

#include "calendar.h"

#include <optional>
#include <string>
#include <vector>

namespace orv {

// The date and time fields of a span end as the dialog shows them.
struct SpanFields {
    std::string day;   // two characters, a blank before 1..9
    std::string month; // "JAN".."DEC"
    std::string year;
    std::string hour;
    std::string minute;
    friend bool operator==(const SpanFields&, const SpanFields&) = default;
};

// The fields that show a minute.
SpanFields spanFieldsOf(DateTime minute);

// A listing row to print: the minute it shows (local or UTC) and its text.
struct PrintRow {
    DateTime minute;
    std::string text;
};

// The minute the fields name; nullopt when one is empty or not a valid date or time.
std::optional<DateTime> spanInstant(const SpanFields& fields);

// Listing minutes from start to end inclusive; 0 when start is after end.
int spanMinutes(DateTime start, DateTime end);
// The number of lines printed for a span, one every everyMinutes.
int printLineCount(int spanMinutes, int everyMinutes);

enum class PrintRefusal { None, TimeNotSet, NothingToPrint, StartOutOfPass, EndOutOfPass };

struct PrintPlan {
    PrintRefusal refusal = PrintRefusal::None;
    std::vector<std::string> lines; // the document: name, header, then the rows
};

// The document for a span of the listing rows, or why it is refused.
PrintPlan planPrint(const std::vector<PrintRow>& rows, const std::string& satelliteName,
                    const std::string& header, const SpanFields& start, const SpanFields& end,
                    int everyMinutes);

} // namespace orv
