#pragma once
// The object names of the radio modes window's controls, by which the tests find them.

#include <array>

namespace orv::ui::radioModesWindowNames {

inline constexpr char window[] = "FormExtraInfo";
inline constexpr char modeTable[] = "StringGridModeFreq";
inline constexpr char attitudeLatitudeLabel[] = "LabelAlat";
inline constexpr char attitudeLatitudeField[] = "EditAlat";
inline constexpr char attitudeLongitudeLabel[] = "LabelALon";
inline constexpr char attitudeLongitudeField[] = "EditALon";
inline constexpr char scheduleLabel[] = "LabelMA";
inline constexpr char saveBox[] = "CheckBoxSaveInfo";
inline constexpr char okButton[] = "BitBtnOKInfoSat";
inline constexpr char cancelButton[] = "BitBtnCancelInfoSat";

// The eight pairs of the mode schedule: the phase (0..255) each mode starts at, and its letter.
inline constexpr std::array<const char*, 8> schedulePhaseFields{"EditMA1", "EditMA2", "EditMA3", "EditMA4",
                                                                "EditMA5", "EditMA6", "EditMA7", "EditMA8"};
inline constexpr std::array<const char*, 8> scheduleModeFields{
    "EditMode1", "EditMode2", "EditMode3", "EditMode4", "EditMode5", "EditMode6", "EditMode7", "EditMode8"};

} // namespace orv::ui::radioModesWindowNames
