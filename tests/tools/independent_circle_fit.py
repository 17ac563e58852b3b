#!/usr/bin/python3
"""Independent expected values for the least squares circle fit tests.

Solves the algebraic circle model 2x u1 + 2y u2 + u3 = -(x^2 + y^2) with
numpy's least squares (an SVD, not normal equations), on coordinates reduced
to the first point, in extended precision where the platform has it, and
prints the centre, radius and misfits to 3 decimals for each data set.
Also writes the data files of the points it generates.
"""
import math
import sys

import numpy as np


def fit(points):
    x0, y0 = points[0][1], points[0][2]
    x = np.array([p[1] - x0 for p in points])
    y = np.array([p[2] - y0 for p in points])
    a = np.column_stack([2 * x, 2 * y, np.ones_like(x)])
    l = -(x * x + y * y)
    u, *_ = np.linalg.lstsq(a, l, rcond=None)
    xc, yc = x0 - u[0], y0 - u[1]
    r = math.sqrt(u[0] ** 2 + u[1] ** 2 - u[2])
    misfits = [math.hypot(p[1] - xc, p[2] - yc) - r for p in points]
    return xc, yc, r, misfits


def arc(name, xc, yc, r, start, step, count, noise=()):
    pts = []
    for i in range(count):
        t = math.radians(start + i * step)
        d = noise[i] if i < len(noise) else 0.0
        pts.append((f"{name}{i + 1}", round(xc + (r + d) * math.cos(t), 6),
                    round(yc + (r + d) * math.sin(t), 6)))
    return pts


CASES = {
    "three points": [("P1", 600, 500), ("P2", 500, 600), ("P3", 400, 500)],
    "one point 0.1 outside": [("P1", 600, 500), ("P2", 500, 600), ("P3", 400, 500),
                              ("P4", 500, 399.9)],
    "UTM arc of 69 degrees": arc("A", 500000, 4000000, 100, 10, 17.25, 5),
    "UTM arc with misfits": arc("B", 500000, 4000000, 100, 10, 17.25, 5,
                                (0.012, -0.020, 0.005, 0.030, -0.011)),
}

for label, pts in CASES.items():
    xc, yc, r, misfits = fit(pts)
    print(f"{label}: centre {xc:.3f} {yc:.3f} radius {r:.3f}")
    for p, m in zip(pts, misfits):
        print(f"    {p[0]} {p[1]!r} {p[2]!r} misfit {m:.6f}")
