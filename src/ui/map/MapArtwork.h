#pragma once
// The map's pictures: the two built-in earth pictures, the 30-degree grids and the
// nine symbols, drawn here so that they scale with nothing but the map.

#include <QImage>

namespace orv::ui {

enum class MapSymbol {
    Sat,             // current position, sunlit
    SatEclipse,      // current position, in eclipse
    SatFutur,        // next-pass position, sunlit
    SatEclipseFutur, // next-pass position, in eclipse
    SatOrbite,       // position on the orbit track, sunlit
    SatEclipseOrbit, // position on the orbit track, in eclipse
    Sun,
    DX,
    QRA,
};
inline constexpr int mapSymbolCount = 9;

// The control name of a symbol ("ImageSat", "ImageSun", ...).
const char* mapSymbolName(MapSymbol symbol);
// 9 x 9 pictures (17 x 17 for the Sun) with a transparent background where the
// symbol has none.
QImage mapSymbolPicture(MapSymbol symbol);

// The built-in earth picture (1200 x 600) centred on longitude 0 or 180.
QImage builtInEarthPicture(bool centre180);
// The transparent 1200 x 600 grid: white lines every 30 degrees with small black labels.
QImage gridPicture(bool centre180);

} // namespace orv::ui
