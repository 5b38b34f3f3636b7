#include "pass_row_text.h"

#include <cstdio>

namespace orv {

namespace {

constexpr long long durationHoursShown = 48;

std::string hashes() {
    return "##h##";
}

} // namespace

std::string rowNamePrefix(const std::string& name) {
    std::string prefix = name.substr(0, 11);
    prefix.resize(11, ' ');
    return prefix + ":";
}

std::string hoursAndMinutesText(std::chrono::minutes span) {
    const long long minutes = span.count();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lldh%02lld", minutes / 60, minutes % 60);
    return buffer;
}

std::string passRowText(const PassTableRow& row) {
    const std::string prefix = rowNamePrefix(row.satellite);
    if (row.modelError != Sgp4Error::None)
        return prefix + (row.modelError == Sgp4Error::Decayed ? "decayed" : "invalid");
    if (row.withoutCountdown()) return prefix + hashes() + " 00h00";
    const std::string delay =
        row.delay.count() >= delayHoursShown * 60 ? hashes() : hoursAndMinutesText(row.delay);
    const std::string duration =
        row.duration.count() >= durationHoursShown * 60 ? hashes() : hoursAndMinutesText(row.duration);
    return prefix + delay + " " + duration;
}

} // namespace orv
