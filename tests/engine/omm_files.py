#!/usr/bin/env python3
"""OMM element files for the tests, written and checked with python3-sgp4.

  omm_files.py write TLE DIR [RENUMBER...]
      Writes DIR/sets.tle (every set of TLE, repeated names made unique with " #2"...)
      and the same sets as OMM: sets.csv, sets-numbers.json, sets-strings.json, sets.xml,
      sets.kvn, carrying the TLE's own digits as the main element source does (the epoch
      as an ISO instant to the microsecond, the implied decimal points written out).
      RENUMBER gives new catalogue numbers to the first sets, in order: six-digit ones go
      into the TLE in the Alpha-5 form (line checksums recomputed).
  omm_files.py check DIR
      Reads each OMM file with sgp4.omm (JSON and KVN objects through the same
      initialize) and compares the SGP4 positions with the TLE's at several instants;
      prints the largest difference and fails above a millimetre.
  omm_files.py samples
      Prints every field of python3-sgp4's sample_omm.csv and sample_omm.xml as sgp4.omm
      reads them: one line per object.
  omm_files.py exported DIR
      Writes DIR/exported.csv from sgp4.exporter.export_omm of every set of DIR/sets.tle
      (values rounded in their last binary digit, as that exporter writes them).
"""
import csv
import io
import json
import os
import sys
from math import pi

from sgp4 import exporter, omm
from sgp4.api import Satrec, WGS72

FIELDS = ["OBJECT_NAME", "OBJECT_ID", "EPOCH", "MEAN_MOTION", "ECCENTRICITY", "INCLINATION",
          "RA_OF_ASC_NODE", "ARG_OF_PERICENTER", "MEAN_ANOMALY", "EPHEMERIS_TYPE",
          "CLASSIFICATION_TYPE", "NORAD_CAT_ID", "ELEMENT_SET_NO", "REV_AT_EPOCH", "BSTAR",
          "MEAN_MOTION_DOT", "MEAN_MOTION_DDOT"]
NUMERIC = set(FIELDS) - {"OBJECT_NAME", "OBJECT_ID", "EPOCH", "CLASSIFICATION_TYPE"}
ALPHA5 = "ABCDEFGHJKLMNPQRSTUVWXYZ"


def checksum(line):
    return str(sum(int(c) if c.isdigit() else 1 if c == "-" else 0 for c in line[:68]) % 10)


