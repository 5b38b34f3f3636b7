#pragma once
// The world map's pixel frames. The base frame is 600 x 300 (the map at zoom 100 %),
// the overlay frame 1200 x 600; both equirectangular, latitude +90 on row 0 and
// longitude 180 W on column 0. Longitudes are west positive. Screen pixels are base
// pixels times the zoom; a map centred on 180 is shifted by half its width.

namespace orv {

inline constexpr int baseMapWidth = 600;
inline constexpr int baseMapHeight = 300;
inline constexpr int overlayWidth = 1200;
inline constexpr int overlayHeight = 600;
// Centre offsets in base pixels.
inline constexpr int centredOn0 = 0;
inline constexpr int centredOn180 = 300;

struct MapView {
    int centreOffset = centredOn0; // 0 or 300 base pixels
    long double zoomX = 1, zoomY = 1;
};

struct PixelPoint {
    int x = 0, y = 0;
    friend bool operator==(PixelPoint, PixelPoint) = default;
};

struct ScreenPoint {
    long double x = 0, y = 0;
};

struct GeoPoint {
    long double latDeg = 0;
    long double lonWestDeg = 0;
};

// The base pixel of a point, rounded and clamped to 0..599 x 0..299.
PixelPoint ProjectBase(long double latDeg, long double lonWestDeg);
// The same before rounding (still clamped): live positions keep their fraction.
ScreenPoint projectBaseExact(long double latDeg, long double lonWestDeg);
// The overlay pixel of a point, shifted for the centring and wrapped to 0..1199 x 0..599.
PixelPoint ProjectOverlay(long double latDeg, long double lonWestDeg, int centreOffset);
// Base pixels to screen pixels.
ScreenPoint ToScreen(long double xBase, long double yBase, const MapView& view);
// The point under a screen pixel (a right click on the map).
GeoPoint Unproject(int xScreen, int yScreen, const MapView& view);
// A screen column taken back before the centring's shift (where a marker placed at the
// clicked point is kept).
int unshiftedScreenX(int xScreen, const MapView& view);

// Where a symbol's top-left corner goes on the screen so that its centre marks the point.
struct SymbolPlace {
    int left = 0, top = 0;
    friend bool operator==(SymbolPlace, SymbolPlace) = default;
};
inline constexpr int smallSymbolHalf = 4; // 9 x 9 symbols
inline constexpr int sunSymbolHalf = 8;   // the 17 x 17 Sun
// The current and next-pass satellite symbols (9 x 9).
SymbolPlace placeSatelliteSymbol(ScreenPoint screen, const MapView& view);
// The station, DX and Sun symbols, centred by their half size.
SymbolPlace placeMarker(ScreenPoint screen, int half, const MapView& view);
// The satellite on its orbit track, from the unshifted base pixel.
SymbolPlace placeOrbitSymbol(PixelPoint base, const MapView& view);

// The screen size of the map at a zoom.
int screenMapWidth(const MapView& view);
int screenMapHeight(const MapView& view);

} // namespace orv
