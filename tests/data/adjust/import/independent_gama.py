#!/usr/bin/python3
"""Independent coordinates of the example network of GNU Gama's manual.

Reads ../../../../examples/import-gama.xml (the manual's example, typed from
the manual) with xml.etree, and adjusts it in Gama's own terms, sharing no
code with the program: coordinates x, y in the file's axes (axes-xy="sw":
x south, y west, a left-handed system in which bearings atan2(dy, dx) turn
clockwise like the directions), one orientation unknown per <obs>, weights
1/stdev^2, Gauss-Newton with a Jacobian by central differences until no
correction exceeds 1e-9 m. Point 1 is fixed; the rotation it leaves open is
taken up as Gama takes it up: the sum of squared corrections of the
constrained point 2 is a minimum (a bordered normal system with the rotation
about point 1 restricted to point 2). Approximate coordinates are polar
points from the two given points.

Writes gama-manual-example.expected: point x y (metres, Gama's axes).
Run with /usr/bin/python3 from this folder.
"""

import math
import xml.etree.ElementTree as ET
import numpy as np

NS = "{http://www.gnu.org/software/gama/gama-local}"
CC = math.pi / 200 * 1e-4  # radians per centigon second

root = ET.parse("../../../../examples/import-gama.xml").getroot()
po = root.find(NS + "network").find(NS + "points-observations")

given, unknown = {}, []
for p in po.findall(NS + "point"):
    if p.get("x") is not None:
        given[p.get("id")] = (float(p.get("x")), float(p.get("y")))
    if p.get("adj"):
        unknown.append(p.get("id"))
fixed = [p.get("id") for p in po.findall(NS + "point") if p.get("fix")]
constrained = [p.get("id") for p in po.findall(NS + "point") if (p.get("adj") or "").isupper()]

clusters = []
for obs in po.findall(NS + "obs"):
    frm = obs.get("from")
    dirs = [(d.get("to"), float(d.get("val")) * math.pi / 200, float(d.get("stdev")) * CC)
            for d in obs.findall(NS + "direction")]
    dists = [(d.get("to"), float(d.get("val")), float(d.get("stdev")) / 1000)
             for d in obs.findall(NS + "distance")]
    clusters.append((frm, dirs, dists))


def bearing(a, b):
    return math.atan2(b[1] - a[1], b[0] - a[0])


# Approximate coordinates: polar points from oriented stations.
coords = dict(given)
while len(coords) < len(set(unknown) | set(given)):
    before = len(coords)
    for frm, dirs, dists in clusters:
        if frm not in coords:
            continue
        known = [(t, v) for t, v, _ in dirs if t in coords and t != frm]
        if not known:
            continue
        t0, v0 = known[0]
        orient = bearing(coords[frm], coords[t0]) - v0
        for t, v, _ in dirs:
            if t in coords:
                continue
            for tt, d, _ in dists:
                if tt == t:
                    b = orient + v
                    coords[t] = (coords[frm][0] + d * math.cos(b), coords[frm][1] + d * math.sin(b))
    if len(coords) == before:
        raise SystemExit("approximate coordinates incomplete")

names = [n for n in coords if n not in fixed]
index = {n: i for i, n in enumerate(names)}
nc = 2 * len(names)
nparam = nc + len([c for c in clusters if c[1]])


def unpack(x):
    xy = {n: coords[n] for n in fixed}
    for n in names:
        xy[n] = (x[2 * index[n]], x[2 * index[n] + 1])
    return xy


def residuals(x):
    xy = unpack(x)
    out, weights = [], []
    k = nc
    for frm, dirs, dists in clusters:
        if dirs:
            for t, v, s in dirs:
                r = bearing(xy[frm], xy[t]) - x[k] - v
                out.append(math.remainder(r, 2 * math.pi))
                weights.append(1 / s ** 2)
            k += 1
        for t, d, s in dists:
            out.append(math.dist(xy[frm], xy[t]) - d)
            weights.append(1 / s ** 2)
    return np.array(out), np.array(weights)


x = np.zeros(nparam)
for n in names:
    x[2 * index[n]], x[2 * index[n] + 1] = coords[n]
k = nc
for frm, dirs, dists in clusters:
    if dirs:
        t, v, _ = dirs[0]
        x[k] = bearing(coords[frm], coords[t]) - v
        k += 1

# The rotation about the fixed point, restricted to the constrained point.
origin = coords[fixed[0]]
for _ in range(20):
    f0, w = residuals(x)
    J = np.zeros((len(f0), nparam))
    for j in range(nparam):
        h = 1e-4 if j < nc else 1e-8
        e = np.zeros(nparam)
        e[j] = h
        J[:, j] = (residuals(x + e)[0] - residuals(x - e)[0]) / (2 * h)
    N = J.T @ (w[:, None] * J)
    b = -J.T @ (w * f0)
    C = np.zeros((nparam, 1))
    for n in constrained:
        px, py = x[2 * index[n]], x[2 * index[n] + 1]
        C[2 * index[n], 0] = -(py - origin[1])
        C[2 * index[n] + 1, 0] = px - origin[0]
    K = np.block([[N, C], [C.T, np.zeros((1, 1))]])
    dx = np.linalg.solve(K, np.concatenate([b, [0.0]]))[:nparam]
    x += dx
    if np.max(np.abs(dx[:nc])) < 1e-9:
        break

xy = unpack(x)
with open("gama-manual-example.expected", "w") as out:
    for n in sorted(xy, key=lambda s: (len(s), s)):
        out.write(f"{n} {xy[n][0]:.7f} {xy[n][1]:.7f}\n")
print(open("gama-manual-example.expected").read())
