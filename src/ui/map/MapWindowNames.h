#pragma once
// The object names of the map window's controls: the window tests and the settings find
// the controls by them, so they stay as they are whatever the code calls the controls.

#include <array>

namespace orv::ui::mapWindowNames {

inline constexpr char window[] = "FormMap";
inline constexpr char secondTimer[] = "TimerSeconde";
inline constexpr char refreshTimer[] = "TimerRefresh";
inline constexpr char fastTimer[] = "TimerFast";
inline constexpr char showMenu[] = "MenuItems";
inline constexpr char passTrackItem[] = "MenuTrace";
inline constexpr char coverageOnlyItem[] = "MenuNextOrbitMoins";
inline constexpr char coveragePlusItem[] = "MenuNextOrbitPlus";
inline constexpr char defaultDrawingItem[] = "MenuDessinDefault";
inline constexpr char sunItem[] = "MenuSoleil";
inline constexpr char darknessItem[] = "MenuSunPlus";
inline constexpr char gridItem[] = "MenuGrille";
inline constexpr char refreshMenu[] = "MenuRefresh";
inline constexpr char userMapMenu[] = "MenuImage";
inline constexpr char userMap0Item[] = "MenuCarte0";
inline constexpr char userMap180Item[] = "Menucarte180";
inline constexpr char stayOnTopItem[] = "MenuStayOnTop";
inline constexpr char centreMenu[] = "MenuCentre";
inline constexpr char centre0Item[] = "MenuLong0";
inline constexpr char centre180Item[] = "MenuLong180";
inline constexpr char zoomMenu[] = "MenuZoom";
inline constexpr char penMenu[] = "menuPen";
inline constexpr char webPageItem[] = "MenuHTML";
inline constexpr char writePageAction[] = "MenuSaveImage";
inline constexpr char uploadPageAction[] = "MenuUploadFTP";
inline constexpr char keyItem[] = "MenuLegende";
inline constexpr char satellitePanel[] = "PanelRouge";
inline constexpr char coveragePanel[] = "PanelNoir";
inline constexpr char coveragePanelText[] = "PanelNoirText";
inline constexpr char fullCoverageButton[] = "ButtonAllCoverage";
inline constexpr char clearCoverageButton[] = "ButtonClearCoverage";
inline constexpr char fastMotionButton[] = "ButtonFast";
inline constexpr char coverageProgress[] = "ProgressBarCovGen";

// The items of the refresh, zoom and pen menus, in the order of their values.
inline constexpr std::array<const char*, 4> refreshItems{"MenuRefresh10", "MenuRefresh20", "MenuRefresh30",
                                                         "MenuRefresh60"};
inline constexpr std::array<const char*, 5> zoomItems{"MenuZoom100", "menuZoom125", "menuzoom150",
                                                      "menuzoom175", "menuzoom200"};
inline constexpr std::array<const char*, 4> penItems{"menupen2", "menupen3", "menupen4", "menupen5"};

} // namespace orv::ui::mapWindowNames
