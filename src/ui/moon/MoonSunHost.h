#pragma once
// What the Moon and Sun windows read from the main window and ask of it. The main window
// implements it; tests give a small stand-in.

#include "engine/calendar.h"

#include <QString>

#include <string>

namespace orv::data {
struct Configuration;
}
namespace orv::rotator {
class Steering;
}
namespace orv::server {
struct MoonLineFields;
}

namespace orv::ui {

// The station as the main window's fields give it.
struct SkyStation {
    std::string locator;              // 6 characters, or empty
    long double latitudeDeg = 0;      // north positive
    long double longitudeEastDeg = 0; // EAST positive
    long double altitudeM = 0;
    long double utcOffsetHours = 0;
    long double minElevationDeg = 0;
};

class MoonSunHost {
public:
    virtual ~MoonSunHost() = default;

    virtual SkyStation station() const = 0;
    virtual DateTime nowLocal() const = 0; // the program's clock
    virtual bool utcShown() const = 0;     // the main window's UTC display option
    virtual void setUtcShown(bool utc) = 0;
    virtual bool clock24h() const = 0; // the main window's 24-hour option
    virtual data::Configuration& configuration() = 0;
    // The DX window's DXCC list separator: TAB, "_", "/" or "=".
    virtual std::string listSeparator() const = 0;

    // Who steers the rotator: the windows take it, steer it and bind their buttons to it.
    virtual rotator::Steering& steering() = 0;
    virtual QString trackHint() const = 0; // "Start tracking", with the antenna status

    virtual void publishMoonLine(const server::MoonLineFields& fields) = 0;

    virtual void moonWindowClosed() = 0; // the menu item is unchecked
    virtual void sunWindowClosed() = 0;
};

} // namespace orv::ui
