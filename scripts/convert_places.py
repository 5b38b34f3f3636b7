#!/usr/bin/env python3
"""Turns CSV rows "code,name,latitude,longitude" (signed decimal degrees, north and east
positive) into the HF beam window's place-list lines: code, name, latitude and
longitude with two decimals and their hemisphere letters, separated by TAB.

Usage: convert_places.py < places.csv > resources/LIST.txt
"""
import csv
import sys


def coordinate(value, positive, negative):
    number = float(value)
    return f"{abs(number):.2f}{positive if number >= 0 else negative}"


for code, name, latitude, longitude in csv.reader(sys.stdin):
    print("\t".join([code, name, coordinate(latitude, "N", "S"), coordinate(longitude, "E", "W")]))
