#!/usr/bin/python3
"""Offset points of a curve with equal clothoid spirals, for
tests/curves/spiral_offsets_test.cpp: I = 30 deg, R = 1000 ft, Ls = 200 ft,
PI at 50+00.00 on (5000, 5000), back tangent due north, 100-ft stations,
offset o = 10, to the right and to the left.

Everything is placed in plane coordinates (x east, y north) by plain geometry:
the spiral from the exact clothoid (numerical integration of cos and sin of
s^2/(2 R Ls)), its offset points along its normal (tangent angle s^2/(2 R Ls)),
the circular offset points on circles of radius R -/+ o about the true centre.
A plate reading is the clockwise angle at the instrument from the PI to the
point; incremental chords join neighbouring offset points, total chords run
from the instrument."""
import math
from scipy.integrate import quad

R, Ls, I, o, PI_STA = 1000.0, 200.0, math.radians(30), 10.0, 5000.0
A2 = 2 * R * Ls

def clothoid(l):
    return (quad(lambda s: math.cos(s * s / A2), 0, l, epsabs=1e-13)[0],
            quad(lambda s: math.sin(s * s / A2), 0, l, epsabs=1e-13)[0])

def u(az): return (math.sin(az), math.cos(az))
def add(p, az, d): return (p[0] + d * math.sin(az), p[1] + d * math.cos(az))
def azimuth(p, q): return math.atan2(q[0] - p[0], q[1] - p[1])

def dms(rad):
    neg = rad < 0
    s = round(abs(math.degrees(rad)) * 3600)
    return "%s%d\u00b0%02d'%02d\"" % ("-" if neg else "", s // 3600, s // 60 % 60, s % 60)

def plate(instrument, sight, p):
    return math.remainder(azimuth(instrument, p) - sight, 2 * math.pi)

ts = Ls / (2 * R)
xs, ys = clothoid(Ls)
p_ = ys - R * (1 - math.cos(ts)); k = xs - R * math.sin(ts)
Ts = (R + p_) * math.tan(I / 2) + k
Lc = R * (I - 2 * ts)
TS = PI_STA - Ts; SC = TS + Ls; CS = SC + Lc; ST = CS + Ls
pi = (5000.0, 5000.0)

def run(side):  # side +1: curve to the right, -1: to the left
    print("=== curve to the %s" % ("right" if side > 0 else "left"))
    az = 0.0
    tsP = add(pi, az + math.pi, Ts)
    azF = az + side * I
    stP = add(pi, azF, Ts)

    def spiral_point(origin, along, l, off):
        # along: azimuth of the tangent away from the PI end; the curve bends
        # toward `bend` (+1 clockwise); off > 0 toward the curve's centre
        x, y = clothoid(l)
        theta = l * l / A2
        p = add(add(origin, along, x), along + bend_of[along] * math.pi / 2, y)
        return add(p, along + bend_of[along] * (theta + math.pi / 2), off)

    # entrance: from the TS along the back tangent, bending with the curve;
    # exit: from the ST back along the forward tangent, bending the other way
    bend_of = {az: side, azF + math.pi: -side}

    def spiral_table(name, origin, along, rows):
        print(name)
        sight = azimuth(origin, pi)
        prev = {}
        for label, sta in rows:
            l = abs(sta - (TS if origin is tsP else ST))
            out = []
            for off in (o, -o):
                q = spiral_point(origin, along, l, off)
                total = math.dist(origin, q)
                inc = math.dist(q, prev[off]) if off in prev and l > 0 else total
                prev[off] = q
                out.append("%s inc %.4f total %.4f plate %s (%.4f, %.4f)" % (
                    "in " if off > 0 else "out", inc, total, dms(plate(origin, sight, q)), *q))
            print("  %s %.2f l %.4f\n    %s\n    %s" % (label, sta, l, out[0], out[1]))

    # incremental chords run toward the instrument: list from the instrument out
    spiral_table("entrance spiral, instrument at TS (rows from TS up to SC)", tsP, az,
                 [("TS", TS), ("", 4700.0), ("", 4800.0), ("SC", SC)])
    spiral_table("exit spiral, instrument at ST (rows from ST down to CS)", stP, azF + math.pi,
                 [("ST", ST), ("", 5300.0), ("", 5200.0), ("CS", CS)])

    print("circular offsets, instrument at TS, plates zero on the PI")
    scP = spiral_point(tsP, az, Ls, 0.0)
    centre = add(scP, az + side * (ts + math.pi / 2), R)
    sight = azimuth(tsP, pi)
    prev = {}
    for sta in (SC, 4900.0, 5000.0, 5100.0, CS):
        phi = (sta - SC) / R  # central angle from the SC
        direction = azimuth(centre, scP) + side * phi
        for r, name in ((R - o, "in "), (R + o, "out")):
            q = add(centre, direction, r)
            inc = math.dist(q, prev[r]) if r in prev else float("nan")
            prev[r] = q
            print("  %.2f %s inc %.4f total %.4f plate %s (%.4f, %.4f)" % (
                sta, name, inc, math.dist(tsP, q), dms(plate(tsP, sight, q)), *q))

run(+1)
run(-1)
