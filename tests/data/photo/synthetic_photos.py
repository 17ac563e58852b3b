#!/usr/bin/python3
"""Independent synthetic stereo pair for the photogrammetric chain.

Builds, from a known camera and known exterior orientations, the files the
chain starts from, and the values it must recover:

  chain/camera.fid        calibrated fiducial coordinates (mm)
  chain/ground.ctl        ground control (m); ground3.ctl only three of them
  chain/left.dat, right.dat              comparator measurements with seeded noise
  chain/left_exact.dat, right_exact.dat  the same without noise, full precision
  chain/vertical.res      a truly vertical photo in the photo-file form
  chain/expected.txt      truth, and this script's own least-squares estimates
                          from the noisy files with their standard deviations

The collinearity equations are written here from the three elementary
rotations; the estimates use scipy's least_squares on the plain residuals,
weighted as the chain weighs them (photo coordinates from the affine
interior orientation with sigma = S0 sqrt(q'Qq)).
Run: /usr/bin/python3 synthetic_photos.py  (writes into chain/)
"""
import os
import numpy as np
from scipy.optimize import least_squares

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "chain")
F = 152.346  # focal length, mm
NOISE = 0.003  # mm, comparator measurement noise
rng = np.random.default_rng(20261213)

FIDUCIALS = {"F1": (-106.000, -106.002), "F2": (106.001, 105.998), "F3": (-105.999, 106.000),
             "F4": (106.002, -106.001), "F5": (-112.000, 0.001), "F6": (112.001, -0.002),
             "F7": (0.000, 112.002), "F8": (-0.001, -111.999)}
CONTROL = {"C1": (4300.0, 3100.0, 240.0), "C2": (5700.0, 3150.0, 310.5),
           "C3": (5650.0, 3750.0, 205.2), "C4": (4350.0, 3800.0, 280.7),
           "C5": (5020.0, 3420.0, 350.1), "C6": (4600.0, 3450.0, 222.2),
           "C7": (5350.0, 3000.0, 288.8), "C8": (4700.0, 3950.0, 231.4),
           "C9": (5500.0, 3880.0, 264.0), "C10": (4450.0, 3300.0, 301.7)}
PASS = {"P1": (4900.0, 3300.0, 260.4), "P2": (5400.0, 3600.0, 301.9),
        "P3": (4500.0, 3650.0, 245.0), "P4": (5300.0, 3200.0, 330.3),
        "P5": (5050.0, 3900.0, 215.6)}
ORDER = ["P1", "C1", "C2", "P2", "C3", "C4", "P3", "C5", "C6", "C7", "C8", "P4", "C9", "C10",
         "P5"]  # a pass point first
GROUND = {**CONTROL, **PASS}
D = np.pi / 180
PHOTOS = {  # omega, phi, kappa (rad), XL, YL, ZL (m); flight along Y, kappa near 90 degrees
    "left": (2.1 * D, -1.4 * D, 93.5 * D, 5000.0, 3000.0, 1650.0),
    "right": (-1.2 * D, 2.3 * D, 91.8 * D, 5020.0, 3840.0, 1665.0),
}
VERTICAL = (0.0, 0.0, 0.0, 5010.0, 3450.0, 1700.0)
# comparator = B * calibrated + t
B = np.array([[0.99985, 0.0121], [-0.0118, 1.00021]])
T = np.array([118.2, 122.7])


def rotation(omega, phi, kappa):
    r1 = np.array([[1, 0, 0], [0, np.cos(omega), np.sin(omega)], [0, -np.sin(omega), np.cos(omega)]])
    r2 = np.array([[np.cos(phi), 0, -np.sin(phi)], [0, 1, 0], [np.sin(phi), 0, np.cos(phi)]])
    r3 = np.array([[np.cos(kappa), np.sin(kappa), 0], [-np.sin(kappa), np.cos(kappa), 0], [0, 0, 1]])
    return r3 @ r2 @ r1


def project(eo, ground):
    m = rotation(*eo[:3])
    u = m @ (np.asarray(ground) - np.asarray(eo[3:]))
    return np.array([-F * u[0] / u[2], -F * u[1] / u[2]])


def comparator(photo_xy):
    return B @ np.asarray(photo_xy) + T


def full(v):
    return repr(float(v))


