#pragma once
// The object names of the schedule print dialog's buttons, by which the tests find them.

namespace orv::ui::schedulePrintDialogNames {

inline constexpr char window[] = "FormPrint24H";
inline constexpr char configureButton[] = "ButtonConfigure";
inline constexpr char fontsButton[] = "ButtonFonts";
inline constexpr char previewButton[] = "ButtonPreview";
inline constexpr char printButton[] = "ButtonPrint";
inline constexpr char cancelButton[] = "ButtonCancel";

} // namespace orv::ui::schedulePrintDialogNames
