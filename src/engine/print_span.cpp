/*
 * Turns the print dialog's day, month, year, hour and minute fields into instants and back, checks
 * a requested span against the first and last rows of the shown listing, and picks every n-th row
 * inside it. planPrint runs its checks in a fixed order and returns at the first refusal it meets;
 * otherwise it returns the satellite name, the header and the chosen row texts.
 */
#include "print_span.h"

#include "date_steppers.h"
#include "numeric.h"

namespace orv {

SpanFields spanFieldsOf(DateTime minute) {
    int year, month, day, hour, minuteOfHour, second;
    // Half a second (1/86400/2 of a day) is added before the civil fields are taken, so an instant
    // stored just short of a whole minute is moved past it first.
    minute.plusDays(1.0L / 86400 / 2).civil(year, month, day, hour, minuteOfHour, second);
    return SpanFields{dayFieldText(day), monthAbbreviation(month), std::to_string(year), twoDigits(hour),
                      twoDigits(minuteOfHour)};
}

std::optional<DateTime> spanInstant(const SpanFields& fields) {
    const auto date = dayDateFromFields(fields.day, fields.month, fields.year);
    const auto hour = fieldInteger(fields.hour);
    const auto minute = fieldInteger(fields.minute);
    if (!date || !hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
    return DateTime::fromCivil(date->year, date->month, date->day, *hour, *minute);
}

int spanMinutes(DateTime start, DateTime end) {
    if (end < start) return 0;
    // Inclusive count: 10:00 to 10:04 gives 4 * 1440 / 1440 = 4, plus 1, so 5 minutes; equal start
    // and end give 1.
    return static_cast<int>(roundToInt((end.days - start.days) * 1440)) + 1;
}

int printLineCount(int spanMinutes, int everyMinutes) {
    if (spanMinutes <= 0 || everyMinutes <= 0) return 0;
    // Ceiling division: a span of 5 every 2 gives (5 + 1) / 2 = 3 lines, for minutes 0, 2 and 4.
    return (spanMinutes + everyMinutes - 1) / everyMinutes;
}

PrintPlan planPrint(const std::vector<PrintRow>& rows, const std::string& satelliteName,
                    const std::string& header, const SpanFields& start, const SpanFields& end,
                    int everyMinutes) {
    PrintPlan plan;
    if (start.hour.empty() || start.minute.empty() || end.hour.empty() || end.minute.empty()) {
        plan.refusal = PrintRefusal::TimeNotSet;
        return plan;
    }
    const auto from = spanInstant(start);
    const auto until = spanInstant(end);
    const int span = from && until ? spanMinutes(*from, *until) : 0;
    if (span == 0) {
        plan.refusal = PrintRefusal::NothingToPrint;
        return plan;
    }
    // The fields name whole minutes: the rows' minutes are read the same way.
    const auto passStart = rows.empty() ? std::nullopt : spanInstant(spanFieldsOf(rows.front().minute));
    const auto passEnd = rows.empty() ? std::nullopt : spanInstant(spanFieldsOf(rows.back().minute));
    if (!passStart || !passEnd || *from < *passStart || *passEnd < *from) {
        plan.refusal = PrintRefusal::StartOutOfPass;
        return plan;
    }
    if (*passEnd < *until || *until < *passStart) {
        plan.refusal = PrintRefusal::EndOutOfPass;
        return plan;
    }
    plan.lines = {satelliteName, header};
    // The listing is taken as one row per minute from the pass start: a pass starting 10:00 and a
    // span from 10:07 begin at row 7.
    const long long first = roundToInt((from->days - passStart->days) * 1440);
    // A non-positive step falls back to 1, so the loop always advances; the break stops at the
    // listing's end.
    const int every = everyMinutes > 0 ? everyMinutes : 1;
    for (long long i = 0; i < span; i += every) {
        const long long row = first + i;
        if (row < 0 || row >= static_cast<long long>(rows.size())) break;
        plan.lines.push_back(rows[static_cast<std::size_t>(row)].text);
    }
    return plan;
}

} // namespace orv
