/*
 * Decides which of four sources drives the rotator and keeps only one of them on at a time.
 * Satellite ownership is read from the framework's tracking flag, while the Sun, the Moon and the
 * HF heading are held in owner_. take and satelliteTookOver first release every other source
 * through switchOffExcept, and each change of ownership is reported through that source's bound
 * callback. steer passes a position on to the framework only for the non-satellite source that
 * currently owns the rotator.
 */
#include "steering.h"

namespace orv::rotator {

namespace {

// The order in which switchOffExcept releases sources: Satellite first, then Sun, Moon and Hf.
constexpr std::array<SteeringSource, 4> allSources{SteeringSource::Satellite, SteeringSource::Sun,
                                                   SteeringSource::Moon, SteeringSource::Hf};

} // namespace

Steering::Steering(RotatorFramework& rotator) : rotator_(rotator) {}

std::optional<SteeringSource> Steering::owner() const {
    // Tracking wins over owner_, because satellite ownership is never stored in owner_.
    if (rotator_.state.trackingOn) return SteeringSource::Satellite;
    return owner_;
}

bool Steering::steers(SteeringSource source) const {
    if (source == SteeringSource::Satellite) return rotator_.state.trackingOn;
    return owner_ == source;
}

bool Steering::available() const {
    return rotator_.settings.selected().has_value();
}

void Steering::bind(SteeringSource source, std::function<void(bool)> changed) {
    // The enum values 0..3 index the four-entry array; binding the same source again replaces its
    // earlier callback.
    bindings_[static_cast<std::size_t>(source)] = std::move(changed);
}

void Steering::take(SteeringSource source) {
    // The satellite is claimed only when the framework starts tracking, which then calls
    // satelliteTookOver.
    if (source == SteeringSource::Satellite) return;
    // This must come before owner_ is set: if owner_ were set first, the previous owner would no
    // longer count as steering, and it would get neither its stop nor its false notification.
    switchOffExcept(source);
    owner_ = source;
    rotator_.state.resetLast();
    tell(source, true);
}

void Steering::satelliteTookOver() {
    switchOffExcept(SteeringSource::Satellite);
    tell(SteeringSource::Satellite, true);
}

void Steering::steer(SteeringSource source, long double azimuthDeg, long double elevationDeg) {
    // Positions from a source that has lost the rotator are dropped silently.
    if (source == SteeringSource::Satellite || owner_ != source) return;
    rotator_.target = {azimuthDeg, elevationDeg};
    rotator_.driveRotator();
}

void Steering::release(SteeringSource source) {
    if (!steers(source)) return;
    if (source == SteeringSource::Satellite) {
        rotator_.stopSatelliteTracking();
    } else {
        owner_.reset();
        rotator_.stopSteering();
    }
    tell(source, false);
}

// Example: a Sun STOP while the Moon steers finds steers(Sun) false and owner() set to Moon, so
// nothing is sent.
void Steering::stop(SteeringSource source) {
    if (steers(source))
        release(source);
    else if (!owner())
        rotator_.stopSteering();
}

void Steering::leave(SteeringSource source) {
    // Unlike release, this never calls stopSteering, so the antenna stays where it is.
    if (source == SteeringSource::Satellite || owner_ != source) return;
    owner_.reset();
    tell(source, false);
}

void Steering::park() {
    // A nullopt keeper matches no source, so all four are released, satellite tracking included.
    switchOffExcept(std::nullopt);
    rotator_.parkAntennas();
}

void Steering::switchOffExcept(std::optional<SteeringSource> keeper) {
    for (SteeringSource source : allSources)
        if (source != keeper) release(source);
}

void Steering::tell(SteeringSource source, bool steering) const {
    const auto& changed = bindings_[static_cast<std::size_t>(source)];
    // A source with no bound callback is skipped.
    if (changed) changed(steering);
}

} // namespace orv::rotator
