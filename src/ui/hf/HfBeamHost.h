#pragma once
// What the HF beam window reads from the main window and asks of it. The main window
// implements it; tests give a small stand-in.

#include <optional>
#include <string>

namespace orv::data {
struct Configuration;
}
namespace orv::rotator {
class Steering;
}

namespace orv::ui {

struct StationPlace {
    long double latitudeDeg = 0;  // north positive
    long double longitudeDeg = 0; // east positive
};

class HfBeamHost {
public:
    virtual ~HfBeamHost() = default;

    // The station's position from the main window's fields; nullopt when a field is not a number.
    virtual std::optional<StationPlace> stationPlace() const = 0;
    virtual char decimalSeparator() const = 0;
    // The DX window's list separator: TAB, "_", "/" or "=".
    virtual std::string listSeparator() const = 0;
    virtual data::Configuration& configuration() = 0;

    // Who steers the rotator: the window takes it, steers it and binds its button to it.
    virtual rotator::Steering& steering() = 0;
    virtual std::string antennaStatus() const = 0; // " [NO Ant]" or the interface's line

    virtual void hfWindowClosed() = 0; // the menu item is unchecked
};

} // namespace orv::ui
