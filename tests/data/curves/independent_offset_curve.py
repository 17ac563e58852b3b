#!/usr/bin/python3
"""Offset staking of a right curve, I = 90 deg, R = 100, o = 10, from the PC
with plates zeroed on the PI: the offset points are put on circles of radius
R -/+ o about the centre in plain plane coordinates (PC at the origin, back
tangent due north, centre at (R, 0)), and the plate reading is the clockwise
angle at the PC from the PI direction (north) to the point."""
import math

def dms(rad):
    neg = rad < 0
    s = round(abs(math.degrees(rad)) * 3600)
    return "%s%d\u00b0%02d'%02d\"" % ("-" if neg else "", s // 3600, s // 60 % 60, s % 60)

R, o = 100.0, 10.0
for phi_deg in (90.0, 45.0, 0.0):          # central angle from the PC
    phi = math.radians(phi_deg)
    for r, name in ((R - o, "inside"), (R + o, "outside")):
        x, y = R - r * math.cos(phi), r * math.sin(phi)
        plate = math.atan2(x, y)              # clockwise from north
        print("phi %4.0f %-7s plate %s chord-from-PC %.3f  point (%.4f, %.4f)" % (
            phi_deg, name, dms(plate), math.hypot(x, y), x, y))
