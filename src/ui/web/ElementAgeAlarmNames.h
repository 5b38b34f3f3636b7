#pragma once
// The object names of the age alarm's controls, by which the tests find them.

namespace orv::ui::elementAgeAlarmNames {

inline constexpr char window[] = "FormAlarmTLE";
inline constexpr char alarmLabel[] = "LabelAlarm";
inline constexpr char ageLabel[] = "LabelAge";
inline constexpr char questionLabel[] = "LabelQuestion";
inline constexpr char noteLabel[] = "LabelNote";
inline constexpr char stopAlarmsBox[] = "CheckBoxNoAlarmTLE";
inline constexpr char okButton[] = "BitBtnOK";
inline constexpr char noButton[] = "BitBtnNO";
inline constexpr char pauseTimer[] = "Timerwait";

} // namespace orv::ui::elementAgeAlarmNames
