/*
 * Object names for every control of the explorer view, as one inline constexpr character array
 * each, so each name has a single definition shared by every file that includes this header.
 * buildExplorerPanels in MainWindow sets the same strings as literals, so a name changed here must
 * be changed there too. Code that needs a control looks it up by the object name it holds here.
 */
#pragma once
// The object names of the explorer view's controls. Tests, scripts and the other parts of
// the main window find the controls by these names; they never change with the code.

namespace orv::ui::explorernames {

// The names are plain C strings, usable wherever a const char* object name is taken.
inline constexpr char picturePanel[] = "PanelImage";
inline constexpr char title[] = "LabelTitle";
inline constexpr char picture[] = "Image1";
inline constexpr char trackPanel[] = "PanelTrack";
inline constexpr char trackLabel[] = "LabelTrack";
inline constexpr char liveElevation[] = "EditElevation";
inline constexpr char liveAzimuth[] = "EditAzimut";
inline constexpr char overlap[] = "CheckBoxOverlap";
inline constexpr char buttonPanel[] = "PanelButton";
// The constant names and the object names do not match word for word: nextPass is
// "SpeedButtonNext", and firstPass holds "SpeedButtonPrevious", the button captioned "<<". Look a
// control up by its constant.
inline constexpr char nextPass[] = "SpeedButtonNext";
inline constexpr char previousPass[] = "SpeedButtonBefore";
inline constexpr char firstPass[] = "SpeedButtonPrevious";
inline constexpr char dx[] = "SpeedButtonDX";
inline constexpr char highlight[] = "SpeedButtonSurbrillance";
inline constexpr char track[] = "SpeedButtonTrack";
inline constexpr char print[] = "SpeedButtonPrint";
inline constexpr char map[] = "SpeedButtonMap";
inline constexpr char synchro[] = "SpeedButtonSynchro";
inline constexpr char close[] = "BitBtnClosePanelExplorer";
inline constexpr char summaryPanel[] = "PanelMemoSatellite";
inline constexpr char summary[] = "MemoSatellite";
inline constexpr char mode[] = "ComboBoxMode";
inline constexpr char radioModes[] = "BitBtnInfoSat";
inline constexpr char notes[] = "BitBtnInfoPlus";
inline constexpr char orbit[] = "BitBtnOrbit";
inline constexpr char dopplerBox[] = "GroupBoxDoppler";
inline constexpr char modeLabel[] = "LabelMode";
inline constexpr char receiveLabel[] = "LabelRX";
inline constexpr char transmitLabel[] = "LabelTX";
inline constexpr char receiveDoppler[] = "EditDoppler";
inline constexpr char transmitDoppler[] = "EditTXDoppler";
inline constexpr char receiveFrequency[] = "LabelRXfreq";
inline constexpr char transmitFrequency[] = "LabelTXFreq";
inline constexpr char listingPanel[] = "PanelExplorer";
inline constexpr char listingHeader[] = "LabelPositions";
inline constexpr char listing[] = "ListBoxEphemerids";
inline constexpr char visibility[] = "LabelSatVisible";
inline constexpr char eclipse[] = "LabelEclipse";
// Hidden buttons and a field that scripts and tests press or write.
inline constexpr char recompute[] = "ButtonVisiSat";
inline constexpr char nextOrbit[] = "ButtonNextOrbit";
inline constexpr char saveRadioInfo[] = "ButtonSaveInfoSat";
// Unlike the entries just above it, this is a line edit rather than a button.
inline constexpr char calculationDate[] = "EditDateOrigine";

} // namespace orv::ui::explorernames
