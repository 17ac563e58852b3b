#!/usr/bin/python3
"""Independent check of the conformal transformations (numpy only; shares no
code with the C++ computations).

Writes the data files of the test cases into this folder and prints, for the
two worked cases, the parameters, their standard deviations and the
transformed points: the output is kept beside this script as
independent_conformal.txt and quoted by the tests.

2D model:  X = a x - b y + Tx,  Y = b x + a y + Ty  (linear least squares).
3D model:  [X Y Z]' = s M' [x y z]' + T with
  M = R1(omega) then R2(phi) then R3(kappa) as the sequential rotation
  matrix of photogrammetry; solved by Gauss-Newton with numerical
  derivatives from a closed-form start (Umeyama's SVD similarity).

Recovery tables: random points carried through a known similarity (scale,
rotations, translations) with seeded noise; the true parameters go to
recovery_2d.tsv and recovery_3d.tsv beside the data files they belong to.
"""
import math
import os

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, lines):
    with open(os.path.join(HERE, name), "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


# --------------------------------------------------------------- 2D

def fit2d(src, dst, w):
    rows, obs, wts = [], [], []
    for (x, y), (X, Y), (wx, wy) in zip(src, dst, w):
        rows += [[x, -y, 1, 0], [y, x, 0, 1]]
        obs += [X, Y]
        wts += [wx, wy]
    A, l, W = np.array(rows), np.array(obs), np.diag(wts)
    N = A.T @ W @ A
    p = np.linalg.solve(N, A.T @ W @ l)
    v = l - A @ p
    r = len(obs) - 4
    s0 = math.sqrt(v @ W @ v / r) if r > 0 else 0.0
    return p, np.linalg.inv(N), s0, v, r


def report2d(name, src, dst, w, pts):
    p, Q, s0, v, r = fit2d(src, dst, w)
    a, b, tx, ty = p
    print(f"== {name}: r = {r}")
    print("a  = %.10f +- %.10f" % (a, s0 * math.sqrt(Q[0, 0])))
    print("b  = %.10f +- %.10f" % (b, s0 * math.sqrt(Q[1, 1])))
    print("Tx = %.6f +- %.6f" % (tx, s0 * math.sqrt(Q[2, 2])))
    print("Ty = %.6f +- %.6f" % (ty, s0 * math.sqrt(Q[3, 3])))
    t = math.degrees(math.atan2(b, a)) % 360
    d = int(t); m = int((t - d) * 60); s = ((t - d) * 60 - m) * 60
    print("rotation = %.8f deg = %d %02d %.3f   scale = %.8f" % (t, d, m, s, math.hypot(a, b)))
    print("S0 = %.6f" % s0)
    for i in range(len(src)):
        print("control %d: X' %.5f Y' %.5f vX %.5f vY %.5f" % (
            i + 1, dst[i][0] - v[2 * i], dst[i][1] - v[2 * i + 1], v[2 * i], v[2 * i + 1]))
    for pid, x, y in pts:
        qx, qy = np.array([x, -y, 1, 0]), np.array([y, x, 0, 1])
        X, Y = qx @ p, qy @ p
        print("point %s: X %.5f Y %.5f sX %.5f sY %.5f" % (
            pid, X, Y, s0 * math.sqrt(qx @ Q @ qx), s0 * math.sqrt(qy @ Q @ qy)))


def worked2d(rng):
    # Digitized coordinates (source, mm) of four map corners and their grid
    # coordinates (target, m), made from scale 0.99987, rotation 0.9 deg and
    # a shift with noise of about 0.01 m; two further digitized points.
    title = "Map sheet 14: digitizer to grid"
    a = 0.99987 * math.cos(math.radians(0.9))
    b = 0.99987 * math.sin(math.radians(0.9))
    src = [(12.345, 15.612), (262.411, 12.133), (259.018, 262.284), (8.962, 265.706)]
    control = []
    for i, (x, y) in enumerate(src):
        X = round(a * x - b * y + 989.65 + rng.normal(0, 0.01), 3)
        Y = round(b * x + a * y + 1985.96 + rng.normal(0, 0.01), 3)
        control.append(("N%d" % (i + 1), X, Y, x, y))
    pts = [("P1", 100.113, 103.415), ("p2", 200.904, 211.627)]
    lines = [title, "4"]
    lines += ["%s  %.3f  %.3f  %.3f  %.3f" % c for c in control]
    lines += ["%s  %.3f  %.3f" % q for q in pts]
    write("map_sheet.dat", lines)
    report2d("map_sheet.dat", [(c[3], c[4]) for c in control],
             [(c[1], c[2]) for c in control], [(1, 1)] * 4,
             [(q[0].upper(), q[1], q[2]) for q in pts])

    # Two control points (no redundancy), given with 2 decimals in the
    # target and 4 in the source; a pure shift with a scale: b = 0.
    lines = ["Two point shift", "2",
             "A  5100.00  7200.00  100.0000  200.0000",
             "B  5300.00  7200.00  200.0000  200.0000",
             "C  150.0000  250.0000"]
    write("two_points.dat", lines)
    report2d("two_points.dat", [(100, 200), (200, 200)], [(5100, 7200), (5300, 7200)],
             [(1, 1)] * 2, [("C", 150, 250)])


def recovery2d(rng):
    cases = [  # name, scale, rotation deg, Tx, Ty, noise sigma, points, weighted
        ("small_rotation", 0.9998, 1.5, 5000.0, 8000.0, 0.010, 6, False),
        ("large_rotation", 2.5, 200.0, -300.0, 1200.0, 0.020, 8, False),
        ("near_360", 1.0, 359.9, 10.0, 20.0, 0.005, 5, True),
        ("exact", 0.5, 123.4, 100.0, -50.0, 0.0, 5, False),
        ("unrotated_exact", 1.0, 0.0, 250.0, -75.0, 0.0, 3, False),
    ]
    table = ["# file\ta\tb\tTx\tTy"]
    for name, s, deg, tx, ty, noise, n, weighted in cases:
        a, b = s * math.cos(math.radians(deg)), s * math.sin(math.radians(deg))
        if deg == 0.0:
            b = 0.0
        lines = ["Recovery case " + name, str(n)]
        for i in range(n):
            x, y = rng.uniform(-500, 500, 2)
            x, y = round(x, 4), round(y, 4)
            sig = rng.uniform(0.5, 2.0) * noise if weighted else noise
            X = a * x - b * y + tx + (rng.normal(0, sig) if noise else 0)
            Y = b * x + a * y + ty + (rng.normal(0, sig) if noise else 0)
            line = "C%d %.6f %.6f %.4f %.4f" % (i + 1, X, Y, x, y)
            if weighted:
                line += " %.6f %.6f" % (sig, sig)
            lines.append(line)
        lines.append("Q1 0 0")
        write("recovery_2d_%s.dat" % name, lines)
        table.append("recovery_2d_%s.dat\t%.15g\t%.15g\t%.15g\t%.15g" % (name, a, b, tx, ty))
    write("recovery_2d.tsv", table)


# --------------------------------------------------------------- 3D

def rotation(om, ph, ka):
    """M of the sequential omega-phi-kappa rotation (written out in full)."""
    so, co, sp, cp, sk, ck = (math.sin(om), math.cos(om), math.sin(ph), math.cos(ph),
                              math.sin(ka), math.cos(ka))
    r1 = np.array([[1, 0, 0], [0, co, so], [0, -so, co]])
    r2 = np.array([[cp, 0, -sp], [0, 1, 0], [sp, 0, cp]])
    r3 = np.array([[ck, sk, 0], [-sk, ck, 0], [0, 0, 1]])
    return r3 @ r2 @ r1


def forward3d(par, xyz):
    s, om, ph, ka, tx, ty, tz = par
    return s * (rotation(om, ph, ka).T @ xyz.T).T + np.array([tx, ty, tz])


def umeyama(src, dst):
    ms, md = src.mean(0), dst.mean(0)
    a, b = src - ms, dst - md
    U, S, Vt = np.linalg.svd(b.T @ a)
    D = np.diag([1, 1, np.sign(np.linalg.det(U @ Vt))])
    R = U @ D @ Vt                       # dst ~ s R src
    s = math.sqrt((b ** 2).sum() / (a ** 2).sum())
    M = R.T
    ph = math.asin(max(-1, min(1, M[2, 0])))
    om = math.atan2(-M[2, 1], M[2, 2])
    ka = math.atan2(-M[1, 0], M[0, 0])
    t = md - s * R @ ms
    return np.array([s, om, ph, ka, *t])


def fit3d(hor, ver, meas, var):
    """hor: {name: (X, Y)}, ver: {name: Z}, meas: {name: (x, y, z)}."""
    full = [n for n in hor if n in ver]
    par = umeyama(np.array([meas[n] for n in full]),
                  np.array([[*hor[n], ver[n]] for n in full]))

    def residuals(p):
        out = []
        for n, (X, Y) in hor.items():
            c = forward3d(p, np.array([meas[n]]))[0]
            out += [(X - c[0]) / math.sqrt(var[n][0]), (Y - c[1]) / math.sqrt(var[n][1])]
        for n, Z in ver.items():
            c = forward3d(p, np.array([meas[n]]))[0]
            out += [(Z - c[2]) / math.sqrt(var[n][2])]
        return np.array(out)

    for _ in range(50):
        f0 = residuals(par)
        J = np.empty((len(f0), 7))
        for k in range(7):
            h = 1e-7 * max(1.0, abs(par[k]))
            d = par.copy(); d[k] += h
            J[:, k] = -(residuals(d) - f0) / h
        step = np.linalg.lstsq(J, f0, rcond=None)[0]
        par = par + step
        if np.max(np.abs(step)) < 1e-12:
            break
    f = residuals(par)
    r = len(f) - 7
    s0 = math.sqrt(f @ f / r) if r > 0 else 0.0
    Q = np.linalg.inv(J.T @ J)
    return par, s0 * np.sqrt(np.diag(Q)), s0, r, Q


def point_sigmas(par, Q, s0, xyz):
    """S0 sqrt(g' Q g) with g the numerical derivatives of X, Y, Z."""
    g = np.empty((3, 7))
    for k in range(7):
        h = 1e-7 * max(1.0, abs(par[k]))
        d = par.copy(); d[k] += h
        g[:, k] = (forward3d(d, np.array([xyz]))[0] - forward3d(par, np.array([xyz]))[0]) / h
    return [s0 * math.sqrt(row @ Q @ row) for row in g]


def dms(rad):
    t = math.degrees(rad) % 360
    d = int(t); m = int((t - d) * 60); s = ((t - d) * 60 - m) * 60
    return "%d %02d %.3f" % (d, m, s)


def worked3d(rng):
    # Model coordinates of a stereo model (source) and ground coordinates
    # (target) of four full control points, made from scale 16.1, omega 2.5,
    # phi -1.2, kappa 187.3 deg and a shift, with noise of about 0.05 m on
    # the ground; two further model points.
    title = "Model to ground, strip 3"
    par = np.array([16.1, math.radians(2.5), math.radians(-1.2), math.radians(187.3),
                    27000.0, 18500.0, -30000.0])
    meas = {"A": (1094.883, 820.085, 1967.175), "B": (1136.891, 832.827, 1966.376),
            "C": (1139.047, 879.690, 1965.233), "D": (1091.092, 881.048, 1968.335),
            "E": (1113.457, 845.834, 1970.590), "F": (1121.021, 858.420, 1966.108)}
    ground = {}
    for n in "ABCD":
        X, Y, Z = forward3d(par, np.array([meas[n]]))[0] + rng.normal(0, 0.05, 3)
        ground[n] = (round(X, 2), round(Y, 2), round(Z, 2))
    hor = {n: g[:2] for n, g in ground.items()}
    ver = {n: g[2] for n, g in ground.items()}
    lines = [title, "4 4 6"]
    lines += ["%s %.2f %.2f" % (n, *xy) for n, xy in hor.items()]
    lines += ["%s %.2f" % (n, z) for n, z in ver.items()]
    lines += ["%s %.3f %.3f %.3f" % (n, *xyz) for n, xyz in meas.items()]
    write("strip3.dat", lines)
    var = {n: (1, 1, 1) for n in meas}
    par, sig, s0, r, Q = fit3d(hor, ver, meas, var)
    print("== strip3.dat: r = %d" % r)
    print("scale = %.8f +- %.8f" % (par[0], sig[0]))
    for k, nm in ((1, "omega"), (2, "phi"), (3, "kappa")):
        print("%s = %.10f rad = %s +- %.3f\"" % (nm, par[k], dms(par[k]),
                                                 math.degrees(sig[k]) * 3600))
    for k, nm in ((4, "Tx"), (5, "Ty"), (6, "Tz")):
        print("%s = %.5f +- %.5f" % (nm, par[k], sig[k]))
    print("S0 = %.5f" % s0)
    for n, xyz in meas.items():
        X, Y, Z = forward3d(par, np.array([xyz]))[0]
        print("point %s: X %.4f Y %.4f Z %.4f  sX %.6f sY %.6f sZ %.6f" % (
            n, X, Y, Z, *point_sigmas(par, Q, s0, xyz)))
    for n, (X, Y, Z) in ground.items():
        c = forward3d(par, np.array([meas[n]]))[0]
        print("control %s: VX %.4f VY %.4f VZ %.4f" % (n, c[0] - X, c[1] - Y, c[2] - Z))


def recovery3d(rng):
    cases = [  # name, scale, omega, phi, kappa (deg), T, noise, points, vertical-only
        ("small_angles", 1.2, 2.0, -3.0, 15.0, (1000, 2000, 50), 0.01, 6, 0),
        ("large_angles", 0.8, 85.0, -60.0, 170.0, (-500, 300, 20), 0.01, 7, 0),
        ("near_90", 3.0, -89.0, 10.0, -179.0, (0, 0, 0), 0.005, 6, 0),
        ("kappa_270", 1.0, 30.0, 45.0, 270.0, (100, 100, 100), 0.0, 5, 0),
        ("exact", 2.0, 120.0, 40.0, 200.0, (10, -20, 30), 0.0, 5, 0),
        ("vertical_only", 1.5, 5.0, 3.0, 40.0, (200, 300, 10), 0.003, 6, 2),
    ]
    table = ["# file\tscale\tomega\tphi\tkappa\tTx\tTy\tTz  (angles in radians)"]
    for name, s, om, ph, ka, T, noise, n, vonly in cases:
        om, ph, ka = (math.radians(v) for v in (om, ph, ka))
        par = np.array([s, om, ph, ka, *T])
        xyz = np.round(rng.uniform(-100, 100, (n, 3)), 3)
        XYZ = forward3d(par, xyz) + (rng.normal(0, noise, (n, 3)) if noise else 0)
        names = ["P%d" % (i + 1) for i in range(n)]
        hor = names[:n - 1 - vonly]          # the last point is transformed only
        ver = names[:n - 1]                  # vertical-only points follow
        lines = ["Recovery case " + name, "%d %d %d" % (len(hor), len(ver), n)]
        lines += ["%s %.6f %.6f" % (nm, *XYZ[i, :2]) for i, nm in enumerate(hor)]
        lines += ["%s %.6f" % (nm, XYZ[i, 2]) for i, nm in enumerate(ver)]
        lines += ["%s %.3f %.3f %.3f" % (nm, *xyz[i]) for i, nm in enumerate(names)]
        write("recovery_3d_%s.dat" % name, lines)
        table.append("recovery_3d_%s.dat\t" % name + "\t".join("%.15g" % v for v in par))
    write("recovery_3d.tsv", table)


if __name__ == "__main__":
    rng = np.random.default_rng(20261213)
    worked2d(rng)
    worked3d(rng)
    recovery2d(rng)
    recovery3d(rng)
