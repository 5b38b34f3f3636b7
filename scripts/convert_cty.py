#!/usr/bin/env python3
"""Converts cty.dat (AD1C's country file, Debian package hamradio-files) into the
DXCC list of the DX window: one line per entity, in prefix order, five fields
separated by a tab:

    prefix <TAB> entity (Continent) <TAB> latitude N/S <TAB> longitude E/W <TAB> UTC offset

Latitude and longitude carry a decimal comma and their hemisphere letter. cty.dat
gives longitudes positive to the WEST and the UTC offset with its sign inverted
(Malta reads -1.0 for UTC+1); both are turned round here.

Usage: convert_cty.py [/usr/share/hamradio-files/cty.dat] > resources/dxcc.txt
"""
import sys


def degrees(value, positive, negative):
    letter = positive if value >= 0 else negative
    return f"{abs(value):.2f}".replace(".", ",") + letter


def utc_offset(hours):
    sign = "+" if hours >= 0 else "-"
    whole, minutes = divmod(round(abs(hours) * 60), 60)
    return f"UTC{sign}{whole}" + (f":{minutes:02d}" if minutes else "")


def entities(text):
    # An entity's header line has eight fields ending with ":"; its alias lines start with blanks.
    for line in text.splitlines():
        if not line or line[0].isspace():
            continue
        fields = [f.strip() for f in line.split(":")]
        name, _cq, _itu, continent, lat, lon_west, offset_inverted, prefix = fields[:8]
        # A leading "*" marks an entity of the WAE list only; its place is still a real one.
        prefix = prefix.lstrip("*")
        yield prefix, [
            prefix,
            f"{name} ({continent.capitalize()})",
            degrees(float(lat), "N", "S"),
            degrees(-float(lon_west), "E", "W"),
            utc_offset(-float(offset_inverted)),
        ]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/hamradio-files/cty.dat"
    with open(path, encoding="latin-1") as f:
        rows = sorted(entities(f.read()))
    for _prefix, fields in rows:
        sys.stdout.write("\t".join(fields) + "\n")


if __name__ == "__main__":
    main()
