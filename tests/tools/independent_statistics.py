#!/usr/bin/env python3
"""Independent statistical testing of a horizontal network or a leveling
network data file, for the expected numbers of the adjustment tests.

Shares no code with the C++ adjustment. The horizontal network is solved by
scipy.optimize.least_squares on the whitened residuals (observation functions
written out here, Jacobian by scipy's finite differences); the leveling
network by numpy.linalg.lstsq. Then, with the whitened design matrix J at the
solution, the hat matrix H = J (J'J)^-1 J' gives the redundancy numbers
r_i = 1 - H_ii and the standardized residuals v_i / (sigma_i sqrt(r_i)); the
chi-square bounds come from scipy.stats.chi2, the ellipses from the
eigenvalues of the 2x2 covariance blocks (scaled by S0^2 = v'Pv / r).

usage: independent_statistics.py network FILE
       independent_statistics.py leveling FILE      (fourth value = sigma)
       independent_statistics.py bounds DOF...
"""
import math
import sys

import numpy as np
from scipy import optimize, stats

RHO = 180 * 3600 / math.pi


def words(line):
    return line.replace(",", " ").replace("\t", " ").split()


def dms(tokens):
    if "." in tokens[1]:  # degrees and decimal minutes
        return math.radians(int(tokens[0]) + float(tokens[1]) / 60), tokens[2:]
    seconds = float(tokens[2])
    return math.radians(int(tokens[0]) + int(tokens[1]) / 60 + seconds / 3600), tokens[3:]


def bounds(r):
    return stats.chi2.ppf(0.025, r), stats.chi2.ppf(0.975, r)


def report_global(vpv, r):
    lo, hi = bounds(r)
    print(f"r = {r}  v'Pv = {vpv:.6f}  chi2 bounds {lo:.6f} {hi:.6f}  "
          f"{'passed' if lo <= vpv <= hi else 'failed'}")


def local_tests(J, vw, labels):
    H = J @ np.linalg.solve(J.T @ J, J.T)
    red = 1 - np.diag(H)
    print(f"sum of redundancy numbers {red.sum():.9f}")
    for lab, ri, v in zip(labels, red, vw):
        print(f"{lab:36s} r = {ri:.6f}  w = {v / math.sqrt(ri):+.6f}")


def ellipse(C):
    vals, vecs = np.linalg.eigh(C)  # ascending; C in (E, N)
    e, n = vecs[:, 1]
    t = math.degrees(math.atan2(e, n)) % 180
    return math.sqrt(vals[1]), math.sqrt(vals[0]), t


