#pragma once
// The object names of the pass table's controls. Tests and scripts find the controls by
// these names; they never change with the code.

namespace orv::ui::passtablenames {

inline constexpr char box[] = "GroupBoxPrevisions";
inline constexpr char date[] = "EditDate";
inline constexpr char time[] = "EditTime";
inline constexpr char utc[] = "LabelTU";
inline constexpr char schedule[] = "SpeedButton24h";
inline constexpr char park[] = "SpeedButtonPark";
inline constexpr char heading[] = "LabelHeading";
// The rows are "Edit1" to "Edit15".
inline constexpr char rowPrefix[] = "Edit";
inline constexpr char staleMarkPrefix[] = "StaleMark";
inline constexpr char blinkTimer[] = "TimerBlink";

} // namespace orv::ui::passtablenames
