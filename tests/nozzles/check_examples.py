#!/usr/bin/env python3
"""Independent check of the key numbers of the nozzle example projects.

The numbers are worked out without the program's code: the jet velocities
and the throw from the second implementation in nozzle_reference.py, the
pressure drop, sound power and room sound pressure from the table sources in
data/ and the room acoustics formulas. Each one is compared with its line in
the golden text examples/NAME.nozzles.txt; a mismatch names the example and
the value and makes the script exit with status 1.

    python3 tests/nozzles/check_examples.py
"""

import csv
import math
import os
import re
import sys

import nozzle_reference as ref

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# The sports hall of every example: 30 x 18 x 8 m, occupied zone 1.8 m,
# reverberation time 1.8 s, sound increment 3 dB, permissible velocity
# 0.25 m/s.
HALL = dict(L=30.0, W=18.0, Hs=8.0, hoz=1.8, rt=1.8, inc=3.0, vp=0.25)

# What the example projects hold (see examples/*.orx); supply 0 one wall,
# 1 opposite walls, 2 ceiling, 3 one duct; installation 0 axial, 1 branch.
EXAMPLES = {
    "nozzles-hall-walls": dict(model="JN-10", size=2, supply=0, alpha=10, H=6.0, Vol=150,
                               to=22, tzC=16, X1=0, X3=1.5, nb=6, db=3.0, installation=0),
    "nozzles-hall-opposite": dict(model="JN-20", size=4, supply=1, alpha=5, H=5.5, Vol=100,
                                  to=22, tzC=17, X1=0, X3=1.5, nb=6, db=3.0, installation=0),
    "nozzles-hall-heating": dict(model="JN-10", size=3, supply=0, alpha=-20, H=6.0, Vol=250,
                                 to=18, tzC=30, X1=0, X3=3.0, nb=4, db=4.0, installation=0),
    "nozzles-hall-duct": dict(model="JN-20", size=3, supply=3, alpha=5, beta=0, H=6.5,
                              Vol=100, to=22, tzC=17, X1=3.0, D=0.63, X3=1.3, nb=8, db=2.2,
                              installation=1, vk=2),
    "nozzles-hall-ceiling": dict(model="JN-10", size=1, supply=2, alpha=0, H=8.0, Vol=80,
                                 to=22, tzC=18, X1=15.0, X3=3.0, nb=4, db=4.0, installation=0),
    "nozzles-hall-ceiling-heating": dict(model="JN-10", size=2, supply=2, alpha=0, H=8.0,
                                         Vol=100, to=20, tzC=32, X1=15.0, X3=3.0, nb=4,
                                         db=4.0, installation=0),
}

# The nozzle air flow at the rows of the sound table, per model and size,
# and the outlet velocity at its rows per duct velocity (vk = 1, 2, 3, 5, 7,
# 10 m/s), as the nozzle catalogue rates them.
AXIAL_ROWS = {
    ("JN-10", 1): [64, 78, 94, 114, 136, 170, 208],
    ("JN-10", 2): [94, 117, 140, 175, 210, 245, 290],
    ("JN-10", 3): [136, 172, 210, 250, 290, 350, 417],
    ("JN-20", 3): [67, 79, 93, 114, 130, 155, 180, 220],
    ("JN-20", 4): [100, 120, 140, 165, 195, 230, 275, 330],
}
BRANCH_ROWS = [[6.3, 8.0, 9.7, 11.0, 13.2, 17.0, 18.2, 23.0],
               [6.2, 7.8, 9.4, 10.7, 12.7, 16.5, 17.5, 22.5],
               [6.1, 7.7, 9.3, 10.5, 12.4, 16.0, 17.2, 22.0],
               [5.9, 7.4, 8.9, 10.1, 12.0, 15.5, 16.7, 21.7],
               [5.8, 7.3, 8.8, 9.9, 11.8, 15.3, 16.3, 21.2],
               [5.6, 7.1, 8.6, 9.7, 11.6, 14.9, 16.1, 21.0]]
BRANCH_DPT_VELOCITIES = [7, 8, 9, 10, 12, 14, 16, 20, 25, 30]

