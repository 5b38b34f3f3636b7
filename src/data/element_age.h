#pragma once
// The age of elements, measured from the epochs of their sets: a file copied or touched
// today may still hold elements years old, so its modification date tells nothing. The
// file's date is used only when no set of it can be read.

#include "configuration.h"
#include "engine/calendar.h"
#include "engine/element_set.h"
#include "engine/satellite_group.h"

#include <optional>
#include <string>

namespace orv::data {

// The limit of the headless commands' warning, in days.
inline constexpr int defaultMaxElementAgeDays = 14;

// The age is checked when the alarm or the automatic download is on.
inline bool ageCheckWanted(const Configuration& config) {
    return config.alarmTle || config.autoDownload;
}

// Days (with fractions) from the set's epoch to nowUtc; negative for an epoch to come.
long double elementAgeDays(const ElementSet& elements, DateTime nowUtc);

// Whole days shown to the user: truncated, never below zero.
int wholeDaysOld(long double ageDays);

// Elements at least limitDays old are too old; a limit of 0 or less means no limit.
inline bool elementsTooOld(long double ageDays, int limitDays) {
    return limitDays > 0 && ageDays >= static_cast<long double>(limitDays);
}

struct ElementAge {
    long double days = 0;
    std::string satellite; // the name of the set the age was taken from
};

// The age of a group's elements: that of the oldest set among its chosen satellites, or,
// with none chosen (or none of them in the file), that of the newest set of the file (how
// fresh the file is). Nothing when no set can be read: the caller falls back to the file's date.
std::optional<ElementAge> groupElementAge(const SatelliteGroup& group, DateTime nowUtc);

} // namespace orv::data
