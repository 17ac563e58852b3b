#!/usr/bin/python3
"""Independent numbers for the 3D control survey tests (field files with FRAME).

Writes control-*.fld files made from invented true positions with seeded
noise, and beside each the adjusted results this script computes on its own
(control-*.expected). It shares no code and no formulas file with the
program: geodetic and geocentric coordinates from the textbook closed forms
(checked here against GeographicLib's CartConvert), geoid undulations of the
EGM96 15' grid through PROJ (pyproj's vgridshift), its own observation
functions written on plain 3D vectors, a Jacobian by central differences,
and plain normal equations (bordered by the inner constraints for the free
network).

Files:
  control-tetra.fld      local frame: four points on a tetrahedron 1.5-3 km
                         apart and up to 2.4 km high, direction sets, slope
                         distances with zenith angles, height differences
  control-mixed.fld      WGS 84: GNSS vectors with covariances, direction
                         sets, slope distances, zenith angles and leveled
                         height differences with EGM96 undulations; one
                         station held
  control-mixed-free.fld the same with no station held (inner constraints
                         over all stations)
  control-mixed-exact.fld the fixed network with error-free observations
  control-blunder-vector.fld, control-blunder-zenith.fld: the fixed network
                         with 10 sigma added to one GNSS component and to one
                         zenith angle
Expected rows: local frame "name x y h"; geodetic "name lat_deg lon_deg h"
and "ORIENT set seconds" for each set's orientation.

Run with /usr/bin/python3 from this folder: python3 independent_control.py
(needs python3-numpy, python3-pyproj and geographiclib-tools).
"""

import math
import numpy as np

RHO = 180 * 3600 / math.pi
R_SPHERE = 6371000.0
K_REFR = 0.13
A_WGS, F_WGS = 6378137.0, 1 / 298.257223563


# ------------------------------------------------------------ text helpers