def network(path):
    lines = open(path, encoding="latin-1").read().splitlines()
    nd, na, naz, nc, n = map(int, words(lines[1]))
    names, xy = [], []
    for i in range(n):
        t = words(lines[2 + i])
        names.append(t[0].upper())
        xy.append((float(t[1]), float(t[2])))
    index = {s: i for i, s in enumerate(names)}
    obs = []  # (kind, stations, value, sigma)
    row = 2 + n
    for k in range(nd):
        t = words(lines[row + k])
        obs.append(("distance", (index[t[0].upper()], index[t[1].upper()]), float(t[2]), float(t[3])))
    row += nd
    for k in range(na):
        t = words(lines[row + k])
        a, rest = dms(t[3:])
        obs.append(("angle", tuple(index[s.upper()] for s in t[:3]), a, float(rest[0]) / RHO))
    row += na
    for k in range(naz):
        t = words(lines[row + k])
        a, rest = dms(t[2:])
        obs.append(("azimuth", (index[t[0].upper()], index[t[1].upper()]), a, float(rest[0]) / RHO))
    unknown = list(range(nc, n))

    def coords(x):
        c = np.array(xy, dtype=float)
        c[nc:] = x.reshape(-1, 2)
        return c

    def azimuth(c, a, b):
        return math.atan2(c[b, 0] - c[a, 0], c[b, 1] - c[a, 1])

    def wrap(d):
        return (d + math.pi) % (2 * math.pi) - math.pi

    def residuals(x):  # observed - computed, over sigma
        c = coords(x)
        out = []
        for kind, s, value, sigma in obs:
            if kind == "distance":
                f = math.hypot(*(c[s[1]] - c[s[0]]))
                out.append((value - f) / sigma)
            elif kind == "angle":
                f = azimuth(c, s[1], s[2]) - azimuth(c, s[1], s[0])
                out.append(wrap(value - f) / sigma)
            else:
                out.append(wrap(value - azimuth(c, s[0], s[1])) / sigma)
        return np.array(out)

    x0 = np.array([xy[i] for i in unknown], dtype=float).ravel()
    sol = optimize.least_squares(lambda x: -residuals(x), x0, xtol=1e-15, ftol=1e-15, gtol=1e-15,
                                 x_scale=1.0, diff_step=1e-9)
    vw = residuals(sol.x)
    J = sol.jac
    r = len(obs) - len(x0)
    vpv = float(vw @ vw)
    report_global(vpv, r)
    labels = [kind + " " + " - ".join(names[i] for i in s) for kind, s, _, _ in obs]
    local_tests(J, vw, labels)
    Q = np.linalg.inv(J.T @ J)
    s0sq = vpv / r
    k95 = math.sqrt(stats.chi2.ppf(0.95, 2))
    print(f"confidence scale {k95:.6f}")
    for j, i in enumerate(unknown):
        su, sv, t = ellipse(s0sq * Q[2 * j:2 * j + 2, 2 * j:2 * j + 2])
        print(f"ellipse {names[i]:10s} su {su:.6f} sv {sv:.6f} t {t:.4f}  95% {k95 * su:.6f} {k95 * sv:.6f}")
    pairs = set()
    for _, s, _, _ in obs:
        for a in s:
            for b in s:
                if a < b and a >= nc and b >= nc:
                    pairs.add((a, b))
    for a, b in sorted(pairs):
        D = np.zeros((2, len(x0)))
        ja, jb = 2 * (a - nc), 2 * (b - nc)
        D[0, jb], D[1, jb + 1], D[0, ja], D[1, ja + 1] = 1, 1, -1, -1
        su, sv, t = ellipse(s0sq * D @ Q @ D.T)
        print(f"relative {names[a]:10s} {names[b]:10s} su {su:.6f} sv {sv:.6f} t {t:.4f}")


def leveling(path):
    lines = open(path, encoding="latin-1").read().splitlines()
    nb, n, no = map(int, words(lines[1]))
    known = {}
    for i in range(nb):
        t = words(lines[2 + i])
        known[t[0].upper()] = float(t[1])
    obs = [words(lines[2 + nb + j]) for j in range(no)]
    unknown = []
    for t in obs:
        for s in (t[0].upper(), t[1].upper()):
            if s not in known and s not in unknown:
                unknown.append(s)
    A = np.zeros((no, len(unknown)))
    l = np.zeros(no)
    sig = np.array([float(t[3]) for t in obs])
    for j, t in enumerate(obs):
        a, b = t[0].upper(), t[1].upper()
        l[j] = float(t[2]) - known.get(b, 0.0) + known.get(a, 0.0)
        if a in unknown:
            A[j, unknown.index(a)] -= 1
        if b in unknown:
            A[j, unknown.index(b)] += 1
    J, lw = A / sig[:, None], l / sig
    x = np.linalg.lstsq(J, lw, rcond=None)[0]
    vw = J @ x - lw  # adjusted - observed, over sigma
    r = no - len(unknown)
    report_global(float(vw @ vw), r)
    local_tests(J, vw, [f"difference {t[0]} - {t[1]}" for t in obs])


if __name__ == "__main__":
    if sys.argv[1] == "network":
        network(sys.argv[2])
    elif sys.argv[1] == "leveling":
        leveling(sys.argv[2])
    else:
        for r in map(int, sys.argv[2:]):
            print(r, "%.6f %.6f" % bounds(r))
