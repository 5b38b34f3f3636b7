#pragma once
// The object names of the settings panel's controls. Tests and scripts find the controls by
// these names; they never change with the code.

namespace orv::ui::settingspanelnames {

inline constexpr char panel[] = "PanelLocator";
inline constexpr char title[] = "LabelInitTitle";
inline constexpr char stationBox[] = "GroupBoxStation";
inline constexpr char locator[] = "EditQRAlocator";
inline constexpr char altitude[] = "EditAltitude";
inline constexpr char latitude[] = "EditLattitude";
inline constexpr char north[] = "CheckBox_lattitude_Nord";
inline constexpr char south[] = "CheckBox_lattitude_Sud";
inline constexpr char longitude[] = "EditLongitude";
inline constexpr char west[] = "CheckBox_longitude_Ouest";
inline constexpr char east[] = "CheckBox_longitude_Est";
inline constexpr char utcOffset[] = "EditLocalUTC";
inline constexpr char converter[] = "ButtonConv";
inline constexpr char miscBox[] = "GroupBoxMisc";
inline constexpr char alarm[] = "CheckBoxAlarme";
inline constexpr char alarmSeconds[] = "SpinEditDureeAlarme";
inline constexpr char alarmHelp[] = "SpeedButtonHelpAlarm";
inline constexpr char preview[] = "CheckBoxPreVisu";
inline constexpr char previewMinutes[] = "SpinEditPreVisu";
inline constexpr char elevation[] = "SpinEditElevation";
inline constexpr char resumeTracking[] = "CheckBoxTrackNoStop";
inline constexpr char stopAtFullTurn[] = "CheckBoxStop360";
inline constexpr char orbitModel[] = "ComboBoxOrbitModel";
inline constexpr char groupsBox[] = "GroupBoxGroupes";
inline constexpr char browse[] = "ButtonParcourirFichier2lignes";
inline constexpr char download[] = "BitBtnWEB";
inline constexpr char renameGroup[] = "BitBtnNomGroupe";
inline constexpr char readAgain[] = "ButtonLire2lignes";
inline constexpr char groupTabs[] = "PageControlGroupe";
// Each group's page, element file field and satellite list end in the group's number (1 to 10).
inline constexpr char groupPagePrefix[] = "TabSheetG";
inline constexpr char elementFilePrefix[] = "EditFichier2LignesG";
inline constexpr char satelliteListPrefix[] = "ListBoxSatellitesG";
inline constexpr char satelliteListLabel[] = "LabelListeSatellites";
inline constexpr char outOfWork[] = "StaticTextStatus";
inline constexpr char groupNamePanel[] = "PanelNomGroupe";
inline constexpr char groupName[] = "EditNomGroupe";
inline constexpr char groupNameOk[] = "BitBtnOKNomGroupe";
inline constexpr char groupNameCancel[] = "BitBtnCancelNomGroupe";
inline constexpr char resetGroup[] = "SpeedButtonRAZ";
inline constexpr char antenna[] = "BitBtnAntenne";
inline constexpr char server[] = "BitBtnServer";
inline constexpr char explore[] = "BitBtn_OK_Location";

} // namespace orv::ui::settingspanelnames
