#include "control_law.h"

#include "engine/numeric.h"
#include "rotator_interfaces.h"

#include <cmath>
#include <cstdlib>

namespace orv::rotator {

LawParams lawParams(RotatorInterface rotator, const RotatorConfig& config, const RotatorSettings& settings) {
    const InterfaceDescriptor& descriptor = descriptorOf(rotator);
    LawParams params;
    params.units = descriptor.units;
    params.minStep = config.minStep;
    params.southShift = descriptor.southShift && config.stopSide == StopSide::South;
    if (descriptor.link != LinkKind::Parallel) {
        params.azOffsetDeg = config.azOffsetDeg;
        params.elOffsetDeg = config.elOffsetDeg;
    }
    params.maxElevationUnits = descriptor.maxElevationUnits;
    params.overlap = settings.overlapEnabled;
    params.stop360 = settings.stop360;
    return params;
}

bool commandDue(const RotatorTarget& target, const RotatorState& state, long double minStepDeg) {
    return std::fabs(target.azimuthDeg - state.lastSentAzDeg) >= minStepDeg ||
           std::fabs(target.elevationDeg - state.lastSentElDeg) >= minStepDeg;
}

long double stopSideAzimuth(long double azimuthDeg, bool southShift) {
    if (!southShift) return azimuthDeg;
    long double shifted = azimuthDeg - 180;
    if (shifted < 0) shifted += 360;
    return shifted;
}

long long azimuthUnits(long double azimuthDeg, int azOffsetDeg, int units, bool overlap) {
    long long a = roundToInt((azimuthDeg - azOffsetDeg) * units);
    const long long full = 360LL * units;
    if (a < 0) a += full;
    if (a > full - 1 && !overlap) a -= full;
    if (overlap && a >= 0 && a < 90LL * units) a += full;
    return a;
}

bool stepGuardTrips(long long azimuth, int lastCommandedAz, int units, bool stop360) {
    if (!stop360 || lastCommandedAz == noCommand) return false;
    const long long step = azimuth - static_cast<long long>(lastCommandedAz) * units;
    return step > 350LL * units || step < -350LL * units;
}

bool azimuthInOverlap(long long azimuth, int units, bool overlap) {
    return overlap && azimuth > 360LL * units - 1 && azimuth < 450LL * units;
}

long long elevationUnits(long double elevationDeg, int elOffsetDeg, int units, int maxUnits) {
    const long long e = roundToInt((elevationDeg - elOffsetDeg) * units);
    if (e < 0) return 0;
    return e > maxUnits ? maxUnits : e;
}

std::optional<long double> passGate(const RotatorTarget& target, const LawParams& params,
                                    RotatorState& state) {
    state.lastTargetAzDeg = target.azimuthDeg;
    if (!commandDue(target, state, static_cast<long double>(params.minStep) / params.units))
        return std::nullopt;
    state.lastSentAzDeg = target.azimuthDeg;
    state.lastSentElDeg = target.elevationDeg;
    state.southShiftApplied = params.southShift;
    return stopSideAzimuth(target.azimuthDeg, params.southShift);
}

AxisCommand commandValues(long double azimuthDeg, long double elevationDeg, const LawParams& params,
                          RotatorState& state) {
    AxisCommand command;
    command.azimuth = azimuthUnits(azimuthDeg, params.azOffsetDeg, params.units, params.overlap);
    if (stepGuardTrips(command.azimuth, state.lastCommandedAz, params.units, params.stop360)) {
        command.refused = true;
        return command;
    }
    // M2-ORION and EGIS remember whole degrees, so the guard compares in degrees.
    state.lastCommandedAz = static_cast<int>(
        params.units == 1 ? command.azimuth
                          : roundToInt(static_cast<long double>(command.azimuth) / params.units));
    command.azimuthRed = azimuthInOverlap(command.azimuth, params.units, params.overlap);
    command.elevation =
        elevationUnits(elevationDeg, params.elOffsetDeg, params.units, params.maxElevationUnits);
    return command;
}

std::optional<AxisCommand> applyControlLaw(const RotatorTarget& target, const LawParams& params,
                                           RotatorState& state) {
    const auto azimuth = passGate(target, params, state);
    if (!azimuth) return std::nullopt;
    return commandValues(*azimuth, target.elevationDeg, params, state);
}

std::optional<int> minutesIntoListing(long double nowDays, long double aosDays, int listingLines) {
    if (nowDays < aosDays || nowDays > aosDays + static_cast<long double>(listingLines) / 1440)
        return std::nullopt;
    return static_cast<int>(Int((nowDays - aosDays) * 1440));
}

namespace {

bool crossesStop(StopSide side, long long q, long long z) {
    if (side == StopSide::South)
        return (q > 90 && q < 180 && z >= 180 && z < 270) || (q > 180 && q < 270 && z > 90 && z <= 180);
    return (q > 270 && z < 90) || (q < 90 && z > 270);
}

} // namespace

bool decideFlip(std::span<const PassPoint> pass, StopSide stopSide, std::optional<long double> liveAzimuthDeg,
                std::optional<int> minutesIntoListing) {
    if (pass.empty()) return false;
    long long q = pass[0].azimuthDeg;
    std::size_t k = 2; // 1-based index of the first point compared
    if (liveAzimuthDeg) {
        q = roundToInt(*liveAzimuthDeg);
        if (minutesIntoListing && *minutesIntoListing >= 0)
            k = static_cast<std::size_t>(*minutesIntoListing) + 2;
    }
    const std::size_t last = std::min(pass.size(), maxPassPoints);
    for (; k <= last; ++k) {
        const long long z = pass[k - 1].azimuthDeg;
        if (crossesStop(stopSide, q, z)) return true;
        q = z;
    }
    return false;
}

RotatorTarget flipTransform(const RotatorTarget& sky) {
    RotatorTarget flipped{sky.azimuthDeg + 180, 180 - sky.elevationDeg};
    if (flipped.azimuthDeg > 360) flipped.azimuthDeg -= 360;
    return flipped;
}

RotatorTarget aosTarget(const PassPoint& aos, bool flipMode) {
    if (!flipMode)
        return {static_cast<long double>(aos.azimuthDeg), static_cast<long double>(aos.elevationDeg)};
    return {static_cast<long double>((aos.azimuthDeg + 180) % 360),
            static_cast<long double>(180 - aos.elevationDeg)};
}

} // namespace orv::rotator
