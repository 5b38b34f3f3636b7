#pragma once
// The radio data of one slot, read from the lines of Orvantis.dat: up to eight radio
// modes, the mode chosen last, the satellite antenna's attitude and the schedule of
// modes over the orbit phase; and the section that stores them.

#include "sat_info_files.h"

#include <array>
#include <string>
#include <vector>

namespace orv::data {

inline constexpr char fieldSeparator = '\x7f'; // DEL, between comment and the two operating notes

struct RadioMode {
    std::string name; // one character other than "/"; empty = unused row
    std::string comment;
    long double downlinkMHz = 0; // 0 = none
    std::string downOps;
    long double uplinkMHz = 0;
    std::string upOps;
    friend bool operator==(const RadioMode&, const RadioMode&) = default;
};

struct SatRadioInfo {
    std::array<RadioMode, 8> modes;
    std::string lastMode; // one character, or empty
    bool hasAttitude = false;
    long double attitudeLatDeg = 0; // -90..+90
    long double attitudeLonDeg = 0; // 0..360
    std::string modeSchedule;       // up to eight "phase:mode/" pairs, e.g. "0:B/128:J/"
    friend bool operator==(const SatRadioInfo&, const SatRadioInfo&) = default;
};

// The radio data of the first section named satelliteName; empty data when there is none.
SatRadioInfo readRadioInfo(const std::vector<std::string>& lines, const std::string& satelliteName);

// The section's lines for a satellite, header first, numbers with the given separator.
std::vector<std::string> radioSectionLines(const std::string& name, const std::string& catalogNumber,
                                           const SatRadioInfo& info, char decimalSeparator);

// The lines with the satellite's section replaced by a new one at the end, tidied by the
// maintenance pass (which refills index).
std::vector<std::string> replaceRadioSection(std::vector<std::string> lines, const std::string& name,
                                             const std::string& catalogNumber, const SatRadioInfo& info,
                                             char decimalSeparator, SectionIndex& index);

struct SaveOutcome {
    bool written = false;
    std::string message; // English text to show when not written
};

// SaveInfoSat: replaces the satellite's section of Orvantis.dat (moved to the end),
// runs the maintenance pass and writes the file through Orvantis.~da, left read-only.
// file is updated to the written lines. On failure the old file stays.
SaveOutcome SaveInfoSat(SatInfoFile& file, const std::filesystem::path& programDirectory,
                        const std::string& name, const std::string& catalogNumber, const SatRadioInfo& info,
                        char decimalSeparator);

} // namespace orv::data
