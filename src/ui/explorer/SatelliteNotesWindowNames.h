#pragma once
// The object names of the notes window's parts, by which the tests find them.

namespace orv::ui::satelliteNotesWindowNames {

inline constexpr char window[] = "FormInfo";
inline constexpr char notesField[] = "MemoInfo";

} // namespace orv::ui::satelliteNotesWindowNames
