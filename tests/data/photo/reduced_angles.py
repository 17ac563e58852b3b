#!/usr/bin/python3
"""Writes conformal_3d_reduced_angles.dat (plain Python, no project code).

Two horizontal-only and four vertical-only control points, and one point
only transformed, carried through a known seven-parameter transformation
with omega = -170, phi = 5, kappa = 45 degrees:

  [X Y Z]' = s M' [x y z]' + T,  M = R3(kappa) R2(phi) R1(omega)

the sequential rotations of photogrammetry multiplied out here. The report of
this file must give the angles in their principal ranges, and the transformed
point printed below.
"""
import math
import os

S, T = 2.0, (5000.0, 3000.0, 200.0)
OMEGA, PHI, KAPPA = (math.radians(a) for a in (-170.0, 5.0, 45.0))


def matmul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def rotation(om, ph, ka):
    so, co, sp, cp, sk, ck = (math.sin(om), math.cos(om), math.sin(ph), math.cos(ph),
                              math.sin(ka), math.cos(ka))
    r1 = [[1, 0, 0], [0, co, so], [0, -so, co]]
    r2 = [[cp, 0, -sp], [0, 1, 0], [sp, 0, cp]]
    r3 = [[ck, sk, 0], [-sk, ck, 0], [0, 0, 1]]
    return matmul(r3, matmul(r2, r1))


def forward(xyz):
    m = rotation(OMEGA, PHI, KAPPA)
    return [S * sum(m[k][i] * xyz[k] for k in range(3)) + T[i] for i in range(3)]


HORIZONTAL = {"H1": (-120.0, -80.0, 10.0), "H2": (150.0, 90.0, -15.0)}
VERTICAL = {"V1": (-100.0, 110.0, 20.0), "V2": (130.0, -120.0, 5.0),
            "V3": (10.0, 5.0, 60.0), "V4": (60.0, 140.0, -40.0)}
ONLY = {"P": (25.0, -35.0, 12.0)}

lines = ["Reduced angles", "2 4 7"]
for name, xyz in HORIZONTAL.items():
    X, Y, _ = forward(xyz)
    lines.append("%s %.6f %.6f" % (name, X, Y))
for name, xyz in VERTICAL.items():
    lines.append("%s %.6f" % (name, forward(xyz)[2]))
for name, xyz in {**HORIZONTAL, **VERTICAL, **ONLY}.items():
    lines.append("%s %.3f %.3f %.3f" % ((name,) + xyz))
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       "conformal_3d_reduced_angles.dat"), "w", newline="") as f:
    f.write("".join(line + "\r\n" for line in lines))
print("P: X = %.3f  Y = %.3f  Z = %.3f" % tuple(forward(ONLY["P"])))