A_WEIGHTING = [-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1]
NR_CURVES = [(35.4, 0.79), (22.0, 0.87), (12.0, 0.93), (4.8, 0.974), (0, 1.0), (-3.5, 1.015),
             (-6.1, 1.025), (-8.0, 1.03)]
BREAKS = [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900,
          1000, 2000, 3000]
CORNER_Q = list(zip(BREAKS, [4.0, 4.2, 4.6, 4.7, 5.0, 5.1, 5.3, 5.5, 5.8, 5.9, 6.7, 7.1, 7.3,
                             7.4, 7.5, 7.5, 7.6, 7.6, 7.7, 7.9, 7.9]))
CEILING_Q = list(zip(BREAKS, [2.0, 2.4, 2.7, 2.9, 3.1, 3.4, 3.7, 3.9, 4.1, 4.3, 5.8, 6.4, 6.8,
                              6.9, 7.0, 7.1, 7.2, 7.3, 7.5, 7.6, 7.7]))
BANDS = [63, 125, 250, 500, 1000, 2000, 4000, 8000]


def table(database, name):
    with open(os.path.join(ROOT, "data", database, name + ".csv"), encoding="utf-8") as source:
        rows = [row for row in csv.reader(line for line in source if not line.startswith("#"))]
    return [[float(value) for value in row] for row in rows[1:]]


