#!/usr/bin/python3
"""A right curve with equal clothoid spirals, I = 30 deg, R = 1000 ft,
Ls = 200 ft, PI at 50+00.00 on (5000, 5000), back tangent due north, computed
from the exact clothoid (numerical integration of cos and sin of s^2/(2 R Ls))
rather than the series, for tests/curves/spiral_test.cpp."""
import math
from scipy.integrate import quad

R, Ls, I = 1000.0, 200.0, math.radians(30)
A2 = 2 * R * Ls
def clothoid(l):
    return (quad(lambda s: math.cos(s * s / A2), 0, l, epsabs=1e-13)[0],
            quad(lambda s: math.sin(s * s / A2), 0, l, epsabs=1e-13)[0])
ts = Ls / (2 * R)
xs, ys = clothoid(Ls)
p = ys - R * (1 - math.cos(ts)); k = xs - R * math.sin(ts)
Ts = (R + p) * math.tan(I / 2) + k
Ic = I - 2 * ts
Lc = R * Ic
print("theta_s %.10f xs %.6f ys %.6f p %.6f k %.6f" % (ts, xs, ys, p, k))
print("long tangent %.4f short tangent %.4f long chord %.4f" % (
    xs - ys / math.tan(ts), ys / math.sin(ts), math.hypot(xs, ys)))
print("Ts %.4f Lc %.4f LC %.4f" % (Ts, Lc, 2 * R * math.sin(Ic / 2)))
PI = 5000.0
TS = PI - Ts; SC = TS + Ls; CS = SC + Lc; ST = CS + Ls
print("stations TS %.4f SC %.4f CS %.4f ST %.4f ahead %.4f" % (TS, SC, CS, ST, PI + Ts))
def along(p, az, d): return (p[0] + d * math.sin(az), p[1] + d * math.cos(az))
pi = (5000.0, 5000.0)
tsP = along(pi, math.pi, Ts)
scP = along(along(tsP, 0, xs), math.pi / 2, ys)
azF = I
stP = along(pi, azF, Ts)
csP = along(along(stP, azF + math.pi, xs), azF + math.pi / 2, ys)
centre = along(scP, ts + math.pi / 2, R)
print("TS (%.4f, %.4f) SC (%.4f, %.4f) CS (%.4f, %.4f) ST (%.4f, %.4f)" % (tsP + scP + csP + stP))
print("centre to CS %.6f (R)" % math.dist(centre, csP))
# a full station on the entrance spiral: 48+00 lies 0.00 + ... from the TS
for st in (4700.0, 4800.0):
    l = st - TS
    if 0 < l < Ls:
        x, y = clothoid(l)
        pt = along(along(tsP, 0, x), math.pi / 2, y)
        print("entrance %.2f l %.4f deflection %s point (%.4f, %.4f)" % (
            st, l, math.degrees(math.atan2(y, x)) * 3600, *pt))

# A station interval of 400 ft, longer than the circular arc: the full
# stations are the multiples of 400 along the whole alignment.
def dms(rad):
    s = round(math.degrees(rad) * 3600)
    return "%d %02d %02d" % (s // 3600, s // 60 % 60, s % 60)
for name, a, b in (("entrance spiral", TS, SC), ("circular arc", SC, CS), ("exit spiral", CS, ST)):
    full = [400.0 * n for n in range(math.ceil(a / 400), math.floor(b / 400) + 1)]
    print("interval 400, full stations on the %s (%.2f to %.2f): %s" % (name, a, b, full))
print("no full station on the arc: CS staked from the SC, deflection %s chord %.4f" % (
    dms(Ic / 2), math.dist(scP, csP)))
x, y = clothoid(ST - 5200.0)
print("exit 5200.00 l %.4f point (%.4f, %.4f)" % (
    ST - 5200.0, *along(along(stP, azF + math.pi, x), azF + math.pi / 2, y)))
