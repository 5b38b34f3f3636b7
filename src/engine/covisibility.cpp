#include "covisibility.h"

#include "numeric.h"

#include <string>

namespace orv {

namespace {

constexpr long double minuteDays = 1.0L / 1440;

long long minutesBetween(DateTime from, DateTime to) {
    return roundToInt((to.days - from.days) * 1440);
}

} // namespace

CovisibilityRun ComputeCovisibility(const Station& dx, const ElementSet& elements, DateTime windowStartUtc,
                                    DateTime passEndUtc, OrbitModel model) {
    CovisibilityRun run;
    const long long minutesLeft = minutesBetween(windowStartUtc, passEndUtc);
    if (minutesLeft <= 0) return run;

    // The DX's own next pass from the window's start, at 0 degrees: its first minutes
    // that still fall inside the station's pass are the mutual ones.
    Station observer = dx;
    observer.minElevationDeg = 0;
    const PassInfo dxPass = searchPass(elements, observer, windowStartUtc, windowStartUtc, 0, model);
    if (!dxPass.hasPass()) return run;
    const long long firstMinute = minutesBetween(windowStartUtc, dxPass.aosUtc);
    if (firstMinute < 0 || firstMinute >= minutesLeft) return run;

    const auto kept = static_cast<std::size_t>(minutesLeft - firstMinute);
    run.startUtc = dxPass.aosUtc;
    const std::vector<PassPoint>& points = dxPass.points();
    run.rows.assign(points.begin(),
                    points.begin() + static_cast<std::ptrdiff_t>(std::min(kept, points.size())));
    return run;
}

std::string FormatCovisibilityRow(DateTime instantUtc, const PassPoint& row, bool utc,
                                  long double utcOffsetHours) {
    const DateTime shown = utc ? instantUtc : instantUtc.plusDays(utcOffsetHours / 24);
    return listingDateTime(shown) + " " + fitRight(std::to_string(row.elevationDeg), 3) + " " +
           fitRight(std::to_string(row.azimuthDeg), 4) + " " + fitRight(std::to_string(row.rangeKm), 7) +
           " " + fitRight(std::to_string(row.squintDeg), 4);
}

std::string covisibilityHeader(bool utc, HeaderStyle style) {
    const char* ampersand = style == HeaderStyle::Label ? "&&" : "&";
    return std::string(" DATE ") + ampersand + (utc ? "  UTC  TIME" : " LOCAL TIME") +
           "  EL   AZ   RANGE  SQU";
}

Covisibility::Outcome Covisibility::begin(const PassInfo& pass, const Station& dx, const ElementSet& elements,
                                          OrbitModel model) {
    dx_ = dx;
    elements_ = elements;
    model_ = model;
    passStartUtc_ = pass.aosUtc;
    passEndUtc_ = pass.aosUtc.plusDays(static_cast<long double>(pass.pointCount()) * minuteDays);
    windowIndex_ = 0;
    windowStarts_[0] = passStartUtc_;
    return search(false);
}

Covisibility::Outcome Covisibility::next() {
    if (!hasListing()) return Outcome::Refused;
    const DateTime candidate =
        covisStartUtc_.plusDays(static_cast<long double>(rows_.size() + 1) * minuteDays);
    if (passEndUtc_ < candidate || windowIndex_ == windowCount - 1) return Outcome::Refused;
    windowStarts_[++windowIndex_] = candidate;
    return search(true);
}

Covisibility::Outcome Covisibility::previous() {
    if (!hasListing() || windowIndex_ == 0) return Outcome::Refused;
    --windowIndex_;
    return search(false);
}

Covisibility::Outcome Covisibility::search(bool stepRequest) {
    CovisibilityRun run =
        ComputeCovisibility(dx_, elements_, windowStarts_[windowIndex_], passEndUtc_, model_);
    if (run.rows.empty()) {
        if (stepRequest) {
            --windowIndex_;
            return Outcome::KeptPrevious;
        }
        rows_.clear();
        firstMinute_ = lastMinute_ = -1;
        return Outcome::NotHeard;
    }
    rows_ = std::move(run.rows);
    covisStartUtc_ = run.startUtc;
    firstMinute_ = static_cast<int>(minutesBetween(passStartUtc_, covisStartUtc_));
    lastMinute_ = firstMinute_ + static_cast<int>(rows_.size()) - 1;
    return Outcome::Listed;
}

int Covisibility::rowAt(DateTime minuteUtc) const {
    if (rows_.empty()) return -1;
    const long long row = roundToInt((minuteUtc.days - covisStartUtc_.days) / minuteDays);
    return row >= 0 && row < static_cast<long long>(rows_.size()) ? static_cast<int>(row) : -1;
}

std::vector<std::string> Covisibility::lines(bool utc, long double utcOffsetHours) const {
    std::vector<std::string> text;
    text.reserve(rows_.size());
    for (std::size_t k = 0; k < rows_.size(); ++k)
        text.push_back(
            FormatCovisibilityRow(covisStartUtc_.plusDays(static_cast<long double>(k) * minuteDays), rows_[k],
                                  utc, utcOffsetHours));
    return text;
}

} // namespace orv
