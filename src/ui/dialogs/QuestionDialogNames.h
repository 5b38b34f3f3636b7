#pragma once
// The object names of the yes/no question's controls, by which the tests find them.

namespace orv::ui::questionDialogNames {

inline constexpr char window[] = "FormDialog";
inline constexpr char messageLabel[] = "LabelDialog";
inline constexpr char yesButton[] = "ButtonYes";
inline constexpr char noButton[] = "ButtonNo";

} // namespace orv::ui::questionDialogNames
