#pragma once
// Who steers the one rotator now. Four sources may: satellite tracking, the Sun, the Moon and
// the HF beam heading. A source that takes the rotator switches the others off, in that
// order; every source stops, forgets its last position and parks the same way here, and the
// windows bind their buttons to what this object tells them.

#include "rotator_framework.h"

#include <array>
#include <functional>
#include <optional>

namespace orv::rotator {

enum class SteeringSource { Satellite = 0, Sun = 1, Moon = 2, Hf = 3 };

class Steering {
public:
    explicit Steering(RotatorFramework& rotator);

    // The source that steers now, if any. Satellite tracking is the framework's own state.
    std::optional<SteeringSource> owner() const;
    bool steers(SteeringSource source) const;
    // An interface is selected: a source may take the rotator.
    bool available() const;

    // Told with true when source takes the rotator and with false whenever it stops steering
    // (it let go, another source took over, the park); its window shows it.
    void bind(SteeringSource source, std::function<void(bool steering)> changed);

    // The Sun, the Moon or the HF heading takes the rotator: the other sources are switched
    // off and the last position forgotten, so that the first position goes out even where
    // the antenna already points.
    void take(SteeringSource source);
    // Satellite tracking has started in the framework: the other sources are switched off.
    void satelliteTookOver();
    // The source's position of this second, sent only while the source steers.
    void steer(SteeringSource source, long double azimuthDeg, long double elevationDeg);
    // The source stops steering: the stop sequences, the links closed, the last position
    // forgotten. Nothing happens when it does not steer.
    void release(SteeringSource source);
    // A window's STOP: its source lets go; with no source steering, the open links still get
    // their stop sequences, for a position sent before the window closed may still be
    // turning the antenna. Another source that steers is left alone.
    void stop(SteeringSource source);
    // The source's window closes: it stops steering and the antenna keeps its position, with
    // no stop sent.
    void leave(SteeringSource source);
    // Every source switched off, then the antennas to their parking position: a source left
    // on would turn the antennas away again at its next second.
    void park();

private:
    void switchOffExcept(std::optional<SteeringSource> keeper);
    void tell(SteeringSource source, bool steering) const;

    RotatorFramework& rotator_;
    std::optional<SteeringSource> owner_; // the Sun, the Moon or the HF heading
    std::array<std::function<void(bool)>, 4> bindings_;
};

} // namespace orv::rotator
