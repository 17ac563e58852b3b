#!/usr/bin/env python3
"""Independent least squares solution of a horizontal network data file.

Used only to derive expected numbers for the adjustment tests. It shares no
code or formulas with the C++ solver: the design matrix comes from central
finite differences of the observation functions, the normal matrix is inverted
by plain Gauss-Jordan elimination, and each error ellipse comes from the
eigen-decomposition of the station's 2x2 covariance block.

usage: independent_lsq.py FILE [--unit-s0] [--trace]
  --unit-s0  reference variance from unweighted residuals (file without
             standard deviations); the solution itself still uses the
             default weights.
  --trace    print, for each Gauss-Newton step from the file's own
             approximations, the largest coordinate correction and the
             weighted and unweighted sums of squared residuals after it.
"""
import math
import sys

RHO = 180 * 3600 / math.pi
TWO_PI = 2 * math.pi


def wrap(a):  # into (-pi, pi]
    a = math.fmod(a, TWO_PI)
    if a > math.pi:
        a -= TWO_PI
    if a <= -math.pi:
        a += TWO_PI
    return a


def fields(line):
    return line.replace(",", " ").replace("\t", " ").split()


def angle(tokens):
    d = int(tokens[0])
    if "." in tokens[1]:
        return math.radians(d + float(tokens[1]) / 60), tokens[2:]
    return math.radians(d + float(tokens[1]) / 60 + float(tokens[2]) / 3600), tokens[3:]


def read(path):
    lines = open(path, encoding="latin-1").read().splitlines()
    nd, na, naz, nc, n = map(int, fields(lines[1]))
    names, xy = [], []
    for i in range(n):
        t = fields(lines[2 + i])
        names.append(t[0][:10].upper())
        xy.append([float(t[1]), float(t[2])])
    idx = {nm: i for i, nm in reversed(list(enumerate(names)))}
    obs = []  # (kind, stations, value, sigma or None)
    k = 2 + n
    for _ in range(nd):
        t = fields(lines[k]); k += 1
        obs.append(("d", [idx[t[0][:10].upper()], idx[t[1][:10].upper()]], float(t[2]),
                    float(t[3]) if len(t) > 3 else None))
    for _ in range(na):
        t = fields(lines[k]); k += 1
        v, rest = angle(t[3:])
        obs.append(("a", [idx[s[:10].upper()] for s in t[:3]], v,
                    float(rest[0]) / RHO if rest else None))
    for _ in range(naz):
        t = fields(lines[k]); k += 1
        v, rest = angle(t[2:])
        obs.append(("z", [idx[t[0][:10].upper()], idx[t[1][:10].upper()]], v,
                    float(rest[0]) / RHO if rest else None))
    return names, xy, nc, obs


def azimuth(p, q):
    return math.atan2(q[0] - p[0], q[1] - p[1]) % TWO_PI


def compute(kind, st, xy):
    if kind == "d":
        a, b = xy[st[0]], xy[st[1]]
        return math.hypot(b[0] - a[0], b[1] - a[1])
    if kind == "z":
        return azimuth(xy[st[0]], xy[st[1]])
    b, o, f = (xy[s] for s in st)
    return (azimuth(o, f) - azimuth(o, b)) % TWO_PI


def residual(kind, obs_value, comp):
    v = obs_value - comp
    return v if kind == "d" else wrap(v)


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


