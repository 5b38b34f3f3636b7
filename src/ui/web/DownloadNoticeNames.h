#pragma once
// The object names of the download notice's parts, by which the tests find them.

namespace orv::ui::downloadNoticeNames {

inline constexpr char window[] = "FormTLEinfo";
inline constexpr char messageLabel[] = "LabelInfo";
inline constexpr char closeTimer[] = "Timer1";

} // namespace orv::ui::downloadNoticeNames
