#!/usr/bin/python3
"""Writes the Moon reference table of test_moon.cpp from PyEphem (Debian python3-ephem).

PyEphem's Moon (ELP 2000-82 through libastro) is far more precise than the engine's
lunar theory, so its topocentric azimuth and elevation, without refraction, and its
rises and sets of the Moon's centre over a horizon of 0 degrees judge the engine.
Run: /usr/bin/python3 tests/engine/moon_reference.py > tests/fixtures/moon_reference.txt
"""
import math

import ephem

STATIONS = ["JN18EU", "FN31PR", "QF56OD", "KP20LE", "BL11BH"]
INSTANTS = ["2024/01/15 06:30", "2025/06/21 18:00", "2026/12/13 12:00", "2031/03/02 23:45"]


def locator_centre(locator):
    c = [ord(ch) for ch in locator.upper()]
    lon = 20 * (c[0] - 65) + 2 * (c[2] - 48) + (c[4] - 65) / 12 + 1 / 24 - 180
    lat = 10 * (c[1] - 65) + (c[3] - 48) + (c[5] - 65) / 24 + 1 / 48 - 90
    return lat, lon


def observer(locator, when):
    lat, lon = locator_centre(locator)
    o = ephem.Observer()
    o.lat = str(lat)
    o.lon = str(lon)
    o.elevation = 0
    o.pressure = 0
    o.horizon = "0"
    o.date = when
    return o


def minute_text(date):
    return ephem.Date(date).datetime().strftime("%Y-%m-%d %H:%M:%S")


print("# kind locator instant(UTC) azimuth elevation | rise/set instant(UTC)")
for locator in STATIONS:
    for when in INSTANTS:
        o = observer(locator, when)
        moon = ephem.Moon(o)
        stamp = ephem.Date(when).datetime().strftime("%Y-%m-%d %H:%M")
        print("POS %s %s %.4f %.4f" % (locator, stamp, math.degrees(moon.az), math.degrees(moon.alt)))
        rise = o.next_rising(ephem.Moon(), use_center=True)
        o.date = when
        setting = o.next_setting(ephem.Moon(), use_center=True)
        print("RISE %s %s %s" % (locator, stamp, minute_text(rise)))
        print("SET %s %s %s" % (locator, stamp, minute_text(setting)))
