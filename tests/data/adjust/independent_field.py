#!/usr/bin/python3
"""Independent numbers for the field-observation network tests.

Writes field files (field-*.fld) made from invented true coordinates with
seeded noise, and beside each the adjusted results this script computes on
its own (field-*.expected: point easting northing [height] [se sn]). It
shares no code with the program: its own parsing of what it wrote, its own
reduction of slope distances, a Jacobian by central differences, plain
normal equations, and numpy's pseudo-inverse for the free network (the
orientation unknowns eliminated first, so the minimum norm is over the
coordinates).

Run with /usr/bin/python3 from this folder: python3 independent_field.py
"""

import math
import numpy as np

RHO = 180 * 3600 / math.pi
R_EARTH = 6371000.0


# ---------------------------------------------------------------- writing

def dms(rad, decimals=2):
    deg = math.degrees(rad) % 360.0
    total = round(deg * 3600, decimals)
    d = int(total // 3600)
    m = int((total - d * 3600) // 60)
    s = total - d * 3600 - m * 60
    return f"{d}-{m:02d}-{s:0{3 + decimals}.{decimals}f}"


def parse_dms(text):
    d, m, s = text.split("-")
    return math.radians(int(d) + int(m) / 60 + float(s) / 3600)


def gon(rad):
    return f"{(rad * 200 / math.pi) % 400:.5f}"


def azimuth(p, q):
    return math.atan2(q[0] - p[0], q[1] - p[1]) % (2 * math.pi)


def wrap(a):
    return (a + math.pi) % (2 * math.pi) - math.pi


# ------------------------------------------------------------- adjustment

class Problem:
    """Observations as functions of a parameter vector."""

    def __init__(self, names, approx, fixed):
        self.names = names
        self.approx = {n: np.array(approx[n], float) for n in names}
        self.fixed = fixed          # names held in E and N
        self.obs = []               # (function(coords, orient), value, sigma, angular)
        self.sets = 0

    def unknown_names(self):
        return [n for n in self.names if n not in self.fixed]

    def unpack(self, x):
        coords = {n: self.approx[n][:2].copy() for n in self.names}
        k = 0
        for n in self.unknown_names():
            coords[n] = x[k:k + 2].copy()
            k += 2
        return coords, x[k:]

    def start(self, orientations):
        parts = [self.approx[n][:2] for n in self.unknown_names()]
        return np.concatenate(parts + [np.array(orientations, float)])


def solve(problem, x, free=False, tol=1e-10, datum=None):
    coord_count = 2 * len(problem.unknown_names())
    for _ in range(50):
        def f(xx):
            coords, orient = problem.unpack(xx)
            return np.array([o[0](coords, orient) for o in problem.obs])
        values = np.array([o[1] for o in problem.obs])
        angular = np.array([o[3] for o in problem.obs])
        w = np.array([1 / o[2] ** 2 for o in problem.obs])
        f0 = f(x)
        misclosure = values - f0
        misclosure[angular] = [wrap(v) for v in misclosure[angular]]
        J = np.zeros((len(values), len(x)))
        for j in range(len(x)):
            h = 1e-3 if j < coord_count else 1e-7
            xp, xm = x.copy(), x.copy()
            xp[j] += h
            xm[j] -= h
            d = f(xp) - f(xm)
            d[angular] = [wrap(v) for v in d[angular]]
            J[:, j] = d / (2 * h)
        N = J.T @ (w[:, None] * J)
        U = J.T @ (w * misclosure)
        if free:
            c = coord_count
            Noo_inv = np.linalg.inv(N[c:, c:])
            Nred = N[:c, :c] - N[:c, c:] @ Noo_inv @ N[c:, :c]
            Ured = U[:c] - N[:c, c:] @ Noo_inv @ U[c:]
            if datum is None:
                dc = np.linalg.pinv(Nred, rcond=1e-12) @ Ured
            else:
                # Bordered normal equations with the inner constraints over
                # the datum points: C' dc = 0, C the translation and rotation
                # columns on the datum points' coordinates only.
                C = datum_columns(problem, x, datum)
                B = np.block([[Nred, C], [C.T, np.zeros((3, 3))]])
                dc = np.linalg.solve(B, np.concatenate([Ured, np.zeros(3)]))[:c]
            do = Noo_inv @ (U[c:] - N[c:, :c] @ dc)
            dx = np.concatenate([dc, do])
        else:
            dx = np.linalg.solve(N, U)
        x = x + dx
        if np.max(np.abs(dx[:coord_count])) < tol:
            break
    v = misclosure - J @ dx
    r = len(values) - len(x) + (free_defect(problem) if free else 0)
    s02 = float(np.sum(w * v * v) / r)
    if free:
        c = coord_count
        Noo_inv = np.linalg.inv(N[c:, c:])
        Q = np.linalg.pinv(N[:c, :c] - N[:c, c:] @ Noo_inv @ N[c:, :c], rcond=1e-12)
    else:
        Q = np.linalg.inv(N)[:coord_count, :coord_count]
    return x, Q, s02


def datum_columns(problem, x, datum):
    coords, _ = problem.unpack(x)
    names = problem.unknown_names()
    ce = np.mean([coords[n][0] for n in datum])
    cn = np.mean([coords[n][1] for n in datum])
    C = np.zeros((2 * len(names), 3))
    for i, n in enumerate(names):
        if n in datum:
            C[2 * i, :] = [1, 0, coords[n][1] - cn]
            C[2 * i + 1, :] = [0, 1, -(coords[n][0] - ce)]
    return C


def free_defect(problem):
    return 3  # translations and rotation: the free networks here have distances


def height_solve(names, approx, fixed, obs):
    """obs: (from, to, dh, sigma); returns heights."""
    unknown = [n for n in names if n not in fixed]
    A = np.zeros((len(obs), len(unknown)))
    l = np.zeros(len(obs))
    w = np.zeros(len(obs))
    for i, (a, b, dh, s) in enumerate(obs):
        l[i] = dh - ((0 if b in unknown else approx[b]) - (0 if a in unknown else approx[a]))
        if b in unknown:
            A[i, unknown.index(b)] = 1
        if a in unknown:
            A[i, unknown.index(a)] = -1
        w[i] = 1 / s ** 2
    h = np.linalg.solve(A.T @ (w[:, None] * A), A.T @ (w * l))
    heights = dict(approx)
    for n, v in zip(unknown, h):
        heights[n] = v
    return heights


# --------------------------------------------------------------- networks

def direction_sets(path, truth, fixed, approx_shift, stations, rng, sigma_dir=1.0,
                   blunder=None):
    """A network of direction sets only; returns the problem as written."""
    names = list(truth)
    lines = ["TITLE Direction sets only", "UNITS METRES DEGREES",
             f"INSTRUMENT DIRECTION {sigma_dir}"]
    approx = {}
    for n in names:
        e, nn = truth[n]
        if n not in fixed:
            e += approx_shift[n][0]
            nn += approx_shift[n][1]
        approx[n] = (round(e, 3), round(nn, 3))
        lines.append(f"POINT {n} {approx[n][0]:.3f} {approx[n][1]:.3f}" +
                     (" FIX=EN" if n in fixed else ""))
    problem = Problem(names, approx, fixed)
    orientations = []
    for k, (at, targets) in enumerate(stations):
        zero = rng.uniform(0, 2 * math.pi)
        lines.append(f"SET {at}")
        for t in targets:
            d = azimuth(truth[at], truth[t]) - zero + rng.normal(0, sigma_dir / RHO)
            if blunder == (at, t):
                d += 10 * sigma_dir / RHO
            text = dms(d)
            lines.append(f"DIR {t} {text}")
            value = parse_dms(text)

            def fn(c, o, at=at, t=t, k=k):
                return azimuth(c[at], c[t]) - o[k]
            problem.obs.append((fn, value, sigma_dir / RHO, True))
        lines.append("END")
        orientations.append(zero)
    with open(path, "w", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")
    return problem, orientations


def write_expected(path, rows):
    with open(path, "w") as f:
        for row in rows:
            f.write(" ".join(str(v) if isinstance(v, str) else f"{v:.6f}" for v in row) + "\n")


def directions_case(rng):
    truth = {"A": (1000.0, 1000.0), "B": (1800.0, 1150.0), "C": (1650.0, 1900.0),
             "D": (900.0, 1750.0), "E": (1350.0, 1400.0)}
    fixed = {"A", "B"}
    shift = {n: rng.uniform(-0.3, 0.3, 2) for n in truth}
    stations = [("A", ["B", "C", "D", "E"]), ("B", ["C", "D", "E", "A"]),
                ("C", ["D", "E", "A", "B"]), ("D", ["E", "A", "B", "C"]),
                ("E", ["A", "B", "C", "D"])]
    problem, orient = direction_sets("field-directions.fld", truth, fixed, shift, stations, rng)
    x, Q, s02 = solve(problem, problem.start(orient))
    coords, _ = problem.unpack(x)
    write_expected("field-directions.expected",
                   [(n, coords[n][0], coords[n][1]) for n in truth])
    # The same network with a blunder of 10 sigma in one direction.
    direction_sets("field-blunder.fld", truth, fixed, shift, stations, rng,
                   blunder=("C", "A"))


def hilly_case(rng):
    """Slope distances with zenith angles, heights hundreds of metres apart."""
    truth = {"P1": (5000.0, 5000.0, 412.30), "P2": (6200.0, 5300.0, 655.80),
             "P3": (5900.0, 6150.0, 981.45), "P4": (4800.0, 6000.0, 318.20),
             "P5": (5500.0, 5600.0, 744.60), "P6": (6500.0, 6400.0, 1120.35)}
    fixed = {"P1", "P2"}
    k = 0.13
    s_dir, s_zen, s_c, s_ppm, ci, ct = 1.0, 2.0, 0.002, 2.0, 0.001, 0.001
    lines = ["TITLE Hilly terrain: slope distances with zenith angles",
             "UNITS METRES DEGREES",
             f"INSTRUMENT DIRECTION {s_dir} ZENITH {s_zen} DISTANCE {s_c} {s_ppm} CENTRING {ci} {ct}",
             f"REFRACTION {k}"]
    approx = {}
    for n, (e, nn, h) in truth.items():
        if n not in fixed:
            e += rng.uniform(-0.5, 0.5)
            nn += rng.uniform(-0.5, 0.5)
            h += rng.uniform(-0.5, 0.5)
        approx[n] = (round(e, 3), round(nn, 3), round(h, 3))
        lines.append(f"POINT {n} {approx[n][0]:.3f} {approx[n][1]:.3f} {approx[n][2]:.3f}" +
                     (" FIX=ENH" if n in fixed else ""))
    problem = Problem(list(truth), {n: approx[n] for n in truth}, fixed)
    height_obs = []
    orientations = []
    stations = [("P1", ["P2", "P3", "P4", "P5"]), ("P2", ["P3", "P5", "P6"]),
                ("P3", ["P4", "P5", "P6"]), ("P4", ["P5", "P1"]), ("P6", ["P5", "P2"])]
    for kset, (at, targets) in enumerate(stations):
        hi = round(rng.uniform(1.4, 1.7), 3)
        zero = rng.uniform(0, 2 * math.pi)
        lines.append(f"SET {at}")
        slopes = []
        for t in targets:
            P, T = truth[at], truth[t]
            hd = math.hypot(T[0] - P[0], T[1] - P[1])
            d_dir = math.hypot(approx[t][0] - approx[at][0], approx[t][1] - approx[at][1])
            sd_dir = math.sqrt((s_dir / RHO) ** 2 + (ci ** 2 + ct ** 2) / d_dir ** 2)
            d = azimuth(P, T) - zero + rng.normal(0, sd_dir)
            text = dms(d)
            lines.append(f"DIR {t} {text}")

            def fn(c, o, at=at, t=t, kset=kset):
                return azimuth(c[at], c[t]) - o[kset]
            problem.obs.append((fn, parse_dms(text), sd_dir, True))
            ht = round(rng.uniform(1.3, 1.8), 3)
            v = T[2] - P[2] - hi + ht - (1 - k) * hd ** 2 / (2 * R_EARTH)
            s = math.hypot(hd, v)
            z = math.atan2(hd, v)
            sd_s = math.sqrt((s_c + s_ppm * 1e-6 * s) ** 2 + ci ** 2 + ct ** 2)
            s_text = f"{s + rng.normal(0, sd_s):.4f}"
            z_text = dms(z + rng.normal(0, s_zen / RHO))
            slopes.append(f"SLOPE {at} {t} {s_text} {z_text} HI={hi:.3f} HT={ht:.3f}")
            # The reduction, as this script reads it back.
            s_obs, z_obs = float(s_text), parse_dms(z_text)
            sd_s = math.sqrt((s_c + s_ppm * 1e-6 * s_obs) ** 2 + ci ** 2 + ct ** 2)
            hd_obs = s_obs * math.sin(z_obs)
            sd_hd = math.hypot(math.sin(z_obs) * sd_s, s_obs * math.cos(z_obs) * s_zen / RHO)

            def fd(c, o, at=at, t=t):
                return math.hypot(c[t][0] - c[at][0], c[t][1] - c[at][1])
            problem.obs.append((fd, hd_obs, sd_hd, False))
            dh = s_obs * math.cos(z_obs) + hi - ht + (1 - k) * hd_obs ** 2 / (2 * R_EARTH)
            sd_dh = math.hypot(math.cos(z_obs) * sd_s, s_obs * math.sin(z_obs) * s_zen / RHO)
            height_obs.append((at, t, dh, sd_dh))
        lines.append("END")
        lines.extend(slopes)
        orientations.append(zero)
    with open("field-hilly.fld", "w", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")
    x, Q, s02 = solve(problem, problem.start(orientations))
    coords, _ = problem.unpack(x)
    heights = height_solve(list(truth), {n: approx[n][2] for n in truth}, fixed, height_obs)
    write_expected("field-hilly.expected",
                   [(n, coords[n][0], coords[n][1], heights[n]) for n in truth])


def free_case(rng):
    """No point held: directions and distances, in gons."""
    truth = {"F1": (200.0, 300.0), "F2": (850.0, 250.0), "F3": (950.0, 800.0),
             "F4": (300.0, 900.0), "F5": (600.0, 560.0)}
    s_dir_mgon, s_dist = 0.3, 0.002
    s_dir = s_dir_mgon * 1e-3 * math.pi / 200
    lines = ["TITLE Free network", "UNITS METRES GONS",
             f"INSTRUMENT DIRECTION {s_dir_mgon} DISTANCE {s_dist} 0"]
    approx = {}
    for n, (e, nn) in truth.items():
        approx[n] = (round(e + rng.uniform(-0.2, 0.2), 3), round(nn + rng.uniform(-0.2, 0.2), 3))
        lines.append(f"POINT {n} {approx[n][0]:.3f} {approx[n][1]:.3f}")
    problem = Problem(list(truth), approx, set())
    orientations = []
    stations = [("F1", ["F2", "F5", "F4"]), ("F2", ["F3", "F5", "F1"]),
                ("F3", ["F4", "F5", "F2"]), ("F4", ["F1", "F5", "F3"]),
                ("F5", ["F1", "F2", "F3", "F4"])]
    for kset, (at, targets) in enumerate(stations):
        zero = rng.uniform(0, 2 * math.pi)
        lines.append(f"SET {at}")
        for t in targets:
            text = gon(azimuth(truth[at], truth[t]) - zero + rng.normal(0, s_dir))
            lines.append(f"DIR {t} {text}")

            def fn(c, o, at=at, t=t, kset=kset):
                return azimuth(c[at], c[t]) - o[kset]
            problem.obs.append((fn, float(text) * math.pi / 200, s_dir, True))
        lines.append("END")
        orientations.append(zero)
    for a, b in [("F1", "F2"), ("F2", "F3"), ("F3", "F4"), ("F4", "F1"), ("F5", "F1"),
                 ("F5", "F3")]:
        d = math.hypot(truth[b][0] - truth[a][0], truth[b][1] - truth[a][1])
        text = f"{d + rng.normal(0, s_dist):.4f}"
        lines.append(f"DIST {a} {b} {text}")

        def fd(c, o, a=a, b=b):
            return math.hypot(c[b][0] - c[a][0], c[b][1] - c[a][1])
        problem.obs.append((fd, float(text), s_dist, False))
    with open("field-free.fld", "w", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")
    x, Q, s02 = solve(problem, problem.start(orientations), free=True)
    coords, _ = problem.unpack(x)
    rows = []
    for i, n in enumerate(truth):
        rows.append((n, coords[n][0], coords[n][1], math.sqrt(s02 * Q[2 * i, 2 * i]),
                     math.sqrt(s02 * Q[2 * i + 1, 2 * i + 1])))
    write_expected("field-free.expected", rows)
    # The same network with inner constraints over four of the five points.
    datum = ["F1", "F2", "F3", "F4"]
    last_point = max(i for i, l in enumerate(lines) if l.startswith("POINT"))
    lines.insert(last_point + 1, "DATUM " + " ".join(datum))
    with open("field-free-subset.fld", "w", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")
    x, _, _ = solve(problem, problem.start(orientations), free=True, datum=datum)
    coords, _ = problem.unpack(x)
    write_expected("field-free-subset.expected", [(n, coords[n][0], coords[n][1]) for n in truth])


if __name__ == "__main__":
    rng = np.random.default_rng(20261213)
    directions_case(rng)
    hilly_case(rng)
    free_case(rng)
