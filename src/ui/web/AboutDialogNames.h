#pragma once
// The object names of the about box's controls, by which the tests find them.

namespace orv::ui::aboutDialogNames {

inline constexpr char window[] = "FormAPropos";
inline constexpr char titleLabel[] = "LabelTitle";
inline constexpr char noteLabel[] = "LabelNote";
inline constexpr char websiteLink[] = "LabelUrl3";
inline constexpr char releaseListLabel[] = "LabelReleaseUrl";
inline constexpr char releaseListField[] = "EditReleaseUrl";
inline constexpr char noReleaseListLabel[] = "LabelNoReleaseList";
inline constexpr char checkForReleaseButton[] = "BitBtnNewRelease";
inline constexpr char checkAtStartBox[] = "CheckBoxVersion";
inline constexpr char okButton[] = "BitBtn1";

} // namespace orv::ui::aboutDialogNames
