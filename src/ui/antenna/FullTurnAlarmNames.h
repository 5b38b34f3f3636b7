#pragma once
// The object names of the full-turn alarm's controls, by which the tests find them.

namespace orv::ui::fullTurnAlarmNames {

inline constexpr char window[] = "FormAlarm";
inline constexpr char alarmLabel[] = "LabelAlarm";
inline constexpr char yesButton[] = "BitBtnYes";
inline constexpr char noButton[] = "BitBtnNo";

} // namespace orv::ui::fullTurnAlarmNames