def dms(rad, decimals=3):
    neg = rad < 0
    deg = abs(math.degrees(rad))
    total = round(deg * 3600, decimals)
    d = int(total // 3600)
    m = int((total - d * 3600) // 60)
    s = total - d * 3600 - m * 60
    return f"{'-' if neg else ''}{d}-{m:02d}-{s:0{3 + decimals}.{decimals}f}"


def parse_dms(text):
    neg = text.startswith("-")
    d, m, s = text.lstrip("-").split("-")
    v = math.radians(int(d) + int(m) / 60 + float(s) / 3600)
    return -v if neg else v


def wrap(a):
    return (a + math.pi) % (2 * math.pi) - math.pi


# ----------------------------------------------------------- the ellipsoid

E2 = F_WGS * (2 - F_WGS)


def geodetic_to_xyz(lat, lon, h):
    n = A_WGS / math.sqrt(1 - E2 * math.sin(lat) ** 2)
    return np.array([(n + h) * math.cos(lat) * math.cos(lon),
                     (n + h) * math.cos(lat) * math.sin(lon),
                     (n * (1 - E2) + h) * math.sin(lat)])


def xyz_to_geodetic(p):
    x, y, z = p
    lon = math.atan2(y, x)
    r = math.hypot(x, y)
    lat = math.atan2(z, r * (1 - E2))
    for _ in range(50):
        n = A_WGS / math.sqrt(1 - E2 * math.sin(lat) ** 2)
        h = r / math.cos(lat) - n
        lat = math.atan2(z, r * (1 - E2 * n / (n + h)))
    n = A_WGS / math.sqrt(1 - E2 * math.sin(lat) ** 2)
    return lat, lon, r / math.cos(lat) - n


def check_against_geographiclib():
    """The closed forms above against GeographicLib's CartConvert."""
    import subprocess
    for lat, lon, h in [(47.1, 8.3, 512.0), (-33.9, 151.2, 40.0)]:
        mine = geodetic_to_xyz(math.radians(lat), math.radians(lon), h)
        out = subprocess.run(["CartConvert", "-p", "9"], input=f"{lat} {lon} {h}\n",
                             capture_output=True, text=True, check=True).stdout
        theirs = np.array([float(v) for v in out.split()])
        assert np.max(np.abs(mine - theirs)) < 1e-6, (mine, theirs)
        back = xyz_to_geodetic(mine)
        assert abs(math.degrees(back[0]) - lat) < 1e-12 and abs(back[2] - h) < 1e-6


def up_vector(lat, lon):
    return np.array([math.cos(lat) * math.cos(lon), math.cos(lat) * math.sin(lon), math.sin(lat)])


def horizon(up, pole):
    east = np.cross(pole, up)
    east /= np.linalg.norm(east)
    return east, np.cross(up, east), up


# ------------------------------------------------------------- the frames

class LocalFrame:
    """x east, y north, z up; the sphere's centre at (0, 0, -R). A station's
    x, y are the orthographic coordinates, on the tangent plane at the
    origin, of its foot on the sphere; its height runs along the sphere's
    radius through that foot (so x, y stay the same along its vertical)."""
    pole = np.array([0.0, 1.0, 0.0])
    centre = np.array([0.0, 0.0, -R_SPHERE])

    def position(self, c):
        x, y, h = c
        foot = np.array([x, y, math.sqrt(R_SPHERE ** 2 - x * x - y * y) - R_SPHERE])
        return self.centre + (R_SPHERE + h) / R_SPHERE * (foot - self.centre)

    def up(self, c):
        p = self.position(c) - self.centre
        return p / np.linalg.norm(p)

    def height(self, c):
        return c[2]


class FlatFrame:
    """Parallel verticals: x, y, h are Cartesian, every vertical is z."""
    pole = np.array([0.0, 1.0, 0.0])

    def position(self, c):
        return np.array(c, float)

    def up(self, c):
        return np.array([0.0, 0.0, 1.0])

    def height(self, c):
        return c[2]


class Wgs84Frame:
    pole = np.array([0.0, 0.0, 1.0])

    def position(self, c):
        return geodetic_to_xyz(*c)

    def up(self, c):
        return up_vector(c[0], c[1])

    def astronomic_up(self, c, xi, eta):
        return up_vector(c[0] + xi, c[1] + eta / math.cos(c[0]))

    def height(self, c):
        return c[2]


# ------------------------------------------------ observations as functions

def sight(frame, ci, cj, hi, ht, deflection=(0.0, 0.0)):
    """E, N, U of the target seen from the instrument, in its horizon: the
    astronomic one, turned from the normal by the deflection (xi, eta) of the
    instrument's station; instrument and target heights along the normals."""
    ui, uj = frame.up(ci), frame.up(cj)
    d = frame.position(cj) + ht * uj - frame.position(ci) - hi * ui
    e, n, u = horizon(frame.astronomic_up(ci, *deflection) if any(deflection) else ui, frame.pole)
    return d @ e, d @ n, d @ u


def f_direction(frame, ci, cj, hi, ht, orient, deflection=(0.0, 0.0)):
    e, n, _ = sight(frame, ci, cj, hi, ht, deflection)
    return math.atan2(e, n) - orient


def f_slope(frame, ci, cj, hi, ht):
    return math.sqrt(sum(v * v for v in sight(frame, ci, cj, hi, ht)))


def f_zenith(frame, ci, cj, hi, ht, radius=R_SPHERE, deflection=(0.0, 0.0)):
    e, n, u = sight(frame, ci, cj, hi, ht, deflection)
    d = math.hypot(e, n)
    return math.atan2(d, u) - K_REFR * d / (2 * radius)


def f_vector(frame, ci, cj, hi, ht):
    return (frame.position(cj) + ht * frame.up(cj)) - (frame.position(ci) + hi * frame.up(ci))


def flat_sight(frame, ci, cj, hi, ht):
    """Parallel verticals with the plane mode's correction of a reduced height
    difference: the sight's rise less (1 - k) d^2 / (2R), so that d = s sin z
    and dH = s cos z + hi - ht + (1 - k) d^2 / (2R) hold exactly."""
    e, n, u = sight(frame, ci, cj, hi, ht)
    d = math.hypot(e, n)
    return d, u - (1 - K_REFR) * d * d / (2 * R_SPHERE)


def f_slope_flat(frame, ci, cj, hi, ht):
    return math.hypot(*flat_sight(frame, ci, cj, hi, ht))


def f_zenith_flat(frame, ci, cj, hi, ht):
    return math.atan2(*flat_sight(frame, ci, cj, hi, ht))


# ------------------------------------------------------------- adjustment

class Network:
    def __init__(self, frame, names, approx, held, scale):
        self.frame = frame
        self.names = names
        self.approx = {n: np.array(approx[n], float) for n in names}
        self.held = held          # name -> set of axes held (0, 1, 2)
        self.scale = scale        # parameter units per metre step (per axis)
        self.obs = []             # (function(coords, orient) -> array, value array, cov matrix, angular mask)
        self.sets = []

    def params(self):
        out = []
        for n in self.names:
            for a in range(3):
                if a not in self.held.get(n, set()):
                    out.append((n, a))
        return out

    def unpack(self, x, base):
        coords = {n: base[n].copy() for n in self.names}
        p = self.params()
        for k, (n, a) in enumerate(p):
            coords[n][a] = x[k]
        return coords, x[len(p):]


def adjust(net, orient0, free=None, iterations=30):
    p = net.params()
    coords = {n: net.approx[n].copy() for n in net.names}
    x = np.concatenate([[coords[n][a] for n, a in p], orient0])
    steps = np.array([net.scale[a] for _, a in p] + [1e-7] * len(orient0))
    for _ in range(iterations):
        def f(xx):
            c, o = net.unpack(xx, coords)
            return np.concatenate([np.atleast_1d(ob[0](c, o)) for ob in net.obs])
        l = np.concatenate([np.atleast_1d(ob[1]) for ob in net.obs])
        ang = np.concatenate([np.atleast_1d(ob[3]) for ob in net.obs])
        C = np.zeros((len(l), len(l)))
        k = 0
        for ob in net.obs:
            m = np.atleast_2d(ob[2])
            C[k:k + len(m), k:k + len(m)] = m
            k += len(m)
        W = np.linalg.inv(C)
        f0 = f(x)
        w = l - f0
        w[ang] = [wrap(v) for v in w[ang]]
        J = np.zeros((len(l), len(x)))
        for j in range(len(x)):
            xp, xm = x.copy(), x.copy()
            xp[j] += steps[j]
            xm[j] -= steps[j]
            d = f(xp) - f(xm)
            d[ang] = [wrap(v) for v in d[ang]]
            J[:, j] = d / (2 * steps[j])
        N = J.T @ W @ J
        U = J.T @ W @ w
        if free is None:
            dx = np.linalg.solve(N, U)
        else:
            # Inner constraints on each correction: G' dx = 0, G's rows those
            # of the datum stations' parameters (zero elsewhere), taken at the
            # current coordinates.
            G = free(net, *net.unpack(x, coords))
            B = np.block([[N, G], [G.T, np.zeros((G.shape[1], G.shape[1]))]])
            dx = np.linalg.solve(B, np.concatenate([U, np.zeros(G.shape[1])]))[:len(x)]
        x = x + dx
        if np.max(np.abs(dx[:len(p)] / steps[:len(p)] * 1e-3)) < 1e-12:
            break
    w = l - f(x)
    w[ang] = [wrap(v) for v in w[ang]]
    net.sigma0 = math.sqrt(w @ W @ w / (len(l) - len(x)))
    # Of the parameters and orientations, a priori (a fixed network).
    net.cofactors = np.linalg.inv(N) if free is None else None
    c, o = net.unpack(x, coords)
    return c, o


def horizontal_datum(net, coords, orient):
    """The columns of an open horizontal shift and rotation over every
    station, in the parameters: east and north of the horizon at the
    stations' centroid (its up the mean of their verticals) and the turn
    about that up through the centroid, each station's part solved from its
    position's Jacobian by its x, y, h."""
    frame = net.frame
    names = net.names
    positions = {n: frame.position(coords[n]) for n in names}
    c = sum(positions.values()) / len(names)
    up = sum(frame.up(coords[n]) for n in names)
    up /= np.linalg.norm(up)
    east, north, _ = horizon(up, frame.pole)
    p = net.params()
    G = np.zeros((len(p) + len(orient), 3))
    for n in names:
        jac = np.zeros((3, 3))
        for a in range(3):
            cp, cm = coords[n].copy(), coords[n].copy()
            cp[a] += 1e-3
            cm[a] -= 1e-3
            jac[:, a] = (frame.position(cp) - frame.position(cm)) / 2e-3
        columns = [np.linalg.solve(jac, g) for g in (east, north, np.cross(up, positions[n] - c))]
        for k, (m, a) in enumerate(p):
            if m == n:
                G[k] = [col[a] for col in columns]
    return G


# ------------------------------------------------------------- writing

def write(path, lines):
    with open(path, "w", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


def write_expected(path, rows):
    with open(path, "w") as f:
        for row in rows:
            f.write(" ".join(v if isinstance(v, str) else f"{v:.13f}" for v in row) + "\n")


# --------------------------------------------------------- tetrahedron

def random_covariance(rng, n, sigma):
    """A covariance of n directions (radians^2): standard deviations about
    sigma and correlations that the set's orientation does not absorb."""
    a = rng.normal(0, 1, (n, n)) * 0.5 + np.eye(n)
    c = a @ a.T
    d = np.sqrt(np.diag(c))
    s = sigma * (0.8 + 0.4 * rng.uniform(size=n))
    return c / np.outer(d, d) * np.outer(s, s)


def tetra_case(rng, truth=None, path="control-tetra",
               title="Tetrahedron: a steep network in a local frame", set_covariance=False,
               held=None):
    """A local-frame network of direction sets, slope lines and leveled
    differences. Expected rows: the rigorous solution on the sphere, then
    ("FLAT") the one with parallel verticals and the plane mode's height
    correction, which differs from the plane mode by the correlations the
    plane mode drops only. With set_covariance each set has a covariance
    block (file: COVARIANCE in arc seconds squared) and the row SIGMA0 gives
    the standard deviation of unit weight. With held given (name -> axes)
    and no station held in plane, the horizontal shift and rotation are
    taken up by inner constraints over every station (DATUM)."""
    frame = LocalFrame()
    truth = truth or {"T1": (0.0, 0.0, 200.0), "T2": (2400.0, 600.0, 350.0),
                      "T3": (900.0, 2500.0, 820.0), "T4": (1100.0, 1000.0, 2600.0)}
    first, second = list(truth)[:2]
    held = held or {first: {0, 1, 2}, second: {0, 1}}
    free = all(axes == {2} for axes in held.values())
    s_dir, s_zen, s_c, s_ppm, s_h = 1.0, 1.5, 0.002, 2.0, 0.003
    approx = {}
    lines = [f"TITLE {title}",
             "UNITS METRES DEGREES", "FRAME LOCAL",
             f"INSTRUMENT DIRECTION {s_dir} ZENITH {s_zen} DISTANCE {s_c} {s_ppm} HEIGHT {s_h}",
             f"REFRACTION {K_REFR}"]
    for n, c in truth.items():
        a = np.array(c)
        if n not in held:
            a = a + rng.uniform(-0.3, 0.3, 3)
        elif held[n] == {0, 1}:
            a = a + np.array([0, 0, rng.uniform(-0.3, 0.3)])
        elif held[n] == {2}:
            a = a + np.array([rng.uniform(-0.3, 0.3), rng.uniform(-0.3, 0.3), 0])
        approx[n] = tuple(round(v, 3) for v in a)
        fix = "".join("ENH"[k] for k in sorted(held.get(n, set())))
        lines.append(f"POINT {n} {approx[n][0]:.3f} {approx[n][1]:.3f} {approx[n][2]:.3f}" +
                     (f" FIX={fix}" if fix else ""))
    if free:
        lines.append("DATUM " + " ".join(truth))
    tc = {n: np.array(c) for n, c in truth.items()}
    orient0 = []
    names = list(truth)
    # What was observed: ("D", set, [(at, t, hi, ht, value)], covariance),
    # ("S", at, t, hi, ht, value, variance), ("Z", ...), ("H", a, b, value, variance).
    observed = []
    for at in names:
        hi = round(rng.uniform(1.4, 1.7), 3)
        zero = rng.uniform(0, 2 * math.pi)
        targets = [t for t in names if t != at]
        lines.append(f"SET {at} HI={hi:.3f}")
        sd_dir = s_dir / RHO
        cov = (random_covariance(rng, len(targets), sd_dir) if set_covariance
               else np.eye(len(targets)) * sd_dir ** 2)
        noise = np.linalg.cholesky(cov) @ rng.normal(0, 1, len(targets)) if set_covariance else None
        slopes, directions = [], []
        for k, t in enumerate(targets):
            ht = round(rng.uniform(1.3, 1.8), 3)
            error = noise[k] if set_covariance else rng.normal(0, sd_dir)
            text = dms(f_direction(frame, tc[at], tc[t], hi, ht, zero) % (2 * math.pi) + error)
            lines.append(f"DIR {t} {text} HT={ht:.3f}")
            directions.append((at, t, hi, ht, parse_dms(text)))
            s = f_slope(frame, tc[at], tc[t], hi, ht)
            sd_s = s_c + s_ppm * 1e-6 * s
            s_text = f"{s + rng.normal(0, sd_s):.4f}"
            z_text = dms(f_zenith(frame, tc[at], tc[t], hi, ht) + rng.normal(0, s_zen / RHO))
            slopes.append(f"SLOPE {at} {t} {s_text} {z_text} HI={hi:.3f} HT={ht:.3f}")
            sd_s = s_c + s_ppm * 1e-6 * float(s_text)
            observed.append(("S", at, t, hi, ht, float(s_text), sd_s ** 2))
            observed.append(("Z", at, t, hi, ht, parse_dms(z_text), (s_zen / RHO) ** 2))
        if set_covariance:
            upper = [cov[i, j] * RHO * RHO for i in range(len(targets)) for j in range(i, len(targets))]
            lines.append("COVARIANCE " + " ".join(f"{v:.6f}" for v in upper))
            cov = np.array([[0.0] * len(targets) for _ in targets])
            k = 0
            for i in range(len(targets)):
                for j in range(i, len(targets)):
                    cov[i, j] = cov[j, i] = round(upper[k], 6) / (RHO * RHO)
                    k += 1
        observed.append(("D", len(orient0), directions, cov))
        lines.append("END")
        lines.extend(slopes)
        orient0.append(zero)
    for a, b in zip(names, names[1:] + names[:1]):
        dh = tc[b][2] - tc[a][2] + rng.normal(0, s_h)
        lines.append(f"HDIFF {a} {b} {dh:.4f}")
        observed.append(("H", a, b, round(dh, 4), s_h ** 2))
    write(path + ".fld", lines)

    def network(frame, slope, zenith):
        net = Network(frame, names, approx, held, [1e-3, 1e-3, 1e-3])
        for entry in observed:
            if entry[0] == "D":
                _, k, directions, cov = entry
                net.obs.append((lambda c, o, k=k, ds=directions: np.array(
                                    [f_direction(frame, c[at], c[t], hi, ht, o[k]) for at, t, hi, ht, _ in ds]),
                                np.array([d[4] for d in directions]), cov, np.array([True] * len(directions))))
            elif entry[0] == "H":
                _, a, b, value, var = entry
                net.obs.append((lambda c, o, a=a, b=b: c[b][2] - c[a][2], value, var, False))
            else:
                kind, at, t, hi, ht, value, var = entry
                fn = slope if kind == "S" else zenith
                net.obs.append((lambda c, o, at=at, t=t, hi=hi, ht=ht, fn=fn: fn(frame, c[at], c[t], hi, ht),
                                value, var, kind == "Z"))
        return net

    sphere = network(frame, f_slope, f_zenith)
    datum = horizontal_datum if free else None
    coords, orient = adjust(sphere, np.array(orient0), datum)
    flat, _ = adjust(network(FlatFrame(), f_slope_flat, f_zenith_flat), np.array(orient0), datum)
    write_expected(path + ".expected",
                   [(n, *coords[n]) for n in names] +
                   [("ORIENT", f"{k}", float(np.degrees(orient[k] % (2 * math.pi)) * 3600))
                    for k in range(len(orient))] +
                   [("FLAT", n, *flat[n]) for n in names] +
                   ([("SIGMA0", sphere.sigma0)] if set_covariance else []))
    return lines


# ------------------------------------------------------------- mixed WGS 84

def undulation(lat, lon):
    from pyproj import Transformer
    t = Transformer.from_pipeline("+proj=vgridshift +grids=egm96_15.gtx +multiplier=1")
    return t.transform(math.degrees(lon), math.degrees(lat), 0.0, radians=False)[2]


def mixed_networks(rng):
    frame = Wgs84Frame()
    base_lat, base_lon = math.radians(46.95), math.radians(7.45)
    m_per_rad = 6371000.0
    plan = {"M1": (0, 0, 560.0), "M2": (3200, 400, 610.0), "M3": (1500, 2800, 905.0),
            "M4": (-900, 2100, 1230.0), "M5": (1200, 1200, 700.0)}
    truth = {}
    for n, (e, nn, h) in plan.items():
        truth[n] = np.array([base_lat + nn / m_per_rad, base_lon + e / (m_per_rad * math.cos(base_lat)), h])
    und = {n: undulation(c[0], c[1]) for n, c in truth.items()}
    s_dir, s_zen, s_c, s_ppm, s_h = 1.0, 2.0, 0.002, 2.0, 0.002
    names = list(truth)
    vectors = [("M1", "M2"), ("M1", "M3"), ("M2", "M3"), ("M3", "M4"), ("M1", "M4"), ("M2", "M5")]
    sets = [("M1", ["M2", "M3", "M5"]), ("M3", ["M4", "M5", "M2"]), ("M5", ["M1", "M4", "M2"])]
    slopes_at = [("M1", "M5"), ("M3", "M5"), ("M5", "M4"), ("M3", "M4")]
    levels = [("M1", "M5"), ("M5", "M3"), ("M2", "M5")]
    tc = dict(truth)
    approx = {}
    for n, c in truth.items():
        approx[n] = c + (np.array([rng.uniform(-3e-7, 3e-7), rng.uniform(-3e-7, 3e-7),
                                   rng.uniform(-0.3, 0.3)]) if n != "M1" else 0)
    # Noise drawn once, so that every variant carries the same observations.
    hi_of = {n: round(rng.uniform(1.4, 1.7), 3) for n in names}
    noise = {}
    records = []   # (kind, data...) in file order

    def gnss_cov():
        a = rng.normal(0, 1, (3, 3)) * 0.002
        return a @ a.T + np.eye(3) * 4e-6

    for a, b in vectors:
        cov = gnss_cov()
        L = np.linalg.cholesky(cov)
        noise[("V", a, b)] = L @ rng.normal(0, 1, 3)
        records.append(("V", a, b, cov))
    orient0 = []
    for at, targets in sets:
        zero = rng.uniform(0, 2 * math.pi)
        orient0.append(zero)
        for t in targets:
            noise[("D", at, t)] = rng.normal(0, s_dir / RHO)
        records.append(("S", at, targets, zero))
    for a, b in slopes_at:
        noise[("SD", a, b)] = rng.normal(0, 1)
        noise[("Z", a, b)] = rng.normal(0, s_zen / RHO)
        records.append(("L", a, b))
    for a, b in levels:
        noise[("H", a, b)] = rng.normal(0, s_h)
        records.append(("H", a, b))

    def build(variant):
        exact = variant == "exact"
        held = {} if variant == "free" else {"M1": {0, 1, 2}}
        lines = ["TITLE Mixed control survey: GNSS, total station and leveling",
                 "UNITS METRES DEGREES", "FRAME GEODETIC WGS 84", "GEOID egm96_15.gtx",
                 f"INSTRUMENT DIRECTION {s_dir} ZENITH {s_zen} DISTANCE {s_c} {s_ppm} HEIGHT {s_h}",
                 f"REFRACTION {K_REFR}"]
        start = truth if exact else approx
        rounded = {}
        for n in names:
            c = start[n]
            lat_t, lon_t = dms(c[0], 6), dms(c[1], 6)
            rounded[n] = np.array([parse_dms(lat_t), parse_dms(lon_t), round(c[2], 4)])
            fix = " FIX=ENH" if n in held else ""
            lines.append(f"POINT {n} {lat_t} {lon_t} {c[2]:.4f}{fix}")
        if variant == "free":
            lines.append("DATUM " + " ".join(names))
        net = Network(frame, names, rounded, held, [1e-9, 1e-9, 1e-3])
        ky = 0
        for rec in records:
            if rec[0] == "V":
                _, a, b, cov = rec
                v = f_vector(frame, tc[a], tc[b], hi_of[a], hi_of[b])
                if not exact:
                    v = v + noise[("V", a, b)]
                    if variant == "blunder-vector" and (a, b) == ("M2", "M3"):
                        v[1] += 10 * math.sqrt(cov[1, 1])
                c6 = [cov[0, 0], cov[0, 1], cov[0, 2], cov[1, 1], cov[1, 2], cov[2, 2]]
                vt = [f"{x:.4f}" for x in v]
                lines.append(f"GNSS {a} {b} {' '.join(vt)} " + " ".join(f"{x:.9e}" for x in c6) +
                             f" HI={hi_of[a]:.3f} HT={hi_of[b]:.3f}")
                covr = np.array([[c6[0], c6[1], c6[2]], [c6[1], c6[3], c6[4]], [c6[2], c6[4], c6[5]]])
                net.obs.append((lambda c, o, a=a, b=b: f_vector(frame, c[a], c[b], hi_of[a], hi_of[b]),
                                np.array([float(x) for x in vt]), covr, np.array([False] * 3)))
            elif rec[0] == "S":
                _, at, targets, zero = rec
                lines.append(f"SET {at} HI={hi_of[at]:.3f}")
                for t in targets:
                    d = f_direction(frame, tc[at], tc[t], hi_of[at], hi_of[t], zero) % (2 * math.pi)
                    if not exact:
                        d += noise[("D", at, t)]
                    text = dms(d, 3)
                    lines.append(f"DIR {t} {text} HT={hi_of[t]:.3f}")
                    e, n_, _ = sight(frame, tc[at], tc[t], 0, 0)
                    sd = s_dir / RHO
                    net.obs.append((lambda c, o, at=at, t=t, k=ky: f_direction(frame, c[at], c[t], hi_of[at], hi_of[t], o[k]),
                                    parse_dms(text), sd ** 2, True))
                lines.append("END")
                ky += 1
            elif rec[0] == "L":
                _, a, b = rec
                s = f_slope(frame, tc[a], tc[b], hi_of[a], hi_of[b])
                sd_s = s_c + s_ppm * 1e-6 * s
                z = f_zenith(frame, tc[a], tc[b], hi_of[a], hi_of[b])
                if not exact:
                    s += noise[("SD", a, b)] * sd_s
                    z += noise[("Z", a, b)]
                    if variant == "blunder-zenith" and (a, b) == ("M3", "M5"):
                        z += 10 * s_zen / RHO
                st, zt = f"{s:.4f}", dms(z, 3)
                lines.append(f"SLOPE {a} {b} {st} {zt} HI={hi_of[a]:.3f} HT={hi_of[b]:.3f}")
                sd_s = s_c + s_ppm * 1e-6 * float(st)
                net.obs.append((lambda c, o, a=a, b=b: f_slope(frame, c[a], c[b], hi_of[a], hi_of[b]),
                                float(st), sd_s ** 2, False))
                net.obs.append((lambda c, o, a=a, b=b: f_zenith(frame, c[a], c[b], hi_of[a], hi_of[b]),
                                parse_dms(zt), (s_zen / RHO) ** 2, True))
            else:
                _, a, b = rec
                dH = (tc[b][2] - und[b]) - (tc[a][2] - und[a])
                if not exact:
                    dH += noise[("H", a, b)]
                lines.append(f"HDIFF {a} {b} {dH:.4f}")
                net.obs.append((lambda c, o, a=a, b=b: (c[b][2] - und[b]) - (c[a][2] - und[a]),
                                round(dH, 4), s_h ** 2, False))
        return lines, net, rounded

    def centroid_columns(net, x, coords):
        p = net.params()
        G = np.zeros((len(x), 3))
        for k, (n, a) in enumerate(p):
            # d(geocentric)/d(parameter) for the translation constraint
            c = coords[n].copy()
            h = 1e-9 if a < 2 else 1e-3
            cp, cm = c.copy(), c.copy()
            cp[a] += h
            cm[a] -= h
            G[k, :] = (frame.position(cp) - frame.position(cm)) / (2 * h)
        return G

    for variant in ["fixed", "free", "exact", "blunder-vector", "blunder-zenith"]:
        lines, net, rounded = build(variant)
        name = {"fixed": "control-mixed", "free": "control-mixed-free", "exact": "control-mixed-exact",
                "blunder-vector": "control-blunder-vector",
                "blunder-zenith": "control-blunder-zenith"}[variant]
        write(name + ".fld", lines)
        if variant not in ("fixed", "free"):
            continue
        if variant == "free":
            # Inner constraints over every station: the geocentric centroid
            # of the corrections is zero (GNSS vectors fix rotation and scale).
            def free(net_, x, coords):
                return centroid_columns(net_, x, coords)
            coords, orient = adjust_free(net, np.array(orient0), centroid_columns)
        else:
            coords, orient = adjust(net, np.array(orient0))
        write_expected(name + ".expected",
                       [(n, math.degrees(coords[n][0]), math.degrees(coords[n][1]), coords[n][2])
                        for n in names] +
                       [("ORIENT", f"{k}", float(np.degrees(orient[k] % (2 * math.pi)) * 3600))
                        for k in range(len(orient))] +
                       [("UNDULATION", n, und[n]) for n in names])


def adjust_free(net, orient0, columns, iterations=30):
    """Gauss-Newton with the centroid of the geocentric positions held at the
    approximate one (bordered normal equations, exact constraint)."""
    frame = net.frame
    p = net.params()
    coords = {n: net.approx[n].copy() for n in net.names}
    centroid0 = sum(frame.position(net.approx[n]) for n in net.names)
    x = np.concatenate([[coords[n][a] for n, a in p], orient0])
    steps = np.array([net.scale[a] for _, a in p] + [1e-7] * len(orient0))
    for _ in range(iterations):
        def f(xx):
            c, o = net.unpack(xx, coords)
            return np.concatenate([np.atleast_1d(ob[0](c, o)) for ob in net.obs])
        l = np.concatenate([np.atleast_1d(ob[1]) for ob in net.obs])
        ang = np.concatenate([np.atleast_1d(ob[3]) for ob in net.obs])
        C = np.zeros((len(l), len(l)))
        k = 0
        for ob in net.obs:
            m = np.atleast_2d(ob[2])
            C[k:k + len(m), k:k + len(m)] = m
            k += len(m)
        W = np.linalg.inv(C)
        w = l - f(x)
        w[ang] = [wrap(v) for v in w[ang]]
        J = np.zeros((len(l), len(x)))
        for j in range(len(x)):
            xp, xm = x.copy(), x.copy()
            xp[j] += steps[j]
            xm[j] -= steps[j]
            d = f(xp) - f(xm)
            d[ang] = [wrap(v) for v in d[ang]]
            J[:, j] = d / (2 * steps[j])
        c_now, _ = net.unpack(x, coords)
        G = columns(net, x, c_now)
        misfit = sum(frame.position(c_now[n]) for n in net.names) - centroid0
        N = J.T @ W @ J
        U = J.T @ W @ w
        B = np.block([[N, G], [G.T, np.zeros((3, 3))]])
        dx = np.linalg.solve(B, np.concatenate([U, -misfit]))[:len(x)]
        x = x + dx
        if np.max(np.abs(dx[:len(p)] / steps[:len(p)] * 1e-3)) < 1e-12:
            break
    return net.unpack(x, coords)


# ------------------------------------------------------------------ feet

US_FOOT, FOOT = 1200 / 3937, 0.3048
SMALL_SITE = {"S1": (-150.0, -120.0, 2.0), "S2": (160.0, -90.0, -2.5), "S3": (140.0, 150.0, 8.2),
              "S4": (-120.0, 130.0, 11.0), "S5": (10.0, 5.0, 5.0)}


def in_feet(base, target, foot, word):
    """The file base.fld with every length in feet (UNITS word), and its
    expected rows likewise: the same survey, so the same solution."""
    lines = open(base + ".fld").read().splitlines()
    geodetic = any(line.startswith("FRAME GEODETIC") for line in lines)

    def ft(text, digits=7):
        return f"{float(text) / foot:.{digits}f}"

    out = []
    for line in lines:
        t = line.split()
        key = t[0]
        if key == "TITLE":
            out.append(line + f" ({word.lower()})")
            continue
        if key == "UNITS":
            t = ["UNITS", word, "DEGREES"]
        elif key == "INSTRUMENT":
            for k in range(1, len(t)):
                if t[k - 1] in ("DISTANCE", "HEIGHT"):
                    t[k] = ft(t[k])
        elif key == "POINT":
            for k in ([4] if geodetic else [2, 3, 4]):
                t[k] = ft(t[k])
        elif key in ("SLOPE", "HDIFF"):
            t[3] = ft(t[3])
        elif key == "GNSS":
            t[3:6] = [ft(v) for v in t[3:6]]
            t[6:12] = [f"{float(v) / foot ** 2:.9e}" for v in t[6:12]]
        for k, token in enumerate(t):
            name, _, value = token.partition("=")
            if value and name in ("HI", "HT", "N"):
                t[k] = f"{name}={ft(value, 6)}"
        out.append(" ".join(t))
    write(target + ".fld", out)
    rows = []
    for line in open(base + ".expected").read().splitlines():
        t = line.split()
        if t[0] == "ORIENT":
            rows.append((t[0], t[1], float(t[2])))
        elif t[0] == "UNDULATION":
            rows.append((t[0], t[1], float(t[2]) / foot))
        elif t[0] == "FLAT":
            rows.append((t[0], t[1], *[float(v) / foot for v in t[2:]]))
        elif geodetic:
            rows.append((t[0], float(t[1]), float(t[2]), float(t[3]) / foot))
        else:
            rows.append((t[0], *[float(v) / foot for v in t[1:]]))
    write_expected(target + ".expected", rows)


# ------------------------------------------------------- extended WGS 84

def utm32():
    from pyproj import Proj
    return Proj("+proj=utm +zone=32 +ellps=WGS84")


def extended_network(rng):
    """control-extended.fld: the mixed survey's stations with orthometric
    heights and their undulations (N=), one station held, one observed with a
    standard deviation and one with a geocentric covariance, given in
    latitude and longitude, the others as UTM 32N grid coordinates (their
    given positions only start the iteration: the program's transverse
    Mercator, within a millimetre of PROJ's, moves nothing); deflections of the vertical at two stations; GNSS
    vectors (covariances and three sigmas) scaled and with centring added; a
    local vector (DELTA); a slope distance alone and a zenith angle alone;
    every standard deviation a line leaves out from the instrument defaults,
    centring and the height sigma included, by the help page's formulas.
    Expected rows beyond positions and orientations: SIGMA0; each unknown
    station's standard deviations "SD name sn se sh" (metres, a priori);
    relative precision "REL from to su sv sh" (standard ellipse and vertical
    of to - from in from's horizon); and the adjusted stations in the zone,
    "GRID name E N k gamma_degrees" (PROJ's scale factor and convergence).
    Stations in the file's order M1 M2 M4 M3 M5: relative precision is
    stated from the first of each pair in that order."""
    frame = Wgs84Frame()
    utm = utm32()
    base_lat, base_lon = math.radians(46.95), math.radians(7.45)
    plan = {"M1": (0, 0, 560.0), "M2": (3200, 400, 610.0), "M3": (1500, 2800, 905.0),
            "M4": (-900, 2100, 1230.0), "M5": (1200, 1200, 700.0)}
    names = ["M1", "M2", "M4", "M3", "M5"]
    truth = {n: np.array([base_lat + nn / R_SPHERE, base_lon + e / (R_SPHERE * math.cos(base_lat)), h])
             for n, (e, nn, h) in plan.items()}
    second = math.pi / 648000
    deflection = {"M3": (4.2 * second, -3.1 * second), "M5": (-2.7 * second, 5.5 * second)}
    defl = lambda n: deflection.get(n, (0.0, 0.0))
    s_dir, s_zen, s_c, s_ppm, s_h = 1.0, 2.0, 0.002, 2.0, 0.002
    ci, ct, s_hi = 0.0008, 0.0012, 0.0005
    scale, centring = 1.5, 0.001
    hi_of = {n: round(rng.uniform(1.4, 1.7), 3) for n in names}

    # The file's positions: grid and orthometric heights, rounded as written.
    lines = ["TITLE Extended control survey: grid input, weighted control, deflections",
             "UNITS METRES DEGREES", "FRAME GEODETIC WGS 84", "ZONE 32N",
             "COORDINATES GEODETIC ORTHOMETRIC",
             f"INSTRUMENT DIRECTION {s_dir} ZENITH {s_zen} DISTANCE {s_c} {s_ppm} "
             f"CENTRING {ci} {ct} HEIGHT {s_h} HI {s_hi}",
             f"VECTORS SCALE {scale} CENTRING {centring}",
             f"REFRACTION {K_REFR}"]
    given, und = {}, {}
    # Weighted control: M2's position observed with 1 cm on every axis, M4's
    # with a geocentric covariance; both given where that much error puts them.
    a = rng.normal(0, 1, (3, 3)) * 0.01
    m4 = a @ a.T + np.eye(3) * 1e-4
    c6 = [float(f"{v:.9e}") for v in (m4[0, 0], m4[0, 1], m4[0, 2], m4[1, 1], m4[1, 2], m4[2, 2])]
    observed = {"M2": np.eye(3) * 0.01 ** 2,
                "M4": np.array([[c6[0], c6[1], c6[2]], [c6[1], c6[3], c6[4]], [c6[2], c6[4], c6[5]]])}
    for n in names:
        if n == "M1":
            c = truth[n]
        elif n in observed:
            c = np.array(xyz_to_geodetic(frame.position(truth[n]) +
                                         np.linalg.cholesky(observed[n]) @ rng.normal(0, 1, 3)))
        else:
            c = truth[n] + np.array([rng.uniform(-3e-7, 3e-7), rng.uniform(-3e-7, 3e-7),
                                     rng.uniform(-0.3, 0.3)])
        und_text = f"{undulation(c[0], c[1]):.4f}"
        und[n] = float(und_text)
        h_t = f"{c[2] - und[n]:.4f}"
        if n == "M3":
            lines.append("COORDINATES GRID ORTHOMETRIC")
        if n in ("M3", "M5"):
            e, nn = utm(math.degrees(c[1]), math.degrees(c[0]))
            e_t, n_t = f"{e:.4f}", f"{nn:.4f}"
            lon, lat = utm(float(e_t), float(n_t), inverse=True)
            lat, lon = math.radians(lat), math.radians(lon)
        else:
            e_t, n_t = dms(c[0], 6), dms(c[1], 6)
            lat, lon = parse_dms(e_t), parse_dms(n_t)
        given[n] = np.array([lat, lon, float(h_t) + und[n]])
        extra = " FIX=ENH" if n == "M1" else " SD=0.01" if n == "M2" else ""
        if n in deflection:
            extra += f" XI={deflection[n][0] / second:.1f} ETA={deflection[n][1] / second:.1f}"
        lines.append(f"POINT {n} {e_t} {n_t} {h_t} N={und_text}{extra}")
        if n == "M4":
            lines.append("COVARIANCE " + " ".join(f"{v:.9e}" for v in c6))
    net = Network(frame, names, given, {"M1": {0, 1, 2}}, [1e-9, 1e-9, 1e-3])
    for n, cov in observed.items():
        net.obs.append((lambda c, o, n=n: frame.position(c[n]), frame.position(given[n]), cov,
                        np.array([False] * 3)))

    def geometry(a, b):
        """From the given positions: horizontal length^2, slope length^2, cos^2 z."""
        d = frame.position(given[b]) - frame.position(given[a])
        e, n, u = horizon(frame.up(given[a]), frame.pole)
        hd2, s2 = (d @ e) ** 2 + (d @ n) ** 2, (d @ e) ** 2 + (d @ n) ** 2 + (d @ u) ** 2
        return hd2, s2, (d @ u) ** 2 / s2

    def heights(hi, ht):
        return s_hi ** 2 * ((hi != 0) + (ht != 0))

    # GNSS vectors: two with covariances, two with three sigmas.
    for a, b, form in [("M1", "M2", "cov"), ("M1", "M3", "sigmas"), ("M2", "M3", "cov"),
                       ("M3", "M4", "sigmas")]:
        if form == "cov":
            m = rng.normal(0, 1, (3, 3)) * 0.002
            cov = m @ m.T + np.eye(3) * 4e-6
        else:
            cov = np.diag([0.003 ** 2, 0.003 ** 2, 0.005 ** 2])
        v = f_vector(frame, truth[a], truth[b], hi_of[a], hi_of[b]) + \
            np.linalg.cholesky(cov) @ rng.normal(0, 1, 3)
        vt = [f"{x:.4f}" for x in v]
        if form == "cov":
            c6 = [f"{x:.9e}" for x in (cov[0, 0], cov[0, 1], cov[0, 2], cov[1, 1], cov[1, 2], cov[2, 2])]
            f6 = [float(x) for x in c6]
            given_cov = np.array([[f6[0], f6[1], f6[2]], [f6[1], f6[3], f6[4]], [f6[2], f6[4], f6[5]]])
            text = " ".join(c6)
        else:
            given_cov = cov
            text = "0.003 0.003 0.005"
        lines.append(f"GNSS {a} {b} {' '.join(vt)} {text} HI={hi_of[a]:.3f} HT={hi_of[b]:.3f}")
        # The conventions: variances scaled, centring at each end, the
        # antenna heights' sigma along each normal.
        ua, ub = frame.up(given[a]), frame.up(given[b])
        weighted = scale * given_cov + 2 * centring ** 2 * np.eye(3) + \
            s_hi ** 2 * (np.outer(ua, ua) + np.outer(ub, ub))
        net.obs.append((lambda c, o, a=a, b=b: f_vector(frame, c[a], c[b], hi_of[a], hi_of[b]),
                        np.array([float(x) for x in vt]), weighted, np.array([False] * 3)))
    # A local vector in M5's geodetic east, north and up (no deflection).
    def f_local(c, a, b):
        d = f_vector(frame, c[a], c[b], hi_of[a], hi_of[b])
        e, n, u = horizon(frame.up(c[a]), frame.pole)
        return np.array([d @ e, d @ n, d @ u])
    sl = np.array([0.004, 0.004, 0.006])
    v = f_local(truth, "M5", "M4") + sl * rng.normal(0, 1, 3)
    vt = [f"{x:.4f}" for x in v]
    lines.append(f"DELTA M5 M4 {' '.join(vt)} {sl[0]} {sl[1]} {sl[2]} HI={hi_of['M5']:.3f} HT={hi_of['M4']:.3f}")
    net.obs.append((lambda c, o: f_local(c, "M5", "M4"), np.array([float(x) for x in vt]),
                    np.diag(sl ** 2), np.array([False] * 3)))
    # Direction sets.
    orient0 = []
    for at, targets in [("M1", ["M2", "M3", "M5"]), ("M3", ["M4", "M5", "M2"]), ("M5", ["M1", "M4", "M2"])]:
        zero = rng.uniform(0, 2 * math.pi)
        k = len(orient0)
        orient0.append(zero)
        lines.append(f"SET {at} HI={hi_of[at]:.3f}")
        for t in targets:
            d = f_direction(frame, truth[at], truth[t], hi_of[at], hi_of[t], zero, defl(at))
            text = dms((d + rng.normal(0, s_dir / RHO)) % (2 * math.pi), 3)
            lines.append(f"DIR {t} {text} HT={hi_of[t]:.3f}")
            hd2, _, _ = geometry(at, t)
            var = (s_dir / RHO) ** 2 + (ci ** 2 + ct ** 2) / hd2
            net.obs.append((lambda c, o, at=at, t=t, k=k: f_direction(
                frame, c[at], c[t], hi_of[at], hi_of[t], o[k], defl(at)), parse_dms(text), var, True))
        lines.append("END")

    def slope_obs(a, b, record):
        hi, ht = hi_of[a], hi_of[b]
        hd2, s2, cosz2 = geometry(a, b)
        s = f_slope(frame, truth[a], truth[b], hi, ht) + rng.normal(0, 0.002)
        z = f_zenith(frame, truth[a], truth[b], hi, ht, deflection=defl(a)) + rng.normal(0, s_zen / RHO)
        st, zt = f"{s:.4f}", dms(z, 3)
        sd = (s_c + s_ppm * 1e-6 * float(st)) ** 2 + ci ** 2 + ct ** 2 + heights(hi, ht) * cosz2
        zv = (s_zen / RHO) ** 2 + ((ci ** 2 + ct ** 2) * cosz2 + heights(hi, ht) * (1 - cosz2)) / s2
        if record in ("SLOPE", "SDIST"):
            net.obs.append((lambda c, o: f_slope(frame, c[a], c[b], hi, ht), float(st), sd, False))
        if record in ("SLOPE", "ZENITH"):
            net.obs.append((lambda c, o: f_zenith(frame, c[a], c[b], hi, ht, deflection=defl(a)),
                            parse_dms(zt), zv, True))
        values = {"SLOPE": f"{st} {zt}", "SDIST": st, "ZENITH": zt}[record]
        lines.append(f"{record} {a} {b} {values} HI={hi:.3f} HT={ht:.3f}")

    for a, b in [("M1", "M5"), ("M3", "M5"), ("M5", "M4")]:
        slope_obs(a, b, "SLOPE")
    slope_obs("M2", "M3", "SDIST")
    slope_obs("M2", "M4", "ZENITH")
    for a, b in [("M1", "M5"), ("M5", "M3"), ("M2", "M5")]:
        dH = (truth[b][2] - und[b]) - (truth[a][2] - und[a]) + rng.normal(0, s_h)
        lines.append(f"HDIFF {a} {b} {dH:.4f}")
        net.obs.append((lambda c, o, a=a, b=b: (c[b][2] - und[b]) - (c[a][2] - und[a]),
                        round(dH, 4), s_h ** 2, False))
    write("control-extended.fld", lines)

    coords, orient = adjust(net, np.array(orient0))
    # The cofactors of each station's geocentric position, then in a horizon.
    p = net.params()
    index = {(n, a): k for k, (n, a) in enumerate(p)}

    def jacobian(n):
        out = np.zeros((3, 3))
        for a, h in enumerate([1e-9, 1e-9, 1e-3]):
            cp, cm = coords[n].copy(), coords[n].copy()
            cp[a] += h
            cm[a] -= h
            out[:, a] = (frame.position(cp) - frame.position(cm)) / (2 * h)
        return out

    def block(n, m):
        q = np.zeros((3, 3))
        for a in range(3):
            for b in range(3):
                if (n, a) in index and (m, b) in index:
                    q[a, b] = net.cofactors[index[(n, a)], index[(m, b)]]
        return jacobian(n) @ q @ jacobian(m).T

    def in_horizon(n, q):
        r = np.column_stack(horizon(frame.up(coords[n]), frame.pole))
        return r.T @ q @ r

    def ellipse(q):
        mean, half = (q[0, 0] + q[1, 1]) / 2, math.hypot((q[1, 1] - q[0, 0]) / 2, q[0, 1])
        return math.sqrt(mean + half), math.sqrt(mean - half)

    rows = [(n, math.degrees(coords[n][0]), math.degrees(coords[n][1]), coords[n][2]) for n in names]
    rows += [("ORIENT", f"{k}", float(np.degrees(orient[k] % (2 * math.pi)) * 3600)) for k in range(len(orient))]
    rows.append(("SIGMA0", net.sigma0))
    for n in names[1:]:
        q = in_horizon(n, block(n, n))
        rows.append(("SD", n, math.sqrt(q[1, 1]), math.sqrt(q[0, 0]), math.sqrt(q[2, 2])))
    for a, b in [("M1", "M5"), ("M4", "M3"), ("M2", "M3")]:
        q = in_horizon(a, block(b, b) + block(a, a) - block(a, b) - block(b, a))
        rows.append(("REL", a, b, *ellipse(q), math.sqrt(q[2, 2])))
    for n in names:
        lat, lon = math.degrees(coords[n][0]), math.degrees(coords[n][1])
        e, nn = utm(lon, lat)
        f = utm.get_factors(lon, lat)
        rows.append(("GRID", n, e, nn, f.meridional_scale, f.meridian_convergence))
    rows += [("UNDULATION", n, und[n]) for n in names]
    write_expected("control-extended.expected", rows)


if __name__ == "__main__":
    check_against_geographiclib()
    rng = np.random.default_rng(20270101)
    tetra_case(rng)
    mixed_networks(rng)
    # A small, nearly level site about the frame's origin, its heights near
    # the origin's (so near the sphere), for the plane mode.
    tetra_case(rng, SMALL_SITE,
               "control-small", "A small site: sets, slopes and levels")
    # The small site's sets with covariance blocks.
    tetra_case(rng, SMALL_SITE,
               "control-setcov", "A small site: correlated directions in each set",
               set_covariance=True)
    in_feet("control-tetra", "control-tetra-usft", US_FOOT, "USFEET")
    in_feet("control-mixed", "control-mixed-ft", FOOT, "FEET")
    extended_network(rng)
    # The small site with one height held: its horizontal shift and rotation
    # taken up by inner constraints.
    tetra_case(rng, SMALL_SITE, "control-partial",
               "A small site: one height held, the plane free", held={"S1": {2}})
