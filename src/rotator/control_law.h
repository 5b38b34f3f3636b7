#pragma once
// The control law every driver shares: when a new position is due and how a sky
// position becomes the rotator's azimuth and elevation (stop side, offsets, overlap,
// the 360-degree step guard, clamping), and the flip over the zenith.
// Standard C++ only.

#include "engine/pass.h"
#include "rotator_types.h"

#include <optional>
#include <span>

namespace orv::rotator {

// The law's parameters for one interface.
struct LawParams {
    int units = 1;           // 1 degrees, 10 tenths, 100 hundredths
    int minStep = 1;         // in units; 0 sends on every call
    bool southShift = false; // South stop: the azimuth is turned by 180 degrees
    int azOffsetDeg = 0;
    int elOffsetDeg = 0;
    int maxElevationUnits = 179;
    bool overlap = false;
    bool stop360 = false;
};

LawParams lawParams(RotatorInterface rotator, const RotatorConfig& config, const RotatorSettings& settings);

// Either axis moved from the last command by at least minStepDeg.
bool commandDue(const RotatorTarget& target, const RotatorState& state, long double minStepDeg);
// The azimuth to command for the stop side: South turns it by 180 degrees into 0..360.
long double stopSideAzimuth(long double azimuthDeg, bool southShift);
// Azimuth in units after the offset, wrapped into 0..360u, or 360u..450u near the stop
// with overlap.
long long azimuthUnits(long double azimuthDeg, int azOffsetDeg, int units, bool overlap);
// The step would turn the rotator nearly round (more than 350 degrees).
bool stepGuardTrips(long long azimuth, int lastCommandedAz, int units, bool stop360);
// The azimuth box is red while the rotator is in its overlap.
bool azimuthInOverlap(long long azimuth, int units, bool overlap);
// Elevation in units after the offset, clamped to 0..maxUnits.
long long elevationUnits(long double elevationDeg, int elOffsetDeg, int units, int maxUnits);

// Opens the gate: nullopt when no command is due. Otherwise records the target as
// sent and returns the azimuth to command after the stop-side shift.
std::optional<long double> passGate(const RotatorTarget& target, const LawParams& params,
                                    RotatorState& state);

struct AxisCommand {
    bool refused = false;  // the 360-degree guard stopped the command
    long long azimuth = 0; // in units
    long long elevation = 0;
    bool azimuthRed = false;
};

// The values to send for an azimuth that passed the gate; records the commanded azimuth.
AxisCommand commandValues(long double azimuthDeg, long double elevationDeg, const LawParams& params,
                          RotatorState& state);

// The whole law for a link that is always open: nullopt when no command is due.
std::optional<AxisCommand> applyControlLaw(const RotatorTarget& target, const LawParams& params,
                                           RotatorState& state);

// Whole minutes from the listing's AOS to now, when now lies inside the listing
// (listingLines minutes from the AOS); times in days.
std::optional<int> minutesIntoListing(long double nowDays, long double aosDays, int listingLines);

// Whether the pass is to be followed over the zenith: the path ahead crosses the
// rotator's stop. liveAzimuthDeg is the azimuth shown now when the satellite is up;
// minutesIntoListing places the scan on the pass track.
bool decideFlip(std::span<const PassPoint> pass, StopSide stopSide, std::optional<long double> liveAzimuthDeg,
                std::optional<int> minutesIntoListing);

// A sky position in the frame of a rotator tipped over the zenith.
RotatorTarget flipTransform(const RotatorTarget& sky);
// The pre-position at the AOS point of a pass.
RotatorTarget aosTarget(const PassPoint& aos, bool flipMode);

} // namespace orv::rotator