def main():
    path = sys.argv[1]
    unit_s0 = "--unit-s0" in sys.argv
    names, xy, nc, obs = read(path)
    n = len(names)
    m = 2 * (n - nc)
    # default weights, from the coordinates as read
    sig = []
    for kind, st, v, s in obs:
        if s is not None:
            sig.append(s)
        elif kind == "d":
            sig.append(1.0)
        elif kind == "z":
            sig.append(0.001)
        else:
            b, o, f = (xy[i] for i in st)
            mean = (math.hypot(b[0] - o[0], b[1] - o[1]) + math.hypot(f[0] - o[0], f[1] - o[1])) / 2
            sig.append(1.0 / mean)
    w = [1 / s ** 2 for s in sig]

    def design(xy):
        rows = []
        h = 1e-3
        for kind, st, v, s in obs:
            row = [0.0] * m
            for u in range(m):
                s_idx = nc + u // 2
                if s_idx not in st:
                    continue
                c = u % 2
                p = [q[:] for q in xy]; p[s_idx][c] += h
                mm = [q[:] for q in xy]; mm[s_idx][c] -= h
                row[u] = wrap(compute(kind, st, p) - compute(kind, st, mm)) / (2 * h)
            rows.append(row)
        return rows

    trace = "--trace" in sys.argv
    for it in range(50):
        A = design(xy)
        l = [residual(k, v, compute(k, st, xy)) for k, st, v, s in obs]
        N = [[sum(w[i] * A[i][r] * A[i][c] for i in range(len(obs))) for c in range(m)] for r in range(m)]
        U = [sum(w[i] * A[i][r] * l[i] for i in range(len(obs))) for r in range(m)]
        Q = invert(N)
        x = [sum(Q[r][c] * U[c] for c in range(m)) for r in range(m)]
        for u in range(m):
            xy[nc + u // 2][u % 2] += x[u]
        if trace:
            v = [residual(k, vv, compute(k, st, xy)) for k, st, vv, s in obs]
            print("step %2d max|dx| %.3e  sum w v^2 %.9e  sum v^2 %.9e" % (
                it + 1, max(abs(t) for t in x), sum(wi * vi * vi for wi, vi in zip(w, v)),
                sum(vi * vi for vi in v)))
        if max(abs(t) for t in x) < 1e-10:
            break
    A = design(xy)
    N = [[sum(w[i] * A[i][r] * A[i][c] for i in range(len(obs))) for c in range(m)] for r in range(m)]
    Q = invert(N)
    r = len(obs) - m
    vs = [residual(k, v, compute(k, st, xy)) for k, st, v, s in obs]
    ww = [1.0] * len(obs) if unit_s0 else w
    s0sq = sum(wi * vi * vi for wi, vi in zip(ww, vs)) / r
    s0 = math.sqrt(s0sq)
    print("iterations to 1e-10: %d" % (it + 1))
    print("S0 = %.9f" % s0)
    for k in range(n - nc):
        e, nn = 2 * k, 2 * k + 1
        qee, qnn, qen = Q[e][e], Q[nn][nn], Q[e][nn]
        tr, det = qee + qnn, qee * qnn - qen * qen
        lmax = tr / 2 + math.sqrt(tr * tr / 4 - det)
        lmin = tr / 2 - math.sqrt(tr * tr / 4 - det)
        # eigenvector of lmax in (E, N); its azimuth in [0, 180)
        if abs(qen) > 1e-300:
            vec = (qen, lmax - qee)
        else:
            vec = (1.0, 0.0) if qee >= qnn else (0.0, 1.0)
        t = math.degrees(math.atan2(vec[0], vec[1])) % 180
        print("%-10s E %.6f N %.6f Sn %.6f Se %.6f Su %.6f Sv %.6f t %.4f" % (
            names[nc + k], xy[nc + k][0], xy[nc + k][1], s0 * math.sqrt(qnn), s0 * math.sqrt(qee),
            s0 * math.sqrt(lmax), s0 * math.sqrt(lmin), t))
    for i, (kind, st, v, s) in enumerate(obs):
        q = sum(A[i][a] * Q[a][b] * A[i][b] for a in range(m) for b in range(m))
        sd = s0 * math.sqrt(max(q, 0.0))
        comp = compute(kind, st, xy)
        if kind == "d":
            print("dist %-24s adj %.6f V %.6f S %.6f" % ("-".join(names[j] for j in st), comp, vs[i], sd))
        else:
            print("%s %-24s adj %.8f deg V %.4f\" S %.4f\"" % ("ang " if kind == "a" else "azim",
                  "-".join(names[j] for j in st), math.degrees(comp), vs[i] * RHO, sd * RHO))


main()
