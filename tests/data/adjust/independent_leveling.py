#!/usr/bin/env python3
"""Independent least squares solution of a leveling data file.

Used only to derive expected numbers for the leveling tests. Plain Python:
the design matrix A (one row per observation, -1 / +1 at the unknown
stations), N = A'WA inverted by Gauss-Jordan elimination, x = N^-1 A'W l.

usage: independent_leveling.py FILE distances|sigmas
  distances: weight 1/length; sigmas: weight 1/sigma^2 (fourth value, 1.0 when absent)
"""
import math
import sys


def fields(line):
    return line.replace(",", " ").replace("\t", " ").split()


def invert(m):
    n = len(m)
    a = [row[:] + [1.0 if i == j else 0.0 for j in range(n)] for i, row in enumerate(m)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(a[r][c]))
        a[c], a[p] = a[p], a[c]
        piv = a[c][c]
        a[c] = [x / piv for x in a[c]]
        for r in range(n):
            if r != c:
                f = a[r][c]
                a[r] = [x - f * y for x, y in zip(a[r], a[c])]
    return [row[n:] for row in a]


lines = open(sys.argv[1], encoding="latin-1").read().splitlines()
by_distance = sys.argv[2] == "distances"
nb, n, no = map(int, fields(lines[1]))
bench = {}
for i in range(nb):
    t = fields(lines[2 + i])
    bench[t[0][:10].upper()] = float(t[1])
unknown = []
obs = []
for j in range(no):
    t = fields(lines[2 + nb + j])
    f, to = t[0][:10].upper(), t[1][:10].upper()
    for s in (f, to):
        if s not in bench and s not in unknown:
            unknown.append(s)
    val = float(t[3]) if len(t) > 3 else 1.0
    obs.append((f, to, float(t[2]), 1 / val if by_distance else 1 / val ** 2))
m = len(unknown)
A, l, w = [], [], []
for f, to, dh, wt in obs:
    row = [0.0] * m
    rhs = dh
    if f in bench:
        rhs += bench[f]
    else:
        row[unknown.index(f)] -= 1
    if to in bench:
        rhs -= bench[to]
    else:
        row[unknown.index(to)] += 1
    A.append(row); l.append(rhs); w.append(wt)
N = [[sum(w[i] * A[i][r] * A[i][c] for i in range(no)) for c in range(m)] for r in range(m)]
U = [sum(w[i] * A[i][r] * l[i] for i in range(no)) for r in range(m)]
Q = invert(N)
x = [sum(Q[r][c] * U[c] for c in range(m)) for r in range(m)]
H = dict(bench)
H.update({s: x[k] for k, s in enumerate(unknown)})
v = [H[to] - H[f] - dh for f, to, dh, wt in obs]
s0sq = sum(wi * vi * vi for wi, vi in zip(w, v)) / (no - m)
print("S0 = %.9f" % math.sqrt(s0sq))
for k, s in enumerate(unknown):
    print("%-10s H %.6f S %.6f" % (s, x[k], math.sqrt(s0sq * Q[k][k])))
for i, (f, to, dh, wt) in enumerate(obs):
    q = sum(A[i][a] * Q[a][b] * A[i][b] for a in range(m) for b in range(m))
    print("%-10s %-10s adj %.6f V %.6f S %.8f" % (f, to, H[to] - H[f], v[i], math.sqrt(s0sq * q)))
