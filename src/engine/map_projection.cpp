#include "map_projection.h"

#include "numeric.h"

#include <algorithm>

namespace orv {

namespace {

int wrapped(long long value, long long period) {
    const long long r = value % period;
    return static_cast<int>(r < 0 ? r + period : r);
}

} // namespace

ScreenPoint projectBaseExact(long double latDeg, long double lonWestDeg) {
    const long double y = 150 - latDeg * baseMapHeight / 180;
    const long double x = 300 - lonWestDeg * baseMapWidth / 360;
    return {std::clamp(x, 0.0L, static_cast<long double>(baseMapWidth - 1)),
            std::clamp(y, 0.0L, static_cast<long double>(baseMapHeight - 1))};
}

PixelPoint ProjectBase(long double latDeg, long double lonWestDeg) {
    const long long y = roundToInt(150 - latDeg * baseMapHeight / 180);
    const long long x = roundToInt(300 - lonWestDeg * baseMapWidth / 360);
    return {static_cast<int>(std::clamp(x, 0LL, static_cast<long long>(baseMapWidth - 1))),
            static_cast<int>(std::clamp(y, 0LL, static_cast<long long>(baseMapHeight - 1)))};
}

PixelPoint ProjectOverlay(long double latDeg, long double lonWestDeg, int centreOffset) {
    const long long y = roundToInt(300 - latDeg * overlayHeight / 180);
    const long long x = roundToInt(600 - lonWestDeg * overlayWidth / 360) + 2LL * centreOffset;
    return {std::clamp(wrapped(x, overlayWidth), 0, overlayWidth - 1),
            static_cast<int>(std::clamp(y, 0LL, static_cast<long long>(overlayHeight - 1)))};
}

ScreenPoint ToScreen(long double xBase, long double yBase, const MapView& view) {
    return {xBase * view.zoomX, yBase * view.zoomY};
}

int screenMapWidth(const MapView& view) {
    return static_cast<int>(roundToInt(baseMapWidth * view.zoomX));
}
int screenMapHeight(const MapView& view) {
    return static_cast<int>(roundToInt(baseMapHeight * view.zoomY));
}

int unshiftedScreenX(int xScreen, const MapView& view) {
    return static_cast<int>((xScreen + roundToInt(view.centreOffset * view.zoomX)) % screenMapWidth(view));
}

GeoPoint Unproject(int xScreen, int yScreen, const MapView& view) {
    const int x = unshiftedScreenX(xScreen, view);
    GeoPoint point;
    point.latDeg = 90 - roundHalfEven(yScreen / view.zoomY) * 180 / baseMapHeight;
    point.lonWestDeg = 180 - roundHalfEven(x / view.zoomX) * 360 / baseMapWidth;
    return point;
}

// The shifts below keep the sign of a negative remainder, so a symbol at the map's
// left edge hangs over it instead of jumping to the right edge.
SymbolPlace placeSatelliteSymbol(ScreenPoint screen, const MapView& view) {
    const long long left =
        roundToInt(screen.x - smallSymbolHalf + view.centreOffset * view.zoomX) % screenMapWidth(view);
    return {static_cast<int>(left), static_cast<int>(roundToInt(screen.y - smallSymbolHalf))};
}

SymbolPlace placeMarker(ScreenPoint screen, int half, const MapView& view) {
    const long long left =
        (roundToInt(screen.x) + roundToInt(view.centreOffset * view.zoomX)) % screenMapWidth(view) - half;
    return {static_cast<int>(left), static_cast<int>(roundToInt(screen.y) - half)};
}

SymbolPlace placeOrbitSymbol(PixelPoint base, const MapView& view) {
    const int x = std::clamp((base.x + view.centreOffset) % baseMapWidth, 0, baseMapWidth - 1);
    return {static_cast<int>(roundToInt(x * view.zoomX - smallSymbolHalf)),
            static_cast<int>(roundToInt(base.y * view.zoomY - smallSymbolHalf))};
}

} // namespace orv
