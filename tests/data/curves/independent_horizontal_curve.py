#!/usr/bin/python3
"""Textbook circular-curve staking, written apart from the C++ code, for the
expected numbers of tests/curves/horizontal_curve_*_test.cpp.

Deflection to a point at arc length s from the PC is s/(2R) (arc measured on the
curve); the chord from the PC is 2R sin(deflection); a sub-chord between two
points at arc lengths s1 < s2 is 2R sin((s2 - s1)/(2R)).  Stations are walked
forward from the PC and printed from the PT back, as staking notes are."""
import math, sys

def dms(rad):
    s = round(abs(math.degrees(rad)) * 3600)
    return "%d\u00b0%02d'%02d\"" % (s // 3600, s // 60 % 60, s % 60)

def table(I_deg, R, L, pc, si, total):
    I = math.radians(I_deg)
    pt = pc + L
    stations = [pc]
    s = math.floor(pc / si + 1e-9) * si
    if s <= pc - 1e-9: s += si
    while s < pt - 1e-9:
        stations.append(s); s += si
    stations.append(pt)
    rows = []
    for i in range(len(stations) - 1, 0, -1):
        a, b = stations[i - 1] - pc, stations[i] - pc
        defl = b / L * I / 2
        inc = (b - a) / L * I / 2
        chord = 2 * R * math.sin(defl if total and i > 1 else inc)
        rows.append((stations[i], chord, dms(inc), dms(defl)))
    return rows

if __name__ == "__main__":
    R, I = 1000.0, 30.0
    L = R * math.radians(I)
    T = R * math.tan(math.radians(I / 2))
    pc = 1234.56 - T
    print("T %.4f L %.4f LC %.4f M %.4f E %.4f PC %.4f" % (
        T, L, 2 * R * math.sin(math.radians(I / 2)), R * (1 - math.cos(math.radians(I / 2))),
        R * (1 / math.cos(math.radians(I / 2)) - 1), pc))
    for total in (False, True):
        print("total" if total else "incremental")
        for r in table(I, R, L, pc, 100.0, total):
            print("  %.4f %.4f %s %s" % r)
    # chord definition, R = 1000: D from the 100-ft chord, L = 100 I / D
    D = 2 * math.asin(0.05)
    print("chord D", dms(D), "L %.4f" % (100 * math.radians(I) / D))
    # metric, arc, R = 300 m: D of a 100-ft arc
    print("metric D", dms(100 / (300 * 3.2808333333333333)))
    # PC on a full station: PC 1000, R 500, I 20 deg, interval 50
    L2 = 500 * math.radians(20)
    print("pc-on-station L %.4f" % L2)
    for r in table(20, 500, L2, 1000.0, 50.0, False):
        print("  %.4f %.4f %s %s" % r)
