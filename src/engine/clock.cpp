#include "clock.h"

#include <chrono>
#include <ctime>

namespace orv {

DateTime systemLocalTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec + micros / 1e6L);
}

DateTime Clock::now() const {
    return fixed_ ? *fixed_ : systemLocalTime();
}

void Clock::advanceSeconds(long double seconds) {
    if (!fixed_) fixed_ = systemLocalTime();
    fixed_ = fixed_->plusDays(seconds / 86400);
}

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

} // namespace orv
