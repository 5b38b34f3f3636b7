#pragma once
// The great-circle beam heading and distance from the station to a place, as the HF
// beam window gives them: the spherical-triangle formula with one arc-minute counted
// as one nautical mile (1.852 km), and the long path as the opposite heading.

namespace orv {

struct BeamHeading {
    long double azimuthDeg = 0; // short-path heading, 0..360, north 0, east 90
    long double distanceKm = 0; // short-path great-circle distance
};

// Heading and distance from the station to the place; latitudes north positive,
// longitudes east positive, all in degrees. A place at the station gives 0 and 0.
BeamHeading beamHeading(long double stationLatDeg, long double stationLonEastDeg, long double placeLatDeg,
                        long double placeLonEastDeg);

// The whole-degree heading the rotator is commanded to: rounded half to even, 360
// counted as north (0).
int commandedHeading(long double azimuthDeg);

// The long-path heading of a whole-degree heading 0..359: the opposite direction.
int longPathHeading(int headingDeg);

} // namespace orv
