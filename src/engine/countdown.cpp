#include "countdown.h"

#include "print_span.h"

namespace orv {

namespace {

using std::chrono::minutes;

// Durations of the search's whole horizon are not counted down.
constexpr minutes uncountedDuration{48 * 60};

void setState(CountdownStep& step, PassState state) {
    step.row.state = state;
    step.stateSet = true;
}

} // namespace

CountdownStep countdownRow(const PassTableRow& row, bool minuteChanged, const CountdownSettings& settings) {
    CountdownStep step;
    step.row = row;
    if (row.modelError != Sgp4Error::None) return step;
    if (row.withoutCountdown()) {
        // No pass at all, or a pass that is over: the row keeps saying so.
        setState(step, row.state);
        return step;
    }
    const bool visible = row.delay.count() == 0;

    if (minuteChanged && !visible) {
        if (row.delay <= minutes{1}) {
            step.row.delay = minutes{0};
            step.aosAlarm = true;
        } else {
            step.row.delay -= minutes{1};
        }
        const int left = static_cast<int>(step.row.delay.count());
        if (left > settings.warningMinutes) step.minutesBeyondWarning = left;
        if (step.aosAlarm) {
            setState(step, PassState::InView);
        } else if (settings.warningEnabled) {
            if (left == settings.warningMinutes) {
                step.warningAlarm = true;
                setState(step, PassState::Warning);
            }
        } else {
            setState(step, PassState::Waiting);
        }
        return step;
    }

    if (minuteChanged && visible && row.duration < uncountedDuration) {
        if (row.duration > minutes{0}) step.row.duration -= minutes{1};
        step.passEnded = step.row.duration.count() == 0;
        setState(step, PassState::InView);
        return step;
    }

    if (visible) {
        setState(step, PassState::InView);
        return step;
    }
    const int left = static_cast<int>(row.delay.count());
    if (settings.warningEnabled) {
        setState(step, settings.warningMinutes >= left ? PassState::Warning : PassState::Waiting);
        if (left > settings.warningMinutes) step.minutesBeyondWarning = left;
    } else {
        setState(step, PassState::Waiting);
    }
    return step;
}

std::optional<DateTime> parseCalculationDate(const std::string& text) {
    if (text.size() != 13) return std::nullopt;
    return spanInstant(
        {text.substr(0, 2), text.substr(2, 3), text.substr(5, 4), text.substr(9, 2), text.substr(11, 2)});
}

std::string calculationDateText(DateTime minute) {
    const SpanFields fields = spanFieldsOf(minute);
    return fields.day + fields.month + fields.year + fields.hour + fields.minute;
}

} // namespace orv
