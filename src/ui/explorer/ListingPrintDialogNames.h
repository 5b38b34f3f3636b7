/*
 * Holds the object names given to the print dialog's window and controls. ListingPrintDialog.cpp
 * assigns them with setObjectName, and the tests find controls by them. A changed string here
 * renames the control for every lookup by that name.
 */
#pragma once
// The object names of the listing print dialog's controls, by which the tests find them.

namespace orv::ui::listingPrintDialogNames {

// The name of the dialog window itself; each name below is one control inside it.
inline constexpr char window[] = "FormPRINT";
inline constexpr char headingLabel[] = "LabelHeading";
inline constexpr char fromLabel[] = "LabelFrom";
inline constexpr char startDayField[] = "EditDayStart";
inline constexpr char startMonthField[] = "EditMonthStart";
inline constexpr char startYearField[] = "EditYearStart";
inline constexpr char startDayUpButton[] = "ButtonDayStartUp";
inline constexpr char startDayDownButton[] = "ButtonDayStartDown";
inline constexpr char startHourField[] = "EditHourStart";
inline constexpr char startMinuteField[] = "EditMinuteStart";
inline constexpr char startMinuteUpButton[] = "ButtonMinuteStartUp";
inline constexpr char startMinuteDownButton[] = "ButtonMinuteStartDown";
inline constexpr char untilLabel[] = "LabelUntil";
inline constexpr char endDayField[] = "EditDayEnd";
inline constexpr char endMonthField[] = "EditMonthEnd";
inline constexpr char endYearField[] = "EditYearEnd";
inline constexpr char endDayUpButton[] = "ButtonDayEndUp";
inline constexpr char endDayDownButton[] = "ButtonDayEndDown";
inline constexpr char endHourField[] = "EditHourEnd";
inline constexpr char endMinuteField[] = "EditMinuteEnd";
inline constexpr char endMinuteUpButton[] = "ButtonMinuteEndUp";
inline constexpr char endMinuteDownButton[] = "ButtonMinuteEndDown";
inline constexpr char everyLabel[] = "LabelEvery";
// The step box's name follows its own pattern, unlike the field and button names around it.
inline constexpr char stepMinutes[] = "SpinEditPrint";
inline constexpr char minutesLabel[] = "LabelMinutes";
inline constexpr char lineCountCaption[] = "LabelLineCountText";
inline constexpr char lineCountLabel[] = "LabelLineCount";
inline constexpr char configureButton[] = "ButtonConfigure";
inline constexpr char fontsButton[] = "ButtonFonts";
// The OK and Cancel buttons share this prefix, while the other buttons use "Button".
inline constexpr char printButton[] = "BitBtnPrintOK";
inline constexpr char cancelButton[] = "BitBtnPrintCancel";

} // namespace orv::ui::listingPrintDialogNames
