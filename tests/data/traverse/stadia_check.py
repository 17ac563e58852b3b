#!/usr/bin/python3
"""Independent evaluation of the stadia reduction for stadia.dat (three-wire,
K = 100, C = 1, maximum discrepancy 0.02): writes the expected report and
points file. Run: /usr/bin/python3 stadia_check.py"""
import math

K, C, MAXD = 100.0, 1.0, 0.02
name, x0, y0, az, elev, hi = "STN", 2000.0, 3000.0, 350.0, 250.0, 1.55
shots = [  # name, u, m, l, h (deg), V/Z reading (deg), description
    ("T1", 1.623, 1.000, 0.377, 30.0, 92.25, "creek bank"),
    ("T2", 2.345, 1.900, 1.455, 100.5, 87 + 45 / 60 + 30 / 3600, ""),
    ("T3", 1.52, 1.02, 0.45, 200.0, 90.0, "bad wire"),
    ("T4", 3.210, 2.500, 1.790, 5.0, -(2 + 10 / 60), "fence post"),
]

def vertical(a):
    if 45 < abs(a) < 135:
        return 90 - a
    if 225 < abs(a) < 315:
        return a - 270
    return a

def centred(t, w=80):
    return " " * ((w - len(t)) // 2) + t

def g(v, w, d):
    return f"{v:,.{d}f}".rjust(w)

rep = [centred("Stadia Reduction"), centred("~" * 16), "", centred("Stadia shots from STN, Hollow Creek"), "",
       "Instrument factor = ".rjust(60) + "100.00", "Stadia constant   = ".rjust(60) + "1.00",
       centred("Setup information", 60), centred("Instrument Station: STN"), centred("X: 2,000.0"),
       centred("Y: 3,000.0"), "", centred("Azimuth of backsight: 350\xb000'00\""),
       centred("Elev+hi: 251.6"), "", centred("~" * 30), "", "",
       "    Id".rjust(10) + "X".rjust(13) + "Y".rjust(13) + "Elev".rjust(8) + "Hor. Dist.".rjust(14) + "  Description",
       "=" * 75]
pts = [f"STN {x0:15.1f} {y0:15.1f} {elev:15.1f}"]
mins = [1e30, 1e30, 1e30]
for n, u, m, l, h, zr, desc in shots:
    s, r, d = abs(u - l), m, abs((u - m) - (m - l))
    a = math.radians(vertical(zr))
    D = K * s * math.cos(a) ** 2 + C * math.cos(a)
    V = K * s * math.sin(a) * math.cos(a) + C * math.sin(a)
    A = math.radians(az + h)
    x, y, z = x0 + D * math.sin(A), y0 + D * math.cos(A), elev + hi + V - r
    print(f"{n}: s {s:.3f} d {d:.3f} D {D:.4f} V {V:.4f} X {x:.4f} Y {y:.4f} Z {z:.4f}")
    if d > MAXD:
        rep.append(f"Wire Readings Errors at {n} Readings: {u:.2f} {m:.2f} {l:.2f}")
    else:
        mins = [min(mins[0], x), min(mins[1], y), min(mins[2], z)]
        pts.append(f"{n} {x:15.1f} {y:15.1f} {z:15.1f}" + (" " + desc if desc else ""))
    rep.append(n.rjust(10) + g(x, 13, 1) + g(y, 13, 1) + g(z, 8, 1) + g(D, 14, 1) + " " + desc)
rep += ["", " " * 20 + "Minimum coordinates of area are:", " " * 30 + "X: " + g(mins[0], 0, 3),
        " " * 30 + "Y: " + g(mins[1], 0, 3), " " * 22 + "Elevation: " + g(mins[2], 0, 3)]
print(mins)
open("stadia.OUT.expected", "wb").write(("\r\n".join(rep) + "\r\n").encode("cp1252"))
open("stadia.PTS.expected", "wb").write(("\r\n".join(pts) + "\r\n").encode("cp1252"))
