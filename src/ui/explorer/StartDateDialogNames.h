#pragma once
// The object names of the start date dialog's controls, by which the tests find them.

namespace orv::ui::startDateDialogNames {

inline constexpr char window[] = "FormDate";
inline constexpr char dateLabel[] = "LabelDate";
inline constexpr char currentDateButton[] = "RadioButtonCurrent";
inline constexpr char chosenDateButton[] = "RadioButtonThisDate";
inline constexpr char dayField[] = "EditDay";
inline constexpr char monthField[] = "EditMonth";
inline constexpr char yearField[] = "EditYear";
inline constexpr char dayUpButton[] = "ButtonDayUp";
inline constexpr char dayDownButton[] = "ButtonDayDown";
inline constexpr char hourField[] = "EditHour";
inline constexpr char minuteField[] = "EditMinute";
inline constexpr char minuteUpButton[] = "ButtonMinuteUp";
inline constexpr char minuteDownButton[] = "ButtonMinuteDown";
inline constexpr char okButton[] = "BitBtnOKDate";

} // namespace orv::ui::startDateDialogNames
