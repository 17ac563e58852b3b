#!/usr/bin/python3
"""Independent check of the photo coordinates by trilateration (numpy and
scipy only; shares no code with the C++ computation).

Known photo coordinates of points are chosen inside a photo with eight
fiducial marks; their distances to the fiducials are computed from those
coordinates and written as observation files. The program must recover the
points. The expected coordinates go to trilateration_recovery.tsv:

  file  id  x  y

- trilateration_exact.dat: every distance exact (9 decimals); the truth is
  the chosen point itself.
- trilateration_sparse.dat: distances to only some fiducials (0 = not
  measured), among them points measured from two fiducials only, chosen so
  that the second meeting of the two circles lies off the photo (so it cannot
  be taken); identifiers in mixed case, expected in capitals.
- trilateration_scaled.dat: distances rounded to 0.01 (as read on a scale);
  the truth is the least squares position over all distances, found here by
  scipy's least_squares (trust-region reflective), not by the program's
  Gauss-Newton. One point has its second distance read 0.5 too short, so the
  circles of fiducials 1 and 2 miss and the start must come from a later
  pair.
"""
import math
import os

import numpy as np
from scipy.optimize import least_squares

HERE = os.path.dirname(os.path.abspath(__file__))
rng = np.random.default_rng(20261213)

# A calibrated camera: corner and side marks, slightly off their nominal places.
FIDUCIALS = [
    ("F1", -105.997, -106.004), ("f2", 106.002, -105.998),
    ("F3", 106.001, 106.003), ("F4", -106.003, 105.996),
    ("F5", 0.002, -112.999), ("F6", 113.001, 0.003),
    ("F7", -0.004, 113.002), ("F8", -112.998, -0.001),
]
FOCAL = 152.346
XY = np.array([[x, y] for _, x, y in FIDUCIALS])
BOUND = np.abs(XY).max(axis=0)


def distances(p):
    return np.hypot(XY[:, 0] - p[0], XY[:, 1] - p[1])


def write(name, title, points):
    lines = [title, "%s %d" % (FOCAL, len(FIDUCIALS))]
    lines += ["%s %.3f %.3f" % f for f in FIDUCIALS]
    for pid, d, decimals in points:
        lines.append(pid + " " + " ".join(
            "0" if v == 0 else "%.*f" % (decimals, v) for v in d))
    with open(os.path.join(HERE, name), "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


def inside(margin):
    return rng.uniform(-BOUND + margin, BOUND - margin)


rows = []

# ---------------------------------------------------------------- exact
exact = []
for k in range(12):
    p = inside(5.0)
    exact.append(("P%d" % (k + 1), distances(p), 9))
    rows.append(("trilateration_exact.dat", "P%d" % (k + 1), p[0], p[1]))
# A point on the photo's principal point and one close to a corner mark.
for pid, p in (("PP", np.array([0.0, 0.0])), ("NEARF3", np.array([104.5, 103.75]))):
    exact.append((pid, distances(p), 9))
    rows.append(("trilateration_exact.dat", pid, p[0], p[1]))
write("trilateration_exact.dat", "Exact distances to all eight fiducials", exact)


# ---------------------------------------------------------------- sparse
def mirror(p, a, b):
    """p reflected in the line through fiducials a and b."""
    u = (XY[b] - XY[a]) / np.linalg.norm(XY[b] - XY[a])
    q = p - XY[a]
    return XY[a] + 2 * (q @ u) * u - q


def off_photo(p):
    return abs(p[0]) >= BOUND[0] or abs(p[1]) >= BOUND[1]


sparse = []
made = 0
while made < 6:
    a, b = sorted(rng.choice(8, size=2, replace=False))
    p = inside(3.0)
    # Only the two circles: the program must take the meeting on the photo.
    if not off_photo(mirror(p, a, b)):
        continue
    d = np.zeros(8)
    d[a], d[b] = distances(p)[a], distances(p)[b]
    pid = "two%d" % (made + 1)
    sparse.append((pid, d[: b + 1], 9))  # nothing written after the last measured one
    rows.append(("trilateration_sparse.dat", pid.upper(), p[0], p[1]))
    made += 1
for k in range(4):
    p = inside(5.0)
    d = distances(p)
    d[rng.choice(8, size=3, replace=False)] = 0
    pid = "Gap%d" % (k + 1)
    sparse.append((pid, d, 9))
    rows.append(("trilateration_sparse.dat", pid.upper(), p[0], p[1]))
write("trilateration_sparse.dat", "Some distances not measured", sparse)


# ---------------------------------------------------------------- scaled
def best_fit(d):
    used = d != 0

    def misfit(p):
        return distances(p)[used] - d[used]

    start = XY[used].mean(axis=0)
    fit = least_squares(misfit, start, xtol=1e-15, ftol=1e-15, gtol=1e-15)
    return fit.x


scaled = []
for k in range(8):
    p = inside(5.0) if k < 7 else np.array([20.0, -104.0])
    d = np.round(distances(p), 2)
    if k == 7:
        # Near the line of fiducials 1 and 2, with the distance to 2 read
        # 0.5 too short: their circles no longer meet.
        d[1] -= 0.5
        assert d[0] + d[1] < np.linalg.norm(XY[1] - XY[0])
    pid = "S%d" % (k + 1)
    scaled.append((pid, d, 2))
    q = best_fit(d)
    rows.append(("trilateration_scaled.dat", pid, q[0], q[1]))
write("trilateration_scaled.dat", "Distances read on a scale to 0.01 mm", scaled)

with open(os.path.join(HERE, "trilateration_recovery.tsv"), "w") as f:
    f.write("# file\tid\tx\ty\n")
    for name, pid, x, y in rows:
        f.write("%s\t%s\t%.12f\t%.12f\n" % (name, pid, x, y))
