#!/usr/bin/python3
"""Independent evaluation of the forward computations of
examples/forward-courses.txt from (1000, 1000) with back azimuth 0: writes the
expected output file (each block followed by a line end).
Run: /usr/bin/python3 forward_check.py"""
import math

def dms(deg):
    deg = deg % 360
    tenths = round(deg * 36000)
    d, rest = divmod(tenths, 36000)
    m, s = divmod(rest, 600)
    return f"{d}\xb0{m:02d}'{s / 10:04.1f}\""

def n(v):
    return f"{v:,.3f}"

x, y, back = 1000.0, 1000.0, 0.0
courses = [(100.0, 90.0, None, True), (50.0, 270.0, None, True), (75.25, 0.0, 45.5, False)]
out = []
for k, (d, angle, azimuth, traverse) in enumerate(courses, 1):
    a = azimuth if azimuth is not None else back + angle
    x2 = x + d * math.sin(math.radians(a))
    y2 = y + d * math.cos(math.radians(a))
    out += [f"     Course {k} Data", f"            Distance: {n(d)}",
            f"               Angle: {dms(angle)}", f"             Azimuth: {dms(a)}", "",
            f"     Occupied station coordinates: ({n(x)},{n(y)})",
            f"      Sighted station coordinates: ({n(x2)},{n(y2)})", "", ""]
    if traverse:
        x, y, back = x2, y2, (a + 180) % 360
open("forward.out.expected", "wb").write(("\r\n".join(out) + "\r\n").encode("cp1252"))
