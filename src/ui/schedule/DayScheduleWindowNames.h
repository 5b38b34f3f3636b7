#pragma once
// The object names of the day schedule window's parts, by which the tests find them.

#include <QString>

namespace orv::ui::dayScheduleWindowNames {

inline constexpr char window[] = "Form24H";
inline constexpr char chart[] = "Image24H";
inline constexpr char dateLabel[] = "LabelDate";
inline constexpr char dayBackButton[] = "SpeedButtonMoins24";
inline constexpr char dayForwardButton[] = "SpeedButtonPlus24";
inline constexpr char printButton[] = "SpeedButtonPrint";

// The labels of the slots (1..15) beside the rows, and of the hours (0..23) above the grid.
inline QString slotLabel(int slot) {
    return QStringLiteral("LabelS%1").arg(slot);
}
inline QString hourLabel(int hour) {
    return QStringLiteral("LabelH%1").arg(hour, 2, 10, QLatin1Char('0'));
}

} // namespace orv::ui::dayScheduleWindowNames
