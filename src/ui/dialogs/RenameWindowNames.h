#pragma once
// The object names of the rename window's controls, by which the tests find them.

namespace orv::ui::renameWindowNames {

inline constexpr char window[] = "FormRename";
inline constexpr char renameTable[] = "StringGridRename";
inline constexpr char noteLabel[] = "LabelNote";
inline constexpr char okButton[] = "BitBtnOKRename";
inline constexpr char cancelButton[] = "BitBtnCancelRename";

} // namespace orv::ui::renameWindowNames
