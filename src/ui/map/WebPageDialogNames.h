/*
 * Fixed object names for each control of the web page dialog, one for the window and each widget,
 * plus an array for the picture-size buttons. Because each name is an inline constexpr array, it
 * has a single definition however many files include this header, and the strings can be compared
 * or passed as C strings without building anything at run time.
 */
#pragma once
// The object names of the web page dialog's controls, by which the tests find them.

#include <array>

namespace orv::ui::webPageDialogNames {

// Each value here differs from the others, so a lookup by object name inside the dialog finds one
// control; sizeButtons holds five names, as many as the dialog's sizeButtons_ array holds buttons.
inline constexpr char window[] = "FormHTML";
inline constexpr char pageBox[] = "CheckBoxEnableHTML";
inline constexpr char uploadBox[] = "CheckBoxEnableUploadFTP";
inline constexpr char hostLabel[] = "LabelHost";
inline constexpr char hostFolderLabel[] = "LabelHostDir";
inline constexpr char userLabel[] = "LabelUser";
inline constexpr char passwordLabel[] = "LabelPass";
inline constexpr char hostField[] = "EditHost";
inline constexpr char hostFolderField[] = "EditHostDir";
inline constexpr char userField[] = "Edituser";
inline constexpr char passwordField[] = "EditPass";
inline constexpr char browserRefreshLabel[] = "LabelRefreshBrowser";
inline constexpr char browserRefreshSeconds[] = "SpinEditRefreshBrowser";
inline constexpr char pictureSizeBox[] = "GroupBoxJPG";
inline constexpr char testPageButton[] = "ButtonTestHTML";
inline constexpr char testUploadButton[] = "ButtonTestUpload";
inline constexpr char okButton[] = "BitBtnOK";
inline constexpr char pageStatusLabel[] = "LabelHTML";
inline constexpr char uploadStatusLabel[] = "LabelUpload";
inline constexpr char noticeLabel[] = "LabelNotice";

// The picture sizes, smallest first.
inline constexpr std::array<const char*, 5> sizeButtons{
    "RadioButtonSize1", "RadioButtonSize2", "RadioButtonSize3", "RadioButtonSize4", "RadioButtonSize5"};

} // namespace orv::ui::webPageDialogNames
