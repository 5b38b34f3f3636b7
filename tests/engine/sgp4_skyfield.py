#!/usr/bin/python3
"""Look angles and pass events by Debian's python3-skyfield, for the comparison of the
program's SGP4 mode with an SGP4 tracker no one here wrote.

Usage: sgp4_skyfield.py YEAR MONTH DAY HOUR MINUTE HOURS FILE NAME [FILE NAME ...]
For each satellite (the set under NAME in FILE) and each station below, prints
  "look <satellite> <station> <minute> <elevation> <azimuth> <range km>"
for every whole minute from the start through HOURS hours,
  "sub <satellite> <minute> <latitude> <east longitude>"
for the geodetic sub-satellite point every tenth minute, and
  "event <satellite> <station> <threshold> <kind> <seconds after the start>"
for skyfield's find_events over the same hours, at 0 degrees (threshold 0) and at the
station's minimum elevation (threshold 1); kind 0 rises, 1 culminates, 2 sets.

The stations are WGS-84 geodetic points (wgs84.latlon). The sidereal time is taken at UT1 =
UTC, as SGP4 trackers take it: the timescale is skyfield's built-in one (its leap seconds,
nothing downloaded) with Delta T fixed at TT - UTC.
"""
import sys

from skyfield.api import EarthSatellite, load, wgs84

# Latitude (north), longitude (east), height above the ellipsoid (m), minimum elevation.
STATIONS = [
    (48.854, 2.208, 35.0, 5.0),  # Paris
    (-33.85, 151.21, 0.0, 10.0),  # Sydney
    (0.0, -78.5, 0.0, 0.0),  # the equator
    (78.23, 15.6, 0.0, 3.0),  # Svalbard
    (-77.85, 166.67, 0.0, 0.0),  # McMurdo
    (19.82, -155.47, 3000.0, 2.0),  # Mauna Kea, 3000 m
]
TT_MINUS_TAI = 32.184


def elements(path, name):
    with open(path, encoding="latin-1") as f:
        lines = [line.rstrip("\r\n") for line in f]
    for i in range(len(lines) - 2):
        if lines[i].strip() == name:
            return lines[i + 1], lines[i + 2]
    raise SystemExit("no %s in %s" % (name, path))


def main():
    year, month, day, hour, minute, hours = map(int, sys.argv[1:7])
    pairs = sys.argv[7:]
    leap = load.timescale(builtin=True).utc(year, month, day, hour, minute)._leap_seconds()
    ts = load.timescale(builtin=True, delta_t=TT_MINUS_TAI + float(leap))
    minutes = list(range(hours * 60 + 1))
    times = ts.utc(year, month, day, hour, [minute + m for m in minutes])
    t0, t1 = times[0], times[-1]
    out = []
    for s in range(0, len(pairs), 2):
        line1, line2 = elements(pairs[s], pairs[s + 1])
        satellite = EarthSatellite(line1, line2, pairs[s + 1], ts)
        below = wgs84.geographic_position_of(satellite.at(times[::10]))
        for m, lat, lon in zip(minutes[::10], below.latitude.degrees, below.longitude.degrees):
            out.append("sub %d %d %.12g %.12g" % (s // 2, m, lat, lon))
        for n, (lat, lon, height, min_elevation) in enumerate(STATIONS):
            place = wgs84.latlon(lat, lon, elevation_m=height)
            elevation, azimuth, distance = (satellite - place).at(times).altaz()
            for m, el, az, km in zip(minutes, elevation.degrees, azimuth.degrees, distance.km):
                out.append("look %d %d %d %.12g %.12g %.12g" % (s // 2, n, m, el, az, km))
            for threshold, degrees in enumerate((0.0, min_elevation)):
                when, kinds = satellite.find_events(place, t0, t1, altitude_degrees=degrees)
                for t, kind in zip(when, kinds):
                    seconds = (t.tt - t0.tt) * 86400.0
                    out.append("event %d %d %d %d %.6f" % (s // 2, n, threshold, kind, seconds))
    print("\n".join(out))


main()
