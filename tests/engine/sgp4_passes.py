#!/usr/bin/python3
"""Passes of every satellite of an element file by Debian's python3-sgp4, stepped one
minute at a time the way the program's pass search steps: from two minutes before the
start, 2880 instants, the first two only priming, AOS at the first minute at or above the
minimum elevation, LOS at the last one of that unbroken run.

Usage: sgp4_passes.py ELEMENT_FILE YEAR MONTH DAY HOUR MINUTE
Prints one line per satellite and station: "<catalogue> <station> <aos> <los>" with the
minute indexes of AOS and LOS (-1 -1 without a pass), or "<catalogue> <station> error <code>".
"""
import math
import sys

from sgp4.api import WGS72, Satrec, jday
from sgp4.propagation import gstime

# Latitude (north), longitude (east), minimum elevation.
STATIONS = [(48.854, 2.208, 0.0), (-33.87, 151.21, 5.0), (78.23, 15.6, 0.0)]
EARTH_RADIUS_KM = 6378.137
FLATTENING = 1 / 298.257223563
MINUTES = 2880
PRIMING = 2


def observer(lat_deg, lon_east_deg):
    """A geodetic point on the WGS-84 ellipsoid, its normal as up."""
    lat, lon = math.radians(lat_deg), math.radians(lon_east_deg)
    e2 = FLATTENING * (2 - FLATTENING)
    n = EARTH_RADIUS_KM / math.sqrt(1 - e2 * math.sin(lat) ** 2)
    place = (n * math.cos(lat) * math.cos(lon), n * math.cos(lat) * math.sin(lon), n * (1 - e2) * math.sin(lat))
    up = (math.cos(lat) * math.cos(lon), math.cos(lat) * math.sin(lon), math.sin(lat))
    north = (-math.sin(lat) * math.cos(lon), -math.sin(lat) * math.sin(lon), math.cos(lat))
    east = (-math.sin(lon), math.cos(lon), 0.0)
    return place, up, north, east


def elevation(position, place):
    station, up, north, east = place
    d = [position[i] - station[i] for i in range(3)]
    u, n, e = (sum(d[i] * axis[i] for i in range(3)) for axis in (up, north, east))
    return math.degrees(math.atan2(u, math.sqrt(n * n + e * e)))


def search(satellite, jd, fraction, place, min_elevation):
    aos = los = -1
    for k in range(MINUTES):
        instant = fraction + k / 1440.0
        error, r, _ = satellite.sgp4(jd, instant)
        if error:
            return "error %d" % error
        theta = gstime(jd + instant)
        c, s = math.cos(theta), math.sin(theta)
        fixed = (c * r[0] + s * r[1], -s * r[0] + c * r[1], r[2])
        visible = not elevation(fixed, place) < min_elevation
        if not visible or k < PRIMING:
            if aos >= 0:
                break
        else:
            if aos < 0:
                aos = k
            los = k
    return "%d %d" % (aos, los)


def main():
    path, year, month, day, hour, minute = sys.argv[1], *map(int, sys.argv[2:7])
    jd, fraction = jday(year, month, day, hour, minute - PRIMING, 0)
    with open(path, encoding="latin-1") as f:
        lines = [line.rstrip("\r\n") for line in f]
    for i in range(0, len(lines) - 2, 3):
        line1, line2 = lines[i + 1], lines[i + 2]
        satellite = Satrec.twoline2rv(line1, line2, WGS72)
        for n, (lat, lon, min_elevation) in enumerate(STATIONS):
            result = search(satellite, jd, fraction, observer(lat, lon), min_elevation)
            print(line1[2:7], n, result)


main()
