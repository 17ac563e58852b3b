#!/usr/bin/env python3
"""Independent expected values for the resection, inaccessible-point, oblique
triangle and quadratic tests (tests/cogo/). Shares no code or formula with the
library: triangles are built in coordinates (sides from point distances,
angles from dot products, area from the cross product), the resection and the
inaccessible point are round trips (angles measured from a chosen point), the
quadratic roots come from decimal arithmetic at 50 digits."""

import math
from decimal import Decimal, getcontext


def dms(rad):
    s = round(math.degrees(rad) * 3600, 1)
    d, r = divmod(s, 3600)
    m, s = divmod(r, 60)
    return f"{int(d)}°{int(m):02d}'{s:04.1f}\""


def angle_at(p, q, r):
    """Angle at p between the lines to q and r."""
    u = (q[0] - p[0], q[1] - p[1])
    v = (r[0] - p[0], r[1] - p[1])
    return math.atan2(abs(u[0] * v[1] - u[1] * v[0]), u[0] * v[0] + u[1] * v[1])


def report(name, rows, area):
    print(name)
    for side, ang in rows:
        print(f"   {side:12.3f}  {dms(ang)}")
    print(f"   area {area:.3f}")


def shoelace(p, q, r):
    return abs((q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])) / 2


def base_triangle(left_angle, right_angle, base):
    """Left end L at the origin, right end R on +x, apex P above."""
    L, R = (0.0, 0.0), (base, 0.0)
    tl, tr = math.tan(left_angle), math.tan(right_angle)
    x = base * tr / (tl + tr)
    return L, R, (x, x * tl)


print("== two angles and a side (angle 1 at L, angle 2 at R)")
for name, a1, a2, side, which in [
    ("asa 60 60 10", 60, 60, 10, "base"),
    ("aas 40 60 a=10", 40, 60, 10, "RP"),
    ("saa 40 60 b=10", 40, 60, 10, "LP"),
    ("asa 30 40 250", 30, 40, 250, "base"),
]:
    L, R, P = base_triangle(math.radians(a1), math.radians(a2), 1.0)
    length = {"base": math.dist(L, R), "RP": math.dist(R, P), "LP": math.dist(L, P)}[which]
    k = side / length
    L, R, P = [(k * p[0], k * p[1]) for p in (L, R, P)]
    # rows: A = (angle 1, side opposite it = RP), B = (angle 2, LP), C = (apex, base)
    report(name, [(math.dist(R, P), angle_at(L, R, P)), (math.dist(L, P), angle_at(R, L, P)),
                  (math.dist(L, R), angle_at(P, L, R))], shoelace(L, R, P))

print("== two sides and an angle (S1 = LP, S2 = RP)")
# sas: apex P at the origin, S1 towards L, S2 towards R at angle t clockwise.
for s1, s2, t in [(10, 3, 30), (10, 12, 70), (5, 5, 90)]:
    P = (0.0, 0.0)
    L = (-s1 * math.sin(math.radians(10)), -s1 * math.cos(math.radians(10)))
    az = math.radians(190) + math.radians(t)
    R = (s2 * math.sin(az), s2 * math.cos(az))
    report(f"sas {s1} {s2} {t}", [(s1, angle_at(P, L, R)), (s2, angle_at(R, L, P)),
                                  (math.dist(L, R), angle_at(L, R, P))], shoelace(L, R, P))


def ambiguous(t, opposite, adjacent):
    """Vertex V with angle t at the origin, its adjacent side along a ray at
    angle t from the base (+x); the far end of the base where a circle of
    radius `opposite` about the apex meets the base line at u > 0."""
    apex = (adjacent * math.cos(t), adjacent * math.sin(t))
    # |(u, 0) - apex| = opposite: u^2 - 2 u apex_x + |apex|^2 - opposite^2 = 0
    disc = apex[0] ** 2 - (adjacent ** 2 - opposite ** 2)
    if disc < 0:
        return []
    out = []
    for u in sorted({apex[0] - math.sqrt(disc), apex[0] + math.sqrt(disc)}, reverse=True):
        if u > 1e-9:
            out.append(((0.0, 0.0), (u, 0.0), apex))
    return out


