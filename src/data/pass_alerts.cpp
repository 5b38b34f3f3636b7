#include "pass_alerts.h"

#include <cmath>

namespace orv::data {

namespace {

constexpr long double minutesPerDay = 1440;

long long minuteKey(DateTime instant) {
    return static_cast<long long>(std::floor(instant.days * minutesPerDay + 0.5L));
}

} // namespace

bool alertWindowOpen(DateTime aosUtc, DateTime losUtc, DateTime nowUtc, int warningMinutes) {
    // The last visible minute is the pass's: LOS comes at its end.
    return (aosUtc.days - nowUtc.days) * minutesPerDay <= warningMinutes &&
           (losUtc.days - nowUtc.days) * minutesPerDay + 1 > 0;
}

std::vector<Alert> PassAlerts::due(DateTime nowUtc, const std::vector<AlertPass>& passes,
                                   int warningMinutes) {
    std::vector<Alert> alerts;
    const auto raise = [&](const AlertPass& pass, AlertKind kind, int minutesToAos) {
        if (raised_.emplace(pass.satellite, minuteKey(pass.aosUtc), kind).second)
            alerts.push_back({kind, pass, minutesToAos});
    };
    for (const AlertPass& pass : passes) {
        const long double toAosMinutes = (pass.aosUtc.days - nowUtc.days) * minutesPerDay;
        // The last visible minute is the pass's: LOS comes at its end.
        const long double toLosMinutes = (pass.losUtc.days - nowUtc.days) * minutesPerDay + 1;
        if (toAosMinutes > 0 && toAosMinutes <= warningMinutes)
            raise(pass, AlertKind::Warning, static_cast<int>(std::ceil(toAosMinutes)));
        else if (toAosMinutes <= 0 && toLosMinutes > 0 &&
                 raised_.emplace(pass.satellite, minuteKey(pass.aosUtc), AlertKind::Aos).second) {
            alerts.push_back({AlertKind::Aos, pass, 0});
            inView_.push_back(pass);
        }
    }
    // The table moves on to the next pass once one ends: LOS comes from the passes kept at AOS.
    std::erase_if(inView_, [&](const AlertPass& pass) {
        if ((pass.losUtc.days - nowUtc.days) * minutesPerDay + 1 > 0) return false;
        alerts.push_back({AlertKind::Los, pass, 0});
        return true;
    });
    return alerts;
}

} // namespace orv::data
