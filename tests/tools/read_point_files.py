#!/usr/bin/env python3
"""Reads point exchange files with Python's own csv and xml.etree modules, as
an independent check of the files the program writes.

usage: read_point_files.py FILE...
  FILE.csv  PNEZD: point,northing,easting,elevation,description (UTF-8)
  FILE.xml  LandXML 1.2: every CgPoint, its text "northing easting [elevation]"

Prints one line a point, fields separated by tabs:
  name  northing  easting  elevation (or "-")  description
with the numbers exactly as the file wrote them. Exits 1 on a file that does
not parse or does not have the expected shape.
"""
import csv
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.landxml.org/schema/LandXML-1.2}"


def csv_points(path):
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.reader(f):
            if len(row) != 5:
                raise ValueError("a PNEZD row of %d fields" % len(row))
            name, n, e, z, d = row
            float(n), float(e)
            if z:
                float(z)
            yield name, n, e, z or "-", d


def xml_points(path):
    root = ET.parse(path).getroot()
    if root.tag != NS + "LandXML" or root.get("version") != "1.2":
        raise ValueError("not a LandXML 1.2 document")
    if root.find(NS + "Units") is None:
        raise ValueError("no Units")
    for point in root.iter(NS + "CgPoint"):
        values = point.text.split()
        if len(values) not in (2, 3):
            raise ValueError("a CgPoint of %d numbers" % len(values))
        for v in values:
            float(v)
        z = values[2] if len(values) == 3 else "-"
        yield point.get("name"), values[0], values[1], z, point.get("desc", "")


def main():
    out = sys.stdout.buffer
    for path in sys.argv[1:]:
        reader = csv_points if path.lower().endswith(".csv") else xml_points
        try:
            for fields in reader(path):
                out.write(("\t".join(fields) + "\n").encode("utf-8"))
        except (ValueError, ET.ParseError, csv.Error, UnicodeDecodeError) as e:
            sys.stderr.write("%s: %s\n" % (path, e))
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