for s1, s2, t in [(10, 12, 40), (12, 10, 40), (5, 8, 150), (5, 12, 40), (5, 10, 30)]:
    # ssa: t at R, opposite S1 = LP; adjacent S2 = RP.
    tri = ambiguous(math.radians(t), s1, s2)
    if not tri:
        print(f"ssa {s1} {s2} {t}: no triangle")
    for R, L, P in tri:
        report(f"ssa {s1} {s2} {t}", [(s1, angle_at(R, L, P)), (s2, angle_at(L, R, P)),
                                      (math.dist(L, R), angle_at(P, L, R))], shoelace(L, R, P))
for s1, s2, t in [(12, 10, 40), (10, 12, 40)]:
    # ass: t at L, opposite S2 = RP; adjacent S1 = LP.
    tri = ambiguous(math.radians(t), s2, s1)
    for L, R, P in tri:
        report(f"ass {s1} {s2} {t}", [(math.dist(L, R), angle_at(L, R, P)),
                                      (s1, angle_at(P, L, R)), (s2, angle_at(R, L, P))],
               shoelace(L, R, P))

print("== three sides")
for a, b, c in [(3, 4, 5), (30, 40, 50), (7, 8, 9)]:
    # C at the origin, B on +x (side a = CB), A from b and c.
    C, B = (0.0, 0.0), (float(a), 0.0)
    x = (a * a + b * b - c * c) / (2 * a)
    A = (x, math.sqrt(max(b * b - x * x, 0.0)))
    report(f"sss {a} {b} {c}", [(a, angle_at(A, B, C)), (b, angle_at(B, A, C)),
                                (c, angle_at(C, A, B))], shoelace(A, B, C))

getcontext().prec = 50
# A needle: coordinates lose the digits, so Heron and the cosine rule at 50 digits.
a, b, c = Decimal(100000), Decimal("99999.999"), Decimal("0.002")
s = (a + b + c) / 2
area = (s * (s - a) * (s - b) * (s - c)).sqrt()
cos_a = (b * b + c * c - a * a) / (2 * b * c)
cos_b = (a * a + c * c - b * b) / (2 * a * c)
report("sss 100000 99999.999 0.002 (50 digits)",
       [(float(a), math.acos(float(cos_a))), (float(b), math.acos(float(cos_b))),
        (float(c), math.pi - math.acos(float(cos_a)) - math.acos(float(cos_b)))], float(area))

print("== quadratic (50 digits)")
for a, b, c in [("1", "-3", "2"), ("1", "-0.7", "0.1225"), ("1", "1e8", "1"),
                ("2", "0", "0"), ("1", "0", "-4"), ("-2", "3", "5")]:
    A, B, C = Decimal(a), Decimal(b), Decimal(c)
    d = B * B - 4 * A * C
    r = d.sqrt()
    print(f"{a} {b} {c}: d={d} x1={-(B + r) / (2 * A)} x2={-(B - r) / (2 * A)}")

print("== resection round trips (clockwise angles measured at P)")


def az(p, q):
    return math.atan2(q[0] - p[0], q[1] - p[1]) % (2 * math.pi)


def circle(p, q, r):
    ax, ay = p
    bx, by = q
    cx, cy = r
    d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by))
    ux = ((ax**2 + ay**2) * (by - cy) + (bx**2 + by**2) * (cy - ay) + (cx**2 + cy**2) * (ay - by)) / d
    uy = ((ax**2 + ay**2) * (cx - bx) + (bx**2 + by**2) * (ax - cx) + (cx**2 + cy**2) * (bx - ax)) / d
    return (ux, uy), math.dist((ux, uy), p)


def dms5(rad):
    s = math.degrees(rad) * 3600
    d, r = divmod(s, 3600)
    m, s = divmod(r, 60)
    return f"{int(d)} {int(m)} {s:.5f}"


for s1, s2, s3, P in [
    ((-100, 100), (0, 200), (150, 100), (0, 0)),
    ((1000, 2000), (1500, 2600), (2200, 2100), (1612.345, 1487.654)),
    ((5000, 5000), (5400, 5600), (6100, 5200), (5350.125, 4100.875)),
    ((0, 100), (100, 100), (100, 0), (0.5, -0.5)),
    ((0, 100), (100, 100), (100, 0), (-5, -5)),
]:
    a = (az(P, s2) - az(P, s1)) % (2 * math.pi)
    b = (az(P, s3) - az(P, s2)) % (2 * math.pi)
    centre, R = circle(s1, s2, s3)
    off = abs(math.dist(P, centre) - R)
    print(f"P={P} a={dms5(a)} b={dms5(b)} off circle {off:.4f} = {off / R:.4%} of R {R:.3f}")

