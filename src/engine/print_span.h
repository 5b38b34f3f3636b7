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

// The fields of a listing line: day in characters 1-2, month 4-6, year 8-11, hour 14-15,
// minute 17-18; nullopt for a line too short to hold them.
std::optional<SpanFields> listingRowFields(const std::string& row);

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
PrintPlan planPrint(const std::vector<std::string>& rows, const std::string& satelliteName,
                    const std::string& header, const SpanFields& start, const SpanFields& end,
                    int everyMinutes);

} // namespace orv
