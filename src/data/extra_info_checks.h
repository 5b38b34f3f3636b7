#pragma once
// The fields of the extra-information window as texts, filled from a satellite's radio
// data and checked when the user accepts them.

#include "engine/station.h"
#include "radio_info.h"

#include <array>
#include <string>

namespace orv::data {

inline constexpr int modeRowCount = 8;
inline constexpr int schedulePairCount = 8;

enum ModeColumn { ColumnMode = 0, ColumnComment, ColumnDownlink, ColumnDownOps, ColumnUplink, ColumnUpOps };
inline constexpr int modeColumnCount = 6;

struct ExtraInfoFields {
    std::array<std::array<std::string, modeColumnCount>, modeRowCount> grid; // rows of modes 1..8
    std::string alat;
    std::string alon;
    std::array<std::string, schedulePairCount> schedulePhase;
    std::array<std::string, schedulePairCount> scheduleMode;
    friend bool operator==(const ExtraInfoFields&, const ExtraInfoFields&) = default;
};

// The fields showing a satellite's radio data: a frequency of 0 and an unknown attitude
// show empty; the schedule is split into its pairs.
ExtraInfoFields extraInfoFields(const SatRadioInfo& info, char decimalSeparator);

// Pair k of a stored schedule: the text before the k-th ":" and the text between that
// ":" and the following "/"; pairs beyond the text are empty.
std::array<std::pair<std::string, std::string>, schedulePairCount> schedulePairs(const std::string& text);

enum class ExtraInfoError {
    None,
    ModeTooLong,           // "Only one character for mode !"
    SlashMode,             // "No "/" please !"
    ModeMissing,           // "Enter one character for mode, please !"
    BadFrequency,          // "Incorrect frequency !"
    UndefinedScheduleMode, // "Undefined mode in MA definition !"
    BadAlat,               // "Incorrect ALAT !"
    BadAlon,               // "Incorrect ALON !"
    BadSchedulePhases,     // "Successive MAs must be increasing integers !"
};

struct ExtraInfoCheck {
    ExtraInfoError error = ExtraInfoError::None;
    // Where the failure is: a grid cell (row 0..7, column), or a schedule pair (row 0..7,
    // column -1 for its mode field, -2 for its phase field); -1 for the attitude fields.
    int row = -1;
    int column = -1;
    // The fields as they stand after the checks: frequency cells that passed carry their
    // normalised text, a "/" mode cell is emptied.
    ExtraInfoFields fields;
    // The accepted radio data (previous with modes, attitude and schedule replaced); only
    // meaningful when error is None.
    SatRadioInfo info;
};

inline constexpr int scheduleModeColumn = -1;
inline constexpr int schedulePhaseColumn = -2;

// The checks of OK, in order; the first failure stops them. A schedule pair with only
// one of its two fields filled is refused as well (an undefined mode, or phases that are
// not increasing integers), so that every stored pair can be read back.
ExtraInfoCheck checkExtraInfo(const ExtraInfoFields& fields, const SatRadioInfo& previous,
                              char decimalSeparator);

// The ALAT (allowLoneMinus) and ALON fields as the user types: see numberTyped.
FieldEdit attitudeTyped(const std::string& text, int caret, char decimalSeparator, bool allowLoneMinus);

} // namespace orv::data
