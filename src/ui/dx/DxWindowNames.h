/*
 * Each constant is a constexpr char array holding one object name: one for the window itself and
 * one per control, so a control looked up by name is found only while its widget carries exactly
 * the string given here.
 */
#pragma once
// The object names of the DX window's controls, by which the tests find them.

namespace orv::ui::dxWindowNames {

inline constexpr char window[] = "FormDX";
inline constexpr char locationBox[] = "GroupBoxDXInfos";
inline constexpr char locatorLabel[] = "LabelLocator";
inline constexpr char locatorField[] = "EditQRALocator";
inline constexpr char converterButton[] = "ButtonConv";
inline constexpr char latitudeLabel[] = "LabelLatitude";
inline constexpr char latitudeField[] = "EditLattitude";
inline constexpr char northBox[] = "CheckBox_lattitude_Nord";
inline constexpr char southBox[] = "CheckBox_lattitude_Sud";
inline constexpr char altitudeLabel[] = "LabelAltitude";
inline constexpr char altitudeField[] = "EditAltitude";
inline constexpr char longitudeLabel[] = "LabelLongitude";
inline constexpr char longitudeField[] = "EditLongitude";
inline constexpr char westBox[] = "CheckBox_longitude_Ouest";
inline constexpr char eastBox[] = "CheckBox_longitude_Est";
inline constexpr char dxccLabel[] = "LabelDXCC";
inline constexpr char separatorLabel[] = "LabelSeparator";
// The four separator buttons of the DXCC list, for no separator, dash, slash and equals, in the
// order the DX window declares its four separator button members.
inline constexpr char noSeparatorButton[] = "SpeedButtonDef";
inline constexpr char dashSeparatorButton[] = "SpeedButtonUnderscore";
inline constexpr char slashSeparatorButton[] = "SpeedButtonSlash";
inline constexpr char equalsSeparatorButton[] = "SpeedButtonEgal";
inline constexpr char helpButton[] = "SpeedButtonhelpFile";
inline constexpr char dxccPicker[] = "ComboBoxListDX";
inline constexpr char okButton[] = "BitBtn_OK_Location";
inline constexpr char closeButton[] = "BitBtnCancelDX";
inline constexpr char listingHeader[] = "LabelHeaderDX";
inline constexpr char listing[] = "ListBoxEphemeridsDX";
// The two steps through the co-visibility periods, forward and back.
inline constexpr char nextButton[] = "SpeedButtonNext";
inline constexpr char previousButton[] = "SpeedButtonBefore";

} // namespace orv::ui::dxWindowNames
