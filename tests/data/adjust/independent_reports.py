#!/usr/bin/env python3
"""Independent numbers for the byte-exact adjustment reports.

Used only to check, once, every number of a report fixture. It shares no code
or formulas with the C++ adjustment. The horizontal network is solved by
Gauss-Newton steps whose Jacobian comes from numpy central differences of
the observation functions written out here, each step a numpy.linalg.lstsq
solve of the whitened system; Q = inv(J'J) at the solution, the ellipses from
numpy.linalg.eigh of each station's 2x2 block. The leveling network is one
numpy.linalg.lstsq solve. Default standard deviations are those of the data
file format: a distance 1 length unit, an angle 1 / (mean sight length)
radian, an azimuth 0.001 radian, a leveling difference 1.0.

usage: independent_reports.py network FILE
       independent_reports.py leveling FILE     (fourth value = sigma)
"""
import math
import sys

import numpy as np

RHO = 180 * 3600 / math.pi


def words(line):
    return line.replace(",", " ").replace("\t", " ").split()


def angle(tokens):
    """Degrees then decimal minutes, or minutes and seconds; the rest."""
    if "." in tokens[1]:
        return math.radians(int(tokens[0]) + float(tokens[1]) / 60), tokens[2:]
    return math.radians(int(tokens[0]) + int(tokens[1]) / 60 + float(tokens[2]) / 3600), tokens[3:]