print("== inaccessible point round trips")
for A, B, P, za, hia, zb, hib in [
    ((0, 0), (100, 0), (50, 50), 100, 1.5, 100, 1.5),
    ((2000.25, 3000.75), (2150.5, 2920.125), (2105.5, 3105.25), 120.0, 1.55, 118.0, 1.6),
]:
    zp = 130.125 if A != (0, 0) else 101.5
    ha = (az(A, B) - az(A, P)) % (2 * math.pi)   # P to the left of A->B
    hb = (az(B, P) - az(B, A)) % (2 * math.pi)
    zen_a = math.pi / 2 - math.atan2(zp - za - hia, math.dist(A, P))
    zen_b = math.pi / 2 - math.atan2(zp - zb - hib, math.dist(B, P))
    print(f"A={A} B={B} P={P} Z={zp}: hA={dms5(ha)} zA={dms5(zen_a)} hB={dms5(hb)} zB={dms5(zen_b)}")

print("== resection strength: the largest shift of P per second of arc")


def shift_per_second(P, s1, s2, s3):
    """Finite-difference Jacobian of the measured angles with respect to P,
    inverted by hand, and the largest shift over 3600 directions of a unit
    angle error; returned in metres and as a fraction of the longest sight."""
    def angles(q):
        return ((az(q, s2) - az(q, s1)) % (2 * math.pi), (az(q, s3) - az(q, s2)) % (2 * math.pi))
    h = 1e-4
    cols = []
    for dx, dy in ((h, 0), (0, h)):
        fwd = angles((P[0] + dx, P[1] + dy))
        back = angles((P[0] - dx, P[1] - dy))
        cols.append(((fwd[0] - back[0]) / (2 * h), (fwd[1] - back[1]) / (2 * h)))
    j11, j21 = cols[0]
    j12, j22 = cols[1]
    det = j11 * j22 - j12 * j21
    inv = ((j22 / det, -j12 / det), (-j21 / det, j11 / det))
    sec = math.radians(1 / 3600)
    worst = 0
    for k in range(3600):
        t = 2 * math.pi * k / 3600
        ea, eb = math.cos(t) * sec, math.sin(t) * sec
        worst = max(worst, math.hypot(inv[0][0] * ea + inv[0][1] * eb, inv[1][0] * ea + inv[1][1] * eb))
    longest = max(math.dist(P, s) for s in (s1, s2, s3))
    return worst, worst / longest


centre, R = circle((0, 100), (100, 100), (100, 0))
for label, s1, s2, s3, P in [
    ("road, station 2 2 m off the line", (0, 0), (1000, 2), (2000, 0), (1000, -800)),
    ("road, station 2 on the line", (0, 0), (1000, 0), (2000, 0), (1000, -800)),
    ("road, uneven", (0, 0), (1500, 3), (2600, -2), (1200.5, -350.25)),
    ("P a tenth of the radius off", (0, 100), (100, 100), (100, 0), (-5, -5)),
    ("P 1 % of the radius off", (0, 100), (100, 100), (100, 0),
     (centre[0] - 1.01 * R / math.sqrt(2), centre[1] - 1.01 * R / math.sqrt(2))),
    ("P 0.5 % of the radius off", (0, 100), (100, 100), (100, 0),
     (centre[0] - 1.005 * R / math.sqrt(2), centre[1] - 1.005 * R / math.sqrt(2))),
    ("P 100 times the stations' spread away", (0, 0), (50, 20), (100, 0), (50, -10000)),
    ("P 30 times the stations' spread away", (0, 0), (50, 20), (100, 0), (50, -3000)),
]:
    a = (az(P, s2) - az(P, s1)) % (2 * math.pi)
    b = (az(P, s3) - az(P, s2)) % (2 * math.pi)
    m, f = shift_per_second(P, s1, s2, s3)
    print(f"{label}: P=({P[0]:.3f}, {P[1]:.3f}) a={dms5(a)} b={dms5(b)} "
          f"shift {m:.4f} per second = {f * 1000:.3f}/1000 of the longest sight")
