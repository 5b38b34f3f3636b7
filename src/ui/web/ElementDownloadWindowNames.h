/*
 * Fixed object names that the download window's constructor gives to the window and each of its
 * controls through setObjectName. Code looking a control up by name depends on these exact
 * strings, so renaming one here changes what that lookup finds.
 */
#pragma once
// The object names of the download window's controls, by which the tests find them.

namespace orv::ui::elementDownloadWindowNames {

// Given to the window itself, not to a child control.
inline constexpr char window[] = "FormWEB";
inline constexpr char loginAddressLabel[] = "LabelLoginURL";
inline constexpr char loginAddressField[] = "EditLoginURL";
inline constexpr char userNameLabel[] = "LabelUserName";
inline constexpr char userNameField[] = "EditLoginUsername";
// The password's label, used as it stands.
inline constexpr char passwordLabel[] = "Label1";
inline constexpr char passwordField[] = "EditLoginPassword";
inline constexpr char loginHelpButton[] = "SpeedButtonHlpLogin";
inline constexpr char sourceLabel[] = "LabelSource";
inline constexpr char sourcePicker[] = "ComboBoxSource";
inline constexpr char sourceValueField[] = "EditSourceValue";
inline constexpr char addressLabel[] = "LabelFromWEB";
inline constexpr char addressField[] = "EditURL";
inline constexpr char addressHelpButton[] = "SpeedButtonHlpDownload";
inline constexpr char fileLabel[] = "LabelToFile";
inline constexpr char fileField[] = "EditFile";
inline constexpr char browseButton[] = "ButtonParcourir";
// Named on the label that shows the status line.
inline constexpr char statusLine[] = "PanelDownload";
inline constexpr char detailLabel[] = "LabelDetail";
inline constexpr char progressBar[] = "ProgressBarDownload";
inline constexpr char ageAlarmBox[] = "CheckBoxDateTLE";
inline constexpr char ageLimitDays[] = "SpinEditDateTLE";
inline constexpr char daysLabel[] = "LabelJoursTLE";
inline constexpr char automaticDownloadBox[] = "CheckBoxAutoDownload";
inline constexpr char downloadButton[] = "BitBtnOKWEB";
inline constexpr char continueButton[] = "BitBtnContinue";
inline constexpr char cancelButton[] = "BitBtnStop";
inline constexpr char disconnectButton[] = "BitBtnDisconnect";
inline constexpr char closeButton[] = "BitBtnCancelWEB";
inline constexpr char helpButton[] = "SpeedButtonhelpFile";
inline constexpr char loginNote[] = "LabelLoginNote";
// Given to the auto-close QTimer, which is named directly with setObjectName because it is not a
// widget.
inline constexpr char autoCloseTimer[] = "TimerAutoClose";

} // namespace orv::ui::elementDownloadWindowNames