def write(name, lines):
    with open(os.path.join(HERE, name), "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


def measured(eo, noisy):
    """Measured file lines and the measured values used."""
    lines, values = [], {}
    for fid, xy in FIDUCIALS.items():
        values[fid] = comparator(xy)
    for pid in ORDER:
        values[pid] = comparator(project(eo, GROUND[pid]))
    for key in values:
        if noisy:
            values[key] = np.round(values[key] + rng.normal(0, NOISE, 2), 4)
        fmt = (lambda v: "%.4f" % v) if noisy else full
        lines.append("%s %s %s" % (key.lower() if key == "F3" else key, fmt(values[key][0]),
                                   fmt(values[key][1])))
    return lines, values


def affine(values):
    """Interior orientation: photo coordinates and their sigmas of the points."""
    rows, obs = [], []
    for fid, (X, Y) in FIDUCIALS.items():
        x, y = values[fid]
        rows += [[x, y, 1, 0, 0, 0], [0, 0, 0, x, y, 1]]
        obs += [X, Y]
    A, l = np.array(rows), np.array(obs)
    p, *_ = np.linalg.lstsq(A, l, rcond=None)
    v = A @ p - l
    s02 = v @ v / (len(l) - 6)
    Q = np.linalg.inv(A.T @ A)
    out = {"parameters": p, "variance": s02}
    for pid in ORDER:
        x, y = values[pid]
        q = np.array([x, y, 1.0])
        out[pid] = (p[0] * x + p[1] * y + p[2], p[3] * x + p[4] * y + p[5],
                    np.sqrt(s02 * q @ Q[:3, :3] @ q), np.sqrt(s02 * q @ Q[3:, 3:] @ q))
    return out


def resect(photo):
    """Weighted least squares for the six elements over the control points."""
    ids = [pid for pid in ORDER if pid in CONTROL]

    def residuals(e):
        res = []
        for pid in ids:
            x, y, sx, sy = photo[pid]
            px, py = project(e, CONTROL[pid])
            res += [(x - px) / sx, (y - py) / sy]
        return np.array(res)

    sol = least_squares(residuals, np.array(PHOTOS_TRUE), xtol=1e-15, ftol=1e-15, gtol=1e-15)
    r = 2 * len(ids) - 6
    s02 = sol.fun @ sol.fun / r
    cov = s02 * np.linalg.inv(sol.jac.T @ sol.jac)
    return sol.x, cov


def intersect(eos, obs, start):
    def residuals(g):
        res = []
        for eo, (x, y, sx, sy) in zip(eos, obs):
            px, py = project(eo, g)
            res += [(x - px) / sx, (y - py) / sy]
        return np.array(res)

    return least_squares(residuals, np.array(start), xtol=1e-15, ftol=1e-15, gtol=1e-15).x


def main():
    global PHOTOS_TRUE
    write("camera.fid", ["%s %.3f %.3f" % (k, *v) for k, v in FIDUCIALS.items()])
    write("ground.ctl", ["%s %.3f %.3f %.3f" % (k, *v) for k, v in CONTROL.items()])
    write("ground3.ctl", ["%s %.3f %.3f %.3f" % (k, *CONTROL[k]) for k in ("C1", "C2", "C4")])
    out = ["# truth: omega phi kappa (rad) XL YL ZL (m); ground X Y Z (m); photo x y (mm, exact);"
           " affine: a b c d e f S0^2 of the noisy interior orientation"]
    photos, estimates, covs = {}, {}, {}
    for side, eo in PHOTOS.items():
        PHOTOS_TRUE = eo
        exact_lines, _ = measured(eo, False)
        write(side + "_exact.dat", exact_lines)
        lines, values = measured(eo, True)
        write(side + ".dat", lines)
        photos[side] = affine(values)
        out.append("affine %s %s %s" % (side, " ".join(full(v) for v in photos[side]["parameters"]),
                                         full(photos[side]["variance"])))
        for pid in ORDER:
            out.append("photo %s %s %s" % (side, pid, " ".join(full(v) for v in project(eo, GROUND[pid]))))
        estimates[side], covs[side] = resect(photos[side])
        out.append("truth %s %s" % (side, " ".join(full(v) for v in eo)))
        out.append("estimate %s %s" % (side, " ".join(full(v) for v in estimates[side])))
        out.append("sigma %s %s" % (side, " ".join(full(np.sqrt(covs[side][i, i])) for i in range(6))))
    for pid in sorted(PASS):
        obs = [photos["left"][pid], photos["right"][pid]]
        eos = [estimates["left"], estimates["right"]]
        g = intersect(eos, obs, PASS[pid])
        # Propagate the orientation and photo-coordinate uncertainties into the point.
        params = np.concatenate([eos[0], eos[1], [o for ob in obs for o in ob[:2]]])
        cov = np.zeros((16, 16))
        cov[:6, :6], cov[6:12, 6:12] = covs["left"], covs["right"]
        # A point's photo coordinates carry its own measurement noise besides
        # the uncertainty of the affine transformation (the .res sigma).
        for k, ob in enumerate(obs):
            cov[12 + 2 * k, 12 + 2 * k] = NOISE ** 2 + ob[2] ** 2
            cov[13 + 2 * k, 13 + 2 * k] = NOISE ** 2 + ob[3] ** 2

        def solve(pv):
            o = [(pv[12], pv[13], obs[0][2], obs[0][3]), (pv[14], pv[15], obs[1][2], obs[1][3])]
            return intersect([pv[:6], pv[6:12]], o, g)

        J = np.zeros((3, 16))
        for i in range(16):
            h = 1e-7 * max(1.0, abs(params[i]))
            up, down = params.copy(), params.copy()
            up[i] += h
            down[i] -= h
            J[:, i] = (solve(up) - solve(down)) / (2 * h)
        sg = np.sqrt(np.diag(J @ cov @ J.T))
        out.append("truth %s %s" % (pid, " ".join(full(v) for v in PASS[pid])))
        out.append("estimate %s %s" % (pid, " ".join(full(v) for v in g)))
        out.append("sigma %s %s" % (pid, " ".join(full(v) for v in sg)))
    # The vertical photo: exact photo coordinates of the control points.
    lines = [full(F), str(len(CONTROL))]
    for pid, g in CONTROL.items():
        x, y = project(VERTICAL, g)
        lines.append("%s %s %s" % (pid, full(x), full(y)))
    write("vertical.res", lines)
    out.append("truth vertical %s" % " ".join(full(v) for v in VERTICAL))
    out.append("focal %s" % full(F))
    write("expected.txt", out)


if __name__ == "__main__":
    main()
