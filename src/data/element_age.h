#pragma once
// The age of an element file: the alarm is due when the file was last written at least
// the set number of days before now (both local times, in days with fractions).

#include "configuration.h"

namespace orv::data {

// The age is checked when the alarm or the automatic download is on.
inline bool ageCheckWanted(const Configuration& config) {
    return config.alarmTle || config.autoDownload;
}

inline bool elementFileTooOld(long double nowDays, long double lastWriteDays, int limitDays) {
    return nowDays - lastWriteDays >= static_cast<long double>(limitDays);
}

} // namespace orv::data
