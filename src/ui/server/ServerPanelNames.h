#pragma once
// The object names of the server panel's controls, by which the tests find them.

namespace orv::ui::serverPanelNames {

inline constexpr char window[] = "PanelServer";
inline constexpr char addressBox[] = "GroupBoxServer";
inline constexpr char addressList[] = "lbIPs";
inline constexpr char portLabel[] = "LabelPort";
inline constexpr char portField[] = "edtPort";
inline constexpr char noteLabel[] = "LabelServerNote";
inline constexpr char okButton[] = "BitBtnServerOK";
inline constexpr char cancelButton[] = "BitBtnAnnulerServer";
inline constexpr char statusLabel[] = "LabelServerStatus";

} // namespace orv::ui::serverPanelNames