def tle_columns(number):
    if number < 100000:
        return "%05d" % number
    return ALPHA5[number // 10000 - 10] + "%04d" % (number % 10000)


def read_sets(path):
    lines = [l.strip() for l in open(path, encoding="latin-1") if l.strip()]
    seen, sets = {}, []
    for k in range(0, len(lines) - 2, 3):
        name = lines[k]
        seen[name] = seen.get(name, 0) + 1
        if seen[name] > 1:
            cut = name.find(" [") if " [" in name else len(name)
            name = name[:cut] + " #%d" % seen[name] + name[cut:]
        sets.append([name, lines[k + 1], lines[k + 2]])
    return sets


def renumber(entry, number):
    columns = tle_columns(number)
    for i in (1, 2):
        line = entry[i][:2] + columns + entry[i][7:68]
        entry[i] = line + checksum(line)
    return number


def exponent_text(field):
    """' 38550-4' -> '0.38550E-4' (the TLE's implied point written out)."""
    field = field.strip()
    sign = "-" if field.startswith("-") else ""
    field = field.lstrip("+-")
    mantissa, exponent = field[:-2], field[-2:]
    return "%s0.%sE%s%s" % (sign, mantissa, "-" if exponent[0] == "-" else "+", exponent[1])


def fields_of(name, line1, line2, number):
    year2, day = int(line1[18:20]), int(line1[20:23])
    units = int(line1[24:32])  # 1e-8 day
    micro = units * 864  # exactly: 1e-8 day is 864 microseconds
    year = 2000 + year2 if year2 < 57 else 1900 + year2
    from datetime import datetime, timedelta
    epoch = datetime(year, 1, 1) + timedelta(days=day - 1, microseconds=micro)
    designator = line1[9:17].strip()
    launch = int(designator[:2]) if designator[:2].isdigit() else 0
    launch += 2000 if launch < 57 else 1900
    ndot = line1[33:43].strip()
    return {
        "OBJECT_NAME": name,
        "OBJECT_ID": "%d-%s" % (launch, designator[2:]),
        "EPOCH": epoch.strftime("%Y-%m-%dT%H:%M:%S.%f"),
        "MEAN_MOTION": line2[52:63].strip(),
        "ECCENTRICITY": "." + line2[26:33],
        "INCLINATION": line2[8:16].strip(),
        "RA_OF_ASC_NODE": line2[17:25].strip(),
        "ARG_OF_PERICENTER": line2[34:42].strip(),
        "MEAN_ANOMALY": line2[43:51].strip(),
        "EPHEMERIS_TYPE": "0",
        "CLASSIFICATION_TYPE": line1[7],
        "NORAD_CAT_ID": str(number),
        "ELEMENT_SET_NO": line1[64:68].strip() or "0",
        "REV_AT_EPOCH": line2[63:68].strip() or "0",
        "BSTAR": exponent_text(line1[53:61]),
        "MEAN_MOTION_DOT": ndot,
        "MEAN_MOTION_DDOT": exponent_text(line1[44:52]),
    }


def json_number(text):
    """The same digits as a valid JSON number: one digit before the point, no other leading zero."""
    sign = "-" if text.startswith("-") else ""
    text = text.lstrip("+-").lstrip("0")
    if text == "" or text[0] in ".eE":
        text = "0" + text
    return sign + text


def write(source, folder, numbers):
    sets = read_sets(source)
    objects = []
    for k, (name, line1, line2) in enumerate(sets):
        number = renumber(sets[k], numbers[k]) if k < len(numbers) else int(line1[2:7])
        objects.append(fields_of(name, sets[k][1], sets[k][2], number))
    with open(os.path.join(folder, "sets.tle"), "w", encoding="latin-1", newline="\r\n") as out:
        for name, line1, line2 in sets:
            out.write("%s\n%s\n%s\n" % (name, line1, line2))
    with open(os.path.join(folder, "sets.csv"), "w", encoding="latin-1", newline="") as out:
        writer = csv.DictWriter(out, fieldnames=FIELDS, lineterminator="\r\n")
        writer.writeheader()
        writer.writerows(objects)
    with open(os.path.join(folder, "sets-strings.json"), "w", encoding="latin-1") as out:
        json.dump(objects, out, indent=1, ensure_ascii=False)
    numbers_text = []
    for o in objects:
        members = ['"%s":%s' % (k, json_number(v) if k in NUMERIC else json.dumps(v, ensure_ascii=False))
                   for k, v in o.items()]
        numbers_text.append("{" + ",".join(members) + "}")
    with open(os.path.join(folder, "sets-numbers.json"), "w", encoding="latin-1") as out:
        out.write("[" + ",\n".join(numbers_text) + "]\n")
    with open(os.path.join(folder, "sets.xml"), "w", encoding="latin-1") as out:
        out.write('<?xml version="1.0" encoding="ISO-8859-1"?>\n<ndm>\n')
        for o in objects:
            def tags(keys):
                return "".join("<%s>%s</%s>" % (k, escape(o[k]), k) for k in keys)
            out.write('<omm id="CCSDS_OMM_VERS" version="2.0"><header><CREATION_DATE/><ORIGINATOR/></header>'
                      "<body><segment><metadata>%s<CENTER_NAME>EARTH</CENTER_NAME><REF_FRAME>TEME</REF_FRAME>"
                      "<TIME_SYSTEM>UTC</TIME_SYSTEM><MEAN_ELEMENT_THEORY>SGP4</MEAN_ELEMENT_THEORY></metadata>"
                      "<data><meanElements>%s</meanElements><tleParameters>%s</tleParameters></data>"
                      "</segment></body></omm>\n"
                      % (tags(FIELDS[:2]), tags(FIELDS[2:9]), tags(FIELDS[9:])))
        out.write("</ndm>\n")
    units = {"MEAN_MOTION": "[rev/day]", "INCLINATION": "[deg]", "RA_OF_ASC_NODE": "[deg]",
             "ARG_OF_PERICENTER": "[deg]", "MEAN_ANOMALY": "[deg]"}
    with open(os.path.join(folder, "sets.kvn"), "w", encoding="latin-1", newline="\r\n") as out:
        for o in objects:
            out.write("CCSDS_OMM_VERS = 2.0\nCOMMENT written for a test\nCREATION_DATE = 2026-12-13T00:00:00\n"
                      "ORIGINATOR = TEST\n")
            for k in FIELDS:
                out.write("%-18s = %s%s\n" % (k, o[k], (" " + units[k]) if k in units else ""))


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def kvn_objects(path):
    objects, current = [], None
    for line in open(path, encoding="latin-1"):
        if "=" not in line or line.startswith("COMMENT"):
            continue
        key, value = (part.strip() for part in line.split("=", 1))
        if key == "CCSDS_OMM_VERS":
            current = {}
            objects.append(current)
        current[key] = value.split(" [")[0]
    return objects


def as_text(fields):
    return {k: str(v) for k, v in fields.items()}


def satrec_of(fields):
    sat = Satrec()
    omm.initialize(sat, as_text(fields))
    return sat


def check(folder):
    tles = read_sets(os.path.join(folder, "sets.tle"))
    reference = [Satrec.twoline2rv(l1, l2, WGS72) for _, l1, l2 in tles]
    files = {
        "sets.csv": lambda f: list(omm.parse_csv(f)),
        "sets.xml": lambda f: list(omm.parse_xml(f)),
        "sets-numbers.json": json.load,
        "sets-strings.json": json.load,
    }
    worst = 0.0
    for name, parse in list(files.items()) + [("sets.kvn", None)]:
        path = os.path.join(folder, name)
        objects = kvn_objects(path) if parse is None else parse(open(path, encoding="latin-1"))
        if len(objects) != len(reference):
            print("%s: %d objects for %d sets" % (name, len(objects), len(reference)))
            return 1
        for fields, tle in zip(objects, reference):
            sat = satrec_of(fields)
            for minutes in (0.0, 90.0, 1440.0):
                e1, r1, _ = tle.sgp4_tsince(minutes)
                e2, r2, _ = sat.sgp4_tsince(minutes)
                if e1 or e2:
                    if e1 != e2:
                        print("%s: %s gives error %d, the TLE %d" % (name, fields["OBJECT_NAME"], e2, e1))
                        return 1
                    continue
                difference = max(abs(a - b) for a, b in zip(r1, r2))
                worst = max(worst, difference)
                if difference > 1e-6:
                    print("%s: %s differs by %.3g km" % (name, fields["OBJECT_NAME"], difference))
                    return 1
    print("largest difference %.3g km" % worst)
    return 0


def samples():
    folder = os.path.dirname(omm.__file__)
    objects = list(omm.parse_csv(open(os.path.join(folder, "sample_omm.csv"))))
    objects += list(omm.parse_xml(os.path.join(folder, "sample_omm.xml")))
    for fields in objects:
        sat = satrec_of(fields)
        print(sat.satnum, "%.17g" % (sat.jdsatepoch + sat.jdsatepochF), "%.17g" % sat.no_kozai,
              "%.17g" % sat.ecco, "%.17g" % sat.inclo, "%.17g" % sat.nodeo, "%.17g" % sat.argpo,
              "%.17g" % sat.mo, "%.17g" % sat.bstar, "%.17g" % sat.ndot, "%.17g" % sat.nddot,
              sat.elnum, sat.revnum, sat.intldesg, fields["OBJECT_NAME"].replace(" ", "_"))


def exported(folder):
    tles = read_sets(os.path.join(folder, "sets.tle"))
    with open(os.path.join(folder, "exported.csv"), "w", newline="") as out:
        writer = None
        for name, line1, line2 in tles:
            fields = exporter.export_omm(Satrec.twoline2rv(line1, line2, WGS72), name)
            if writer is None:
                writer = csv.DictWriter(out, fieldnames=list(fields), lineterminator="\n")
                writer.writeheader()
            writer.writerow(fields)


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "write":
        write(sys.argv[2], sys.argv[3], [int(n) for n in sys.argv[4:]])
    elif command == "check":
        sys.exit(check(sys.argv[2]))
    elif command == "samples":
        samples()
    elif command == "exported":
        exported(sys.argv[2])