def dms(radians):
    seconds = math.degrees(radians) % 360 * 3600
    return "%d %02d %09.6f" % (seconds // 3600, seconds % 3600 // 60, seconds % 60)


def network(path):
    lines = open(path, encoding="latin-1").read().splitlines()
    nd, na, naz, nc, n = map(int, words(lines[1]))
    names, xy = [], []
    for i in range(n):
        t = words(lines[2 + i])
        names.append(t[0].upper())
        xy.append((float(t[1]), float(t[2])))
    first = np.array(xy)
    index = {s: i for i, s in reversed(list(enumerate(names)))}
    obs = []  # kind, stations, value, sigma (radians for angles)
    row = 2 + n
    for t in map(words, lines[row:row + nd]):
        sigma = float(t[3]) if len(t) > 3 else 1.0
        obs.append(("d", (index[t[0].upper()], index[t[1].upper()]), float(t[2]), sigma))
    row += nd
    for t in map(words, lines[row:row + na]):
        st = tuple(index[s.upper()] for s in t[:3])
        value, rest = angle(t[3:])
        if rest:
            sigma = float(rest[0]) / RHO
        else:
            b, o, f = (first[s] for s in st)
            sigma = 1 / ((np.linalg.norm(b - o) + np.linalg.norm(f - o)) / 2)
        obs.append(("a", st, value, sigma))
    row += na
    for t in map(words, lines[row:row + naz]):
        value, rest = angle(t[2:])
        sigma = float(rest[0]) / RHO if rest else 0.001
        obs.append(("z", (index[t[0].upper()], index[t[1].upper()]), value, sigma))
    sig = np.array([o[3] for o in obs])

    def azimuth(c, a, b):
        return math.atan2(c[b][0] - c[a][0], c[b][1] - c[a][1]) % (2 * math.pi)

    def computed(c):
        out = []
        for kind, s, _, _ in obs:
            if kind == "d":
                out.append(math.hypot(*(c[s[1]] - c[s[0]])))
            elif kind == "a":
                out.append((azimuth(c, s[1], s[2]) - azimuth(c, s[1], s[0])) % (2 * math.pi))
            else:
                out.append(azimuth(c, s[0], s[1]))
        return np.array(out)

    def misclosure(c):
        v = np.array([o[2] for o in obs]) - computed(c)
        for i, o in enumerate(obs):
            if o[0] != "d":
                v[i] = (v[i] + math.pi) % (2 * math.pi) - math.pi
        return v

    def coords(x):
        c = np.array(xy, dtype=float)
        c[nc:] = x.reshape(-1, 2)
        return c

    def jacobian(x):
        h = 1e-4
        J = np.zeros((len(obs), len(x)))
        for u in range(len(x)):
            e = np.zeros(len(x))
            e[u] = h
            d = computed(coords(x + e)) - computed(coords(x - e))
            d = np.where(np.abs(d) > math.pi, d - np.sign(d) * 2 * math.pi, d)
            J[:, u] = d / (2 * h)
        return J

    x = np.array(xy[nc:], dtype=float).ravel()
    for _ in range(50):
        J = jacobian(x)
        step = np.linalg.lstsq(J / sig[:, None], misclosure(coords(x)) / sig, rcond=None)[0]
        x += step
        if np.max(np.abs(step)) < 1e-11:
            break
    c = coords(x)
    J = jacobian(x) / sig[:, None]
    Q = np.linalg.inv(J.T @ J)
    v = misclosure(c)
    r = len(obs) - len(x)
    s0 = math.sqrt(float(np.sum((v / sig) ** 2)) / r)
    print("S0 = %.9f" % s0)
    for k in range(n - nc):
        C = s0 * s0 * Q[2 * k:2 * k + 2, 2 * k:2 * k + 2]  # (E, N)
        vals, vecs = np.linalg.eigh(C)
        t = math.degrees(math.atan2(vecs[0, 1], vecs[1, 1])) % 180
        print("%-8s N %.5f E %.5f Sn %.6f Se %.6f Su %.6f Sv %.6f t %.4f" % (
            names[nc + k], c[nc + k][1], c[nc + k][0], math.sqrt(C[1, 1]), math.sqrt(C[0, 0]),
            math.sqrt(vals[1]), math.sqrt(vals[0]), t))
    adjusted = computed(c)
    for i, (kind, s, value, sigma) in enumerate(obs):
        a = J[i] * sigma  # the unwhitened row
        sd = s0 * math.sqrt(max(float(a @ Q @ a), 0.0))
        label = "-".join(names[j] for j in s)
        if kind == "d":
            print("dist %-22s %.6f V %.6f S %.6f sigma %.5f" % (label, adjusted[i], v[i], sd, sigma))
        else:
            print("%s %-22s %s V %.4f\" S %.4f\" sigma %.4f\"" % (
                "ang " if kind == "a" else "azim", label, dms(adjusted[i]), v[i] * RHO, sd * RHO,
                sigma * RHO))


def leveling(path):
    lines = open(path, encoding="latin-1").read().splitlines()
    nb, n, no = map(int, words(lines[1]))
    known = {}
    for t in map(words, lines[2:2 + nb]):
        known[t[0].upper()] = float(t[1])
    obs = [words(l) for l in lines[2 + nb:2 + nb + no]]
    unknown = []
    for t in obs:
        for s in (t[0].upper(), t[1].upper()):
            if s not in known and s not in unknown:
                unknown.append(s)
    A = np.zeros((no, len(unknown)))
    l = np.zeros(no)
    sig = np.array([float(t[3]) if len(t) > 3 else 1.0 for t in obs])
    for j, t in enumerate(obs):
        a, b = t[0].upper(), t[1].upper()
        l[j] = float(t[2]) - known.get(b, 0.0) + known.get(a, 0.0)
        if a in unknown:
            A[j, unknown.index(a)] -= 1
        if b in unknown:
            A[j, unknown.index(b)] += 1
    x = np.linalg.lstsq(A / sig[:, None], l / sig, rcond=None)[0]
    r = no - len(unknown)
    v = A @ x - l  # adjusted - observed
    s0 = math.sqrt(float(np.sum((v / sig) ** 2)) / r)
    Q = np.linalg.inv((A / sig[:, None]).T @ (A / sig[:, None]))
    print("S0 = %.9f" % s0)
    for j, t in enumerate(obs):
        sd = s0 * math.sqrt(float(A[j] @ Q @ A[j]))
        print("%-8s %-8s adj %.6f V %.6f S %.7f" % (t[0], t[1], float(t[2]) + v[j], v[j], sd))
    for k, s in enumerate(unknown):
        print("%-8s H %.6f S %.7f" % (s, x[k], s0 * math.sqrt(Q[k, k])))


if __name__ == "__main__":
    {"network": network, "leveling": leveling}[sys.argv[1]](sys.argv[2])
