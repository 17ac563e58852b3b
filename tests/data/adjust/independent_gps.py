#!/usr/bin/python3
"""Independent least squares adjustment of a GPS baseline network with numpy.

Shares no code with the program: it reads the data file itself, forms the full
design matrix A (3 rows per baseline) and the block-diagonal weight matrix
W = blockdiag(C_j^-1), and solves x = (A'WA)^-1 A'W l directly.

  independent_gps.py FILE            prints S0, every unknown station's X Y Z
                                     and Sx Sy Sz, every baseline's S and length
  independent_gps.py --testing FILE  prints the statistical testing: v'Pv,
                                     chi-square bounds, and per baseline
                                     component its redundancy number (diagonal
                                     of Qvv W) and standardized residual
                                     v / sqrt(Qvv) (a priori variance 1)
  independent_gps.py --generate N F  writes a generated network of N unknown
                                     stations (a chain of loops) to F
"""
import sys
import numpy as np


def read(path):
    lines = [l for l in open(path, encoding="cp1252").read().splitlines()]
    toks = lambda s: s.replace(",", " ").replace("\t", " ").split()
    nc, n, nb = (int(v) for v in toks(lines[1])[:3])
    names, xyz = [], []
    for line in lines[2:2 + nc]:
        t = toks(line)
        names.append(t[0][:10].upper())
        xyz.append([float(v) for v in t[1:4]])
    baselines = []
    for line in lines[2 + nc:2 + nc + nb]:
        t = toks(line)
        f, to = t[0][:10].upper(), t[1][:10].upper()
        d = np.array([float(v) for v in t[2:5]])
        if len(t) >= 11:
            e = [float(v) for v in t[5:11]]
            C = np.array([[e[0], e[1], e[2]], [e[1], e[3], e[4]], [e[2], e[4], e[5]]])
        else:
            C = np.eye(3)
        for s in (f, to):
            if s not in names:
                names.append(s)
                xyz.append([0.0, 0.0, 0.0])
        baselines.append((names.index(f), names.index(to), d, C))
    return nc, names, np.array(xyz), baselines


def adjust(nc, names, xyz, baselines):
    m = 3 * (len(names) - nc)
    col = lambda s: 3 * (s - nc)
    A = np.zeros((3 * len(baselines), m))
    W = np.zeros((3 * len(baselines), 3 * len(baselines)))
    l = np.zeros(3 * len(baselines))
    for j, (f, t, d, C) in enumerate(baselines):
        r = slice(3 * j, 3 * j + 3)
        known = np.zeros(3)
        if f >= nc:
            A[r, col(f):col(f) + 3] = -np.eye(3)
        else:
            known -= xyz[f]
        if t >= nc:
            A[r, col(t):col(t) + 3] = np.eye(3)
        else:
            known += xyz[t]
        l[r] = d - known
        W[r, r] = np.linalg.inv(C)
    N = A.T @ W @ A
    Q = np.linalg.inv(N)
    x = Q @ (A.T @ W @ l)
    v = A @ x - l
    dof = len(l) - m
    s02 = float(v @ W @ v) / dof if dof > 0 else 0.0
    adjusted = xyz.copy()
    for s in range(nc, len(names)):
        adjusted[s] = x[col(s):col(s) + 3]
    return adjusted, Q, s02, A, W, v, dof


def testing(path):
    from scipy.stats import chi2
    nc, names, xyz, baselines = read(path)
    adjusted, Q, s02, A, W, v, dof = adjust(nc, names, xyz, baselines)
    print(f"vPv {v @ W @ v:.3f} lower {chi2.ppf(0.025, dof):.3f} upper {chi2.ppf(0.975, dof):.3f}")
    Qll = np.linalg.inv(W)
    Qvv = Qll - A @ Q @ A.T
    R = Qvv @ W
    print(f"sum of redundancy numbers {np.trace(R):.3f}")
    for j, (f, t, d, C) in enumerate(baselines):
        for k, comp in enumerate(("dX", "dY", "dZ")):
            i = 3 * j + k
            print(names[f], names[t], comp, f"{R[i, i]:.3f}", f"{v[i] / np.sqrt(Qvv[i, i]):.2f}")


def main():
    if sys.argv[1] == "--testing":
        testing(sys.argv[2])
        return
    if sys.argv[1] == "--generate":
        generate(int(sys.argv[2]), sys.argv[3])
        return
    nc, names, xyz, baselines = read(sys.argv[1])
    adjusted, Q, s02, A, W, v, dof = adjust(nc, names, xyz, baselines)
    print(f"S0 {np.sqrt(s02):.9f} S0^2 {s02:.9e}")
    for s in range(nc, len(names)):
        c = 3 * (s - nc)
        sd = np.sqrt(s02 * np.diag(Q)[c:c + 3])
        print(names[s], " ".join(f"{v:.6f}" for v in adjusted[s]), " ".join(f"{v:.6f}" for v in sd))
    for j, (f, t, d, C) in enumerate(baselines):
        B = A[3 * j:3 * j + 3]
        S = np.sqrt(s02 * np.trace(B @ Q @ B.T))
        length = np.linalg.norm(adjusted[t] - adjusted[f])
        v = adjusted[t] - adjusted[f] - d
        print(names[f], names[t], f"S {S:.6f} length {length:.4f}",
              "V", " ".join(f"{e:.5f}" for e in v))


def generate(unknown, path):
    """A strip of stations two wide, each tied to its neighbours, with two
    control stations at its start; exact vectors plus reproducible noise."""
    rng = np.random.default_rng(2024)
    count = unknown + 2
    pos = [np.array([850000.0 + 1500.0 * (i // 2), -4780000.0 + 900.0 * (i % 2) + 37.0 * i,
                     4110000.0 - 700.0 * (i // 2)]) for i in range(count)]
    name = lambda i: f"G{i:05d}"
    pairs = [(i, i + 1) for i in range(count - 1)] + [(i, i + 2) for i in range(count - 2)]
    out = [f"Generated GPS network of {unknown} unknown stations",
           f"2 {count} {len(pairs)}"]
    for i in range(2):
        out.append(f"{name(i)} " + " ".join(f"{v:.4f}" for v in pos[i]))
    for f, t in pairs:
        M = rng.normal(size=(3, 3)) * 0.003
        C = M @ M.T + np.diag([1.0e-5, 1.5e-5, 1.2e-5])
        d = pos[t] - pos[f] + rng.multivariate_normal(np.zeros(3), C)
        e = [C[0, 0], C[0, 1], C[0, 2], C[1, 1], C[1, 2], C[2, 2]]
        out.append(f"{name(f)} {name(t)} " + " ".join(f"{v:.4f}" for v in d) + " " +
                   " ".join(f"{v:.6e}" for v in e))
    open(path, "w", newline="\r\n").write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
