#!/usr/bin/env python3
"""Independent check of the key numbers of the grille example projects.

The numbers are worked out without the program's code: the jet velocities
from the second implementation in jet_reference.py, the pressure drop, sound
power and room sound pressure from the table sources in data/ and the room
acoustics formulas. Each one is compared with its line in the golden text
examples/NAME.grilles.txt; a mismatch names the example and the value and
makes the script exit with status 1.

    python3 tests/grilles/check_examples.py
"""

import csv
import math
import os
import re
import sys

import jet_reference

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# What the two example projects hold (see examples/*.orx).
EXAMPLES = {
    "grilles-classroom": dict(L=9, W=7, Hs=3.2, hoz=1.8, to=24, tz=290 - 273, vp=0.2,
                              B=0.825, Hg=0.125, Aeff=0.060, Vol=126, alpha=10, H=3.03,
                              X3=1.34, nb=2, db=2.68, opposite=False, reg=100, rt=0.6, inc=0),
    "grilles-hall": dict(L=20, W=12, Hs=5, hoz=1.8, to=18, tz=295 - 273, vp=0.25,
                         B=0.825, Hg=0.125, Aeff=0.060, Vol=166.67, alpha=-30, H=4.5,
                         X3=2.59, nb=2, db=5.18, opposite=True, reg=75, rt=1.5, inc=3),
}

A_WEIGHTING = [-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1]
NR_CURVES = [(35.4, 0.79), (22.0, 0.87), (12.0, 0.93), (4.8, 0.974), (0, 1.0), (-3.5, 1.015),
             (-6.1, 1.025), (-8.0, 1.03)]
CORNER_Q = [(10, 4.0), (20, 4.2), (30, 4.6), (40, 4.7), (50, 5.0), (60, 5.1), (70, 5.3),
            (80, 5.5), (90, 5.8), (100, 5.9), (200, 6.7), (300, 7.1), (400, 7.3), (500, 7.4),
            (600, 7.5), (700, 7.5), (800, 7.6), (900, 7.6), (1000, 7.7), (2000, 7.9),
            (3000, 7.9)]
SIZE_CORRECTION = [(0.005, -13), (0.01, -10), (0.02, -7), (0.05, -3), (0.1, 0), (0.2, 3),
                   (0.4, 6)]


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


def compute(e):
    """The key numbers of one example, named as in its golden text."""
    veff = 0.001 * e["Vol"] / e["Aeff"]
    jet = jet_reference.Jet(L=e["L"], Hs=e["Hs"], hoz=e["hoz"], H=e["H"], B=e["B"], Hg=e["Hg"],
                            Aeff=e["Aeff"], Vol=e["Vol"], alpha=e["alpha"], to=e["to"],
                            tz=e["tz"] + 273, vp=e["vp"])
    if jet.dT <= 0:
        operation = jet_reference.cooling_opposite if e["opposite"] else \
            jet_reference.cooling_one_wall
    else:
        operation = jet_reference.heating_opposite if e["opposite"] else \
            jet_reference.heating_one_wall
    case, vH1, vH2 = operation(jet)

    # Damper F: velocity interpolation, then the regulation between 50 and 100 %.
    dpt_nodes = [1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 10.0]
    d25, d50, d100 = row_at(table("GAdpt", "dpt_supply_F"), dpt_nodes, veff)
    reg = e["reg"]
    dpt = d100 if reg == 100 else d50 + (reg - 50) * 0.02 * (d100 - d50)

    open_levels = row_at(table("GAlw", "ga_100%_supply"), [1, 2, 3, 4, 6, 8, 10], veff)
    if reg == 100:
        raw = open_levels
    else:
        half = row_at(table("GAlw", "ga_50%_supply"), [1, 2, 3, 4, 6], veff)
        raw = [o + (100 - reg) * 0.02 * (h - o) for o, h in zip(open_levels, half)]
    correction = piecewise(SIZE_CORRECTION, e["Aeff"])
    Lw = [max(0.0, level + correction + e["inc"]) for level in raw]
    LWA = 10 * math.log10(sum(10 ** (0.1 * max(0.0, w + a)) for w, a in zip(Lw, A_WEIGHTING)))

    # Grilles on the supply wall at (0, B/2 + X3 + i (B + db), H), and on the
    # opposite wall at x = L; the receiver at (0, W/2, hoz).
    sources = []
    for i in range(e["nb"]):
        y = e["B"] / 2 + e["X3"] + i * (e["B"] + e["db"])
        sources.append((0.0, y, e["H"]))
        if e["opposite"]:
            sources.append((e["L"], y, e["H"]))
    receiver = (0.0, e["W"] / 2, e["hoz"])
    room = 4 * e["rt"] / (0.163 * e["L"] * e["W"] * e["Hs"])
    Lp = []
    for k, f in enumerate([63, 125, 250, 500, 1000, 2000, 4000, 8000]):
        Q = piecewise(CORNER_Q, f * math.sqrt(e["Aeff"]))
        energy = 0.0
        for source in sources:
            r2 = sum((a - b) ** 2 for a, b in zip(source, receiver))
            level = Lw[k] + 10 * math.log10(Q / (4 * math.pi * r2) + room)
            if level > 0:
                energy += 10 ** (0.1 * level)
        Lp.append(10 * math.log10(energy) if energy > 1 else 0.0)
    weighted = [10 ** (0.1 * (p + a)) for p, a in zip(Lp, A_WEIGHTING) if p + a > 0]
    LpA = 10 * math.log10(sum(weighted)) if sum(weighted) > 1 else 0.0

    numbers = {"case": case, "veff": veff, "vH1": vH1, "vH2": vH2, "dpt": dpt,
               "LWA": LWA, "LW NR": noise_rating(Lw), "LpA": LpA, "Lp NR": noise_rating(Lp)}
    for k, f in enumerate([63, 125, 250, 500, 1000, 2000, 4000, 8000]):
        numbers[f"LW{f}"] = Lw[k]
        numbers[f"Lp{f}"] = Lp[k]
    return numbers


# The lines of a golden text that hold one checked number, by their label.
GOLDEN_LINES = {
    "Effective supply velocity": "veff",
    "Mean air velocity at the occupied zone level": "vH1",
    "Mean air velocity at the floor level": "vH2",
    "Pressure drop": "dpt",
}
VALUE = re.compile(r"(\w+) ([=<]) (-?\d+(?:\.\d+)?)")


def golden(name):
    """The checked numbers of a golden text: name -> (relation, printed value)."""
    path = os.path.join(ROOT, "examples", name + ".grilles.txt")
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
    """The numbers of an example that its golden text does not show."""
    path, printed = golden(name)
    found = []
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
        n = compute(example)
        print(f"{name}: {n['case']}, veff = {n['veff']:.2f} m/s, vH1 = {n['vH1']:.2f} m/s, "
              f"vH2 = {n['vH2']:.3f} m/s")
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
