#include "engine/map_projection.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

MapView view(int centreOffset, long double zoom) {
    MapView v;
    v.centreOffset = centreOffset;
    v.zoomX = v.zoomY = zoom;
    return v;
}

} // namespace

TEST(MapProjection, BaseAndOverlayPixelsWithEdgesAndClamps) {
    struct Case {
        long double lat, lonW;
        PixelPoint base, overlay0, overlay180;
    };
    const Case cases[] = {
        {0, 0, {300, 150}, {600, 300}, {0, 300}},
        {90, 180, {0, 0}, {0, 0}, {600, 0}},           // 180 W: the left edge
        {-90, -180, {599, 299}, {0, 599}, {600, 599}}, // 180 E: clamped base, wrapped overlay
        {45, -90, {450, 75}, {900, 150}, {300, 150}},  // 90 E
        {-30, 90, {150, 200}, {300, 400}, {900, 400}}, // 90 W
        {48.85L, -2.35L, {304, 69}, {608, 137}, {8, 137}},
        {95, 200, {0, 0}, {1133, 0}, {533, 0}}, // off the map: rows clamped, columns wrapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat << " " << c.lonW);
        EXPECT_EQ(ProjectBase(c.lat, c.lonW), c.base);
        EXPECT_EQ(ProjectOverlay(c.lat, c.lonW, centredOn0), c.overlay0);
        EXPECT_EQ(ProjectOverlay(c.lat, c.lonW, centredOn180), c.overlay180);
    }
    const ScreenPoint exact = projectBaseExact(10.3L, -20.1L);
    EXPECT_NEAR(static_cast<double>(exact.x), 333.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(exact.y), 132.833333, 1e-5);
}

TEST(MapProjection, SymbolPlacesAtBothZoomsAndCentrings) {
    struct Case {
        const char* what;
        long double zoom;
        int centre;
        PixelPoint base;
        SymbolPlace marker, satellite, orbit;
    };
    const Case cases[] = {
        {"Greenwich at 100 %", 1, centredOn0, {300, 150}, {296, 146}, {296, 146}, {296, 146}},
        {"Greenwich on the 180 map: left edge",
         1,
         centredOn180,
         {300, 150},
         {-4, 146},
         {596, 146},
         {-4, 146}},
        {"180 W on the 180 map: middle", 1, centredOn180, {0, 150}, {296, 146}, {296, 146}, {296, 146}},
        {"Greenwich at 200 %", 2, centredOn0, {300, 150}, {596, 296}, {596, 296}, {596, 296}},
        {"90 E at 200 % on the 180 map", 2, centredOn180, {450, 75}, {296, 146}, {296, 146}, {296, 146}},
        {"left edge at 100 %", 1, centredOn0, {0, 0}, {-4, -4}, {-4, -4}, {-4, -4}},
        {"150 % rounds", 1.5L, centredOn0, {101, 33}, {148, 46}, {148, 46}, {148, 46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MapView v = view(c.centre, c.zoom);
        const ScreenPoint screen = ToScreen(c.base.x, c.base.y, v);
        EXPECT_EQ(placeMarker(screen, smallSymbolHalf, v), c.marker);
        EXPECT_EQ(placeOrbitSymbol(c.base, v), c.orbit);
        const SymbolPlace sat = placeSatelliteSymbol(screen, v);
        EXPECT_EQ(sat.top, c.satellite.top);
        // The satellite rule wraps after taking the half size: the same place as the
        // marker except at the seam, where it wraps to the other side.
        EXPECT_EQ(((sat.left - c.satellite.left) % screenMapWidth(v) + screenMapWidth(v)) % screenMapWidth(v),
                  0);
    }
    // The Sun is 17 x 17: half size 8.
    EXPECT_EQ(placeMarker(ToScreen(300, 150, view(0, 1)), sunSymbolHalf, view(0, 1)),
              (SymbolPlace{292, 142}));
    // A satellite just right of the left edge hangs over it rather than jumping across.
    EXPECT_EQ(placeSatelliteSymbol({2.4L, 100}, view(0, 1)).left, -2);
}

TEST(MapProjection, UnprojectInvertsTheScreenPlace) {
    struct Case {
        int x, y;
        long double zoom;
        int centre;
        long double lat, lonW;
    };
    const Case cases[] = {
        {300, 150, 1, centredOn0, 0, 0},      {0, 0, 1, centredOn0, 90, 180},
        {0, 150, 1, centredOn180, 0, 0},      {600, 600, 2, centredOn0, -90, 0},
        {0, 300, 2, centredOn180, 0, 0},      {900, 150, 2, centredOn0, 45, -90},
        {225, 113, 1.5L, centredOn0, 45, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " zoom " << static_cast<double>(c.zoom));
        const GeoPoint point = Unproject(c.x, c.y, view(c.centre, c.zoom));
        EXPECT_NEAR(static_cast<double>(point.latDeg), static_cast<double>(c.lat), 1e-9);
        EXPECT_NEAR(static_cast<double>(point.lonWestDeg), static_cast<double>(c.lonW), 1e-9);
        // A marker kept at the unshifted column comes back to the clicked pixel.
        const MapView v = view(c.centre, c.zoom);
        const ScreenPoint kept{static_cast<long double>(unshiftedScreenX(c.x, v)),
                               static_cast<long double>(c.y)};
        EXPECT_EQ(placeMarker(kept, 0, v), (SymbolPlace{c.x % screenMapWidth(v), c.y}));
    }
    // Any point comes back within half a base pixel at either zoom and centring.
    for (int centre : {centredOn0, centredOn180})
        for (long double zoom : {1.0L, 2.0L})
            for (int lat = -80; lat <= 80; lat += 20)
                for (int lon = -170; lon <= 170; lon += 34) {
                    const MapView v = view(centre, zoom);
                    const SymbolPlace place =
                        placeMarker(ToScreen(ProjectBase(lat, lon).x, ProjectBase(lat, lon).y, v), 0, v);
                    const GeoPoint back = Unproject(place.left, place.top, v);
                    EXPECT_NEAR(static_cast<double>(back.latDeg), lat, 0.31);
                    EXPECT_NEAR(static_cast<double>(back.lonWestDeg), lon, 0.31);
                }
}
