#pragma once
// The object names of the main window's menus and menu items. Tests and scripts find the
// items by these names; they never change with the code.

namespace orv::ui::mainmenusnames {

inline constexpr char fileMenu[] = "MenuFichier";
inline constexpr char updateElements[] = "MenuUpdateElements";
inline constexpr char rename[] = "MenuRename";
inline constexpr char saveListing[] = "MenuSaveEph";
inline constexpr char noChecksum[] = "MenuNoChecksum";
inline constexpr char noConfirm[] = "MenuNoConfirm";
inline constexpr char quit[] = "MenuQuitter";
inline constexpr char settings[] = "MenuInitialisation";
inline constexpr char groupMenu[] = "MenuGroupe";
// Followed by the group's number, from 1.
inline constexpr char groupItemPrefix[] = "MenuGroupe";
inline constexpr char moon[] = "MenuLune";
inline constexpr char sun[] = "MenuSoleil";
inline constexpr char hfBeam[] = "MenuHFBeam";
inline constexpr char languageMenu[] = "MenuLangue";
inline constexpr char deutsch[] = "MenuDeutsch";
inline constexpr char english[] = "MenuEnglish";
inline constexpr char spanish[] = "MenuEspagnol";
inline constexpr char french[] = "MenuFrancais";
inline constexpr char italian[] = "MenuItalien";
inline constexpr char optionsMenu[] = "MenuOptions";
inline constexpr char startDate[] = "MenuDateCalcul";
inline constexpr char utcTime[] = "MenuTU";
inline constexpr char clock24h[] = "MenuDisplay24h";
inline constexpr char windowMenu[] = "MenuFenetre";
inline constexpr char normalView[] = "MenuFenetreNormale";
inline constexpr char reducedView[] = "MenuFenetreReduite";
inline constexpr char helpMenu[] = "MenuAideMenu";
inline constexpr char gettingStarted[] = "menugettingstarted";
inline constexpr char help[] = "MenuAide";
inline constexpr char about[] = "MenuAPropos";
inline constexpr char releaseCheck[] = "MenuInfoVersion";
inline constexpr char moonRedrawButton[] = "MenuEME";

} // namespace orv::ui::mainmenusnames
