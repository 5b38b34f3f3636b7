#pragma once
// The object names of the favourite headings dialog's fields, by which the tests find them.

#include <array>

namespace orv::ui::favouriteHeadingsDialogNames {

inline constexpr char window[] = "FormFav";

// The six favourites: their azimuth and their text.
inline constexpr std::array<const char*, 6> azimuthFields{"SpinEdit1", "SpinEdit2", "SpinEdit3",
                                                          "SpinEdit4", "SpinEdit5", "SpinEdit6"};
inline constexpr std::array<const char*, 6> textFields{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};

} // namespace orv::ui::favouriteHeadingsDialogNames