def piecewise(points, x):
    if x <= points[0][0]:
        return points[0][1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x < x1:
            return y0 + (x - x0) * (y1 - y0) / (x1 - x0)
    return points[-1][1]


def row_at(rows, nodes, v):
    return [piecewise(list(zip(nodes, column)), v) for column in zip(*rows)]


def noise_rating(levels):
    n = 1
    while not all(level < a + b * n for level, (a, b) in zip(levels, NR_CURVES)):
        n += 1
    return n


def compute(name, e):
    """The key numbers of one example, named as in its golden text."""
    n = dict(HALL, **e)
    n.update(ref.outlet(e["model"], e["size"]))
    n.update(tz=e["tzC"] + 273, gap=0.0)
    n.setdefault("D", 0.0)
    u0 = 0.001 * n["Vol"] / n["A0"]
    case, code, vH1, vH2 = ref.velocities(n)
    numbers = {"case": case, "veff": u0}
    if code == 0:
        numbers.update(vH1=vH1, vH2=vH2)
    if n["supply"] == 2 and n["tz"] - (n["to"] + 273) > 0:
        reach = ref.ceiling_throw(n)
        if reach:
            numbers.update(h1=reach[0], h1max=reach[1])

    if n["installation"] == 1:
        numbers["dpt"] = row_at(table("JN10dpt", "JN10_dpt"), BRANCH_DPT_VELOCITIES, u0)[n["vk"]]
        nodes, value = BRANCH_ROWS[n["vk"]], u0
    else:
        numbers["dpt"] = 0.6 * u0 * u0
        nodes, value = AXIAL_ROWS[(e["model"], e["size"])], n["Vol"]
    raw = row_at(table("JN10lw", "JN10_lw")[:len(nodes)], nodes, value)
    Lw = [max(0.0, level + n["inc"]) for level in raw]
    LWA = 10 * math.log10(sum(10 ** (0.1 * max(0.0, w + a)) for w, a in zip(Lw, A_WEIGHTING)))

    # Nozzles at (0, X3 + i db, H) on the wall (and at x = L opposite), at
    # (X1, X3 + i db, Hs) in the ceiling, at (X1, X3 + i db, H) on the duct;
    # the receiver below the row's middle at the occupied zone level.
    sources = []
    for i in range(n["nb"]):
        y = n["X3"] + i * n["db"]
        if n["supply"] in (0, 1):
            sources.append((0.0, y, n["H"]))
            if n["supply"] == 1:
                sources.append((n["L"], y, n["H"]))
        else:
            sources.append((n["X1"], y, n["Hs"] if n["supply"] == 2 else n["H"]))
    receiver = (0.0 if n["supply"] in (0, 1) else n["X1"], n["W"] / 2, n["hoz"])
    directivity = CORNER_Q if n["supply"] in (0, 1) else CEILING_Q
    room = 4 * n["rt"] / (0.163 * n["L"] * n["W"] * n["Hs"])
    Lp = []
    for k, f in enumerate(BANDS):
        Q = piecewise(directivity, f * math.sqrt(n["A0"]))
        energy = 0.0
        for source in sources:
            r2 = sum((a - b) ** 2 for a, b in zip(source, receiver))
            level = Lw[k] + 10 * math.log10(Q / (4 * math.pi * r2) + room)
            if level > 0:
                energy += 10 ** (0.1 * level)
        Lp.append(10 * math.log10(energy) if energy > 1 else 0.0)
    weighted = [10 ** (0.1 * (p + a)) for p, a in zip(Lp, A_WEIGHTING) if p + a > 0]
    LpA = 10 * math.log10(sum(weighted)) if sum(weighted) > 1 else 0.0

    numbers.update({"LWA": LWA, "LW NR": noise_rating(Lw), "LpA": LpA, "Lp NR": noise_rating(Lp)})
    for k, f in enumerate(BANDS):
        numbers[f"LW{f}"] = Lw[k]
        numbers[f"Lp{f}"] = Lp[k]
    return numbers


# The lines of a golden text that hold one checked number, by their label.
GOLDEN_LINES = {
    "Effective nozzle velocity": "veff",
    "Mean air velocity at the occupied zone level": "vH1",
    "Mean air velocity at the floor level": "vH2",
    "Vertical throw of the nozzle": "h1",
    "Maximum throw of the nozzle": "h1max",
    "Pressure drop ( axial installation )": "dpt",
    "Pressure drop ( branch installation )": "dpt",
}
VALUE = re.compile(r"(\w+) ([=<>]) (-?\d+(?:\.\d+)?)")


def golden(name):
    """The checked numbers of a golden text: name -> (relation, printed value)."""
    path = os.path.join(ROOT, "examples", name + ".nozzles.txt")
    found = {}
    with open(path, encoding="utf-8") as text:
        for line in text:
            label, _, rest = line.partition(" : ")
            if label in GOLDEN_LINES and (shown := VALUE.search(rest)):
                found[GOLDEN_LINES[label]] = shown.group(2, 3)
            elif line.startswith(("LW", "Lp")):
                for key, relation, value in VALUE.findall(line):
                    found[line[:2] + " NR" if key == "NR" else key] = (relation, value)
    return path, found


def mismatches(name, numbers):
    """The numbers of an example that its golden text does not show, and the
    velocity lines it shows that this check has no number for."""
    path, printed = golden(name)
    found = [f"{path}: {name}: shows {key}, which this check does not compute"
             for key in printed if key not in numbers]
    for key, value in numbers.items():
        if key == "case":
            continue
        if key not in printed:
            found.append(f"{path}: {name}: no line shows {key}")
            continue
        relation, text = printed[key]
        if isinstance(value, int):
            agrees = relation == "=" and value == int(text)
        elif relation == "<":
            agrees = value < float(text)
        elif relation == ">":
            agrees = value > float(text)
        else:
            # The program rounds to the printed decimals; the margin over
            # half a unit of the last one allows for the two implementations
            # rounding a number next to the middle differently.
            decimals = len(text.partition(".")[2])
            agrees = abs(value - float(text)) <= 0.55 * 10 ** -decimals
        if not agrees:
            shown = value if isinstance(value, int) else f"{value:.4f}"
            found.append(f"{path}: {name}: {key} is {shown} here, the golden text shows "
                         f"{key} {relation} {text}")
    return found


def main():
    failures = []
    for name, example in EXAMPLES.items():
        n = compute(name, example)
        jet = ", ".join(f"{key} = {n[key]:.2f}" for key in ("vH1", "vH2", "h1", "h1max")
                        if key in n)
        print(f"{name}: {n['case']}, veff = {n['veff']:.2f} m/s, {jet}")
        print(f"    dpt = {n['dpt']:.1f} Pa, LWA = {n['LWA']:.1f} dB(A), NR = {n['LW NR']}, "
              f"LpA = {n['LpA']:.1f} dB(A), NR = {n['Lp NR']}")
        failures += mismatches(name, n)
    for message in failures:
        print(message, file=sys.stderr)
    if failures:
        print("check_examples: the examples disagree with their golden texts", file=sys.stderr)
        return 1
    print("check_examples: every checked number agrees with the golden texts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
