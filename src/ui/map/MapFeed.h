#pragma once
// What the map reads from the main window at each of its ticks: the selected
// satellite's live position, its current or next pass, the point shown as "next
// visibility", its ground track until it rises again, and the station. The map
// never computes a pass of its own.

#include "engine/calendar.h"
#include "engine/next_orbit.h"
#include "engine/pass.h"
#include "engine/station.h"

#include <string>

namespace orv::ui {

struct MapFeed {
    std::string satName;
    bool visibleNow = false;
    LiveFix current;
    // The current or next pass (AOS and its per-minute points); null: none.
    const PassInfo* pass = nullptr;
    CursorFix futurePoint;
    // The listing's date, time and eclipse mark of futurePoint, as the listing shows them.
    std::string futureText;
    bool futureEclipsed = false; // futurePoint is in the Earth's shadow
    int clickedLine = -1;        // a listing line just clicked, -1 when none
    // The ground track until the next rise; null: none computed.
    const NextOrbitTrack* orbitTrack = nullptr;
    bool passInView = false; // the satellite's pass-table row says it is in view
    bool minuteChanged = false;
    Station station;
    std::string dxLatText, dxLonText; // "N12.5" / "W3.25"; empty: no DX station

    DateTime aosUtc() const { return pass ? pass->aosUtc : DateTime{}; }
};

} // namespace orv::ui
