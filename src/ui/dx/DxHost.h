#pragma once
// What the DX window reads from the main window and asks of it. The main window
// implements it; tests give a small stand-in.

#include "engine/element_set.h"
#include "engine/pass.h"

#include <QString>

#include <optional>
#include <string>

namespace orv::ui {

class DxHost {
public:
    virtual ~DxHost() = default;

    // The satellite selected in the main window (its name, elements and pass); null
    // elements when no satellite is selected.
    virtual QString selectedSatelliteName() const = 0;
    virtual const ElementSet* selectedElements() const = 0;
    virtual const PassInfo* selectedPass() const = 0;
    // The orbit model the main window computes with.
    virtual OrbitModel orbitModel() const = 0;

    // How the main window shows its listing.
    virtual bool utcShown() const = 0;
    virtual long double utcOffsetHours() const = 0;
    virtual bool highlightOn() const = 0;  // the highlight button is down
    virtual bool synchroOn() const = 0;    // the synchronisation button is down
    virtual int listingTopRow() const = 0; // the first row the main listing shows
    // The minute (UTC) of the main listing's live row, when the satellite is visible now.
    virtual std::optional<DateTime> currentMinuteUtc() const = 0;
    virtual bool mainOrMapActive() const = 0; // the main or the map window is the active one

    virtual void dxWindowHidden() = 0; // the DX button goes up
    virtual void focusMap() = 0;
    virtual void showConverter() = 0; // the degree converter
};

} // namespace orv::ui
