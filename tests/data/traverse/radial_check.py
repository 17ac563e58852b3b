#!/usr/bin/python3
"""Independent evaluation of the radial reduction for radial.dat (metres, with
elevations and the curvature and refraction correction): writes the expected
report and points file. Run: /usr/bin/python3 radial_check.py"""
import math

station = ("STA1", 5000.0, 5000.0, 350.0, 100.0, 1.60)
points = [  # name, slope distance, angle (deg), V/Z reading (deg), hr, description
    ("P1", 250.00, 100.0, 88.0, 2.00, "fence corner"),
    ("P2", 100.00, 20.0, 90.0, 1.60, "through north"),
    ("P3", 1000.00, 45.5, 270.0, 1.60, "level second face"),
    ("P4", 150.25, 200 + 15 / 60 + 30 / 3600, 5.0, 1.50, "top of bank"),
    ("P5", 80.00, 359 + 59 / 60 + 59 / 3600, -3.5, 1.80, ""),
]

def vertical(a):
    if 45 < abs(a) < 135:
        return 90 - a
    if 225 < abs(a) < 315:
        return a - 270
    return a

def centred(t):
    return " " * ((80 - len(t)) // 2) + t

def grouped(v, w, d):
    return f"{v:,.{d}f}".rjust(w)

name, xs, ys, az, elev, hi = station
rep = [centred("Radial Survey Reductions"), "", centred("Lot 7 topography, north boundary"), "",
       "", centred("Setup information:"), centred("~" * 18), centred("Station: STA1"),
       centred("X: 5,000.00"), centred("Y: 5,000.00"),
       centred("Backsight Azimuth: 350\xb000'00\""), centred("Elevation: 100.00"),
       centred("Instrument height: 1.60"), "",
       "Point".rjust(10) + "X".rjust(10) + "Y".rjust(13) + "Z".rjust(10) + "Description".rjust(16),
       "=" * 65]
pts = []
for n, s, ang, zr, hr, desc in points:
    v = math.radians(vertical(zr))
    h = s * math.cos(v)
    a = math.radians(az + ang)
    x, y = xs + h * math.sin(a), ys + h * math.cos(a)
    z = elev + hi - hr + s * math.sin(v) + 0.0675 * (s / 1000) ** 2
    print(f"{n}: X {x:.4f} Y {y:.4f} Z {z:.4f}")
    rep.append(n.rjust(10) + grouped(x, 13, 1) + grouped(y, 13, 1) + grouped(z, 10, 1) + "  " + desc)
    pts.append(n.rjust(10) + f"{x:13.1f}{y:13.1f}{z:10.1f}")

open("radial.OUT.expected", "wb").write(("\r\n".join(rep) + "\r\n").encode("cp1252"))
open("radial.PTS.expected", "wb").write(("\r\n".join(pts) + "\r\n").encode("cp1252"))
