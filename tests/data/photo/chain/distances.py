#!/usr/bin/python3
"""Writes examples/photogrammetry-left-distances.dat (plain Python, no project
code): the left photo of this chain measured with a scale instead of a
comparator.

The exact photo coordinates of the left photo's points (expected.txt, lines
"photo left") are taken as the truth; their distances to the eight calibrated
fiducials (camera.fid) are rounded to 0.01 mm, as read on a scale. Control
points come first, as the space resection needs them. Trilateration of this
file, then space resection of its points file with ground.ctl, must give the
left photo's orientation ("truth left") to within what 0.01 mm readings allow.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, "..", "..", "..", "..", "examples")

fiducials = []
with open(os.path.join(HERE, "camera.fid")) as f:
    for line in f:
        name, x, y = line.split()
        fiducials.append((name, float(x), float(y)))

photo = {}
with open(os.path.join(HERE, "expected.txt")) as f:
    for line in f:
        words = line.split()
        if words[:2] == ["photo", "left"]:
            photo[words[2]] = (float(words[3]), float(words[4]))

order = sorted(photo, key=lambda n: (n[0] != "C", int(n[1:])))
lines = ["Left photo: distances from the fiducials read on a scale (mm)",
         "152.346 %d" % len(fiducials)]
lines += ["%s %.3f %.3f" % f for f in fiducials]
for name in order:
    x, y = photo[name]
    lines.append(name + " " + " ".join("%.2f" % math.hypot(x - fx, y - fy)
                                       for _, fx, fy in fiducials))
with open(os.path.join(EXAMPLES, "photogrammetry-left-distances.dat"), "w", newline="") as f:
    f.write("".join(line + "\r\n" for line in lines))
