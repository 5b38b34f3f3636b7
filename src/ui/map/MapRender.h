#pragma once
// The map without a window: one satellite at one instant, drawn offscreen exactly as
// the map window shows it in its pass-track mode with the Sun and the night.

#include "MapFeed.h"

#include "engine/clock.h"
#include "engine/element_set.h"
#include "engine/next_orbit.h"
#include "engine/pass.h"
#include "engine/station.h"

#include <QImage>

#include <memory>
#include <string>

namespace orv::ui {

// What the main window's cycle would keep for one satellite at one instant: its
// current or next pass, its live position, the AOS point with its listing text, and
// its track until the next rise.
struct MapSnapshot {
    PassInfo pass;
    NextOrbitTrack track;
    MapFeed feed;
};

// nowLocal is a local clock time (the station's UTC offset applies).
std::unique_ptr<MapSnapshot> mapSnapshot(const ElementSet& elements, const Station& station,
                                         DateTime nowLocal, OrbitModel model = OrbitModel::BuiltIn);

// The composed map at a zoom (100..200) and centring, at the clock's time.
QImage renderMapPicture(const MapFeed& feed, const Clock& clock, int zoomPercent, bool centre180);

// The map of one satellite at nowLocal written as a PNG file (replaced whole, never left
// half written); false with a message when it cannot be written.
bool writeMapPicture(const std::string& path, const ElementSet& elements, const Station& station,
                     DateTime nowLocal, int zoomPercent, bool centre180, std::string& error,
                     OrbitModel model = OrbitModel::BuiltIn);

} // namespace orv::ui
