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

import math
import os
import sys

import jet_reference

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "support", "python"))
from orx_checks import (CORNER_Q, ROOT, piecewise, row_at, sound_numbers, sound_pressure,
                        table)
import orx_checks

# What the two example projects hold (see examples/*.orx).
EXAMPLES = {
    "grilles-classroom": dict(L=9, W=7, Hs=3.2, hoz=1.8, to=24, tz=290 - 273, vp=0.25,
                              B=0.825, Hg=0.125, Aeff=0.060, Vol=84, alpha=10, H=3.03,
                              X3=0.90, nb=3, db=1.36, opposite=False, reg=100, rt=0.6, inc=0),
    "grilles-hall": dict(L=20, W=12, Hs=5, hoz=1.8, to=18, tz=295 - 273, vp=0.25,
                         B=0.825, Hg=0.125, Aeff=0.060, Vol=166.67, alpha=-30, H=4.5,
                         X3=2.59, nb=2, db=5.18, opposite=True, reg=75, rt=1.5, inc=3),
}

SIZE_CORRECTION = [(0.005, -13), (0.01, -10), (0.02, -7), (0.05, -3), (0.1, 0), (0.2, 3),
                   (0.4, 6)]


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
    Lp = sound_pressure(Lw, sources, receiver, room,
                        lambda f: piecewise(CORNER_Q, f * math.sqrt(e["Aeff"])))
    return dict(case=case, veff=veff, vH1=vH1, vH2=vH2, dpt=dpt, **sound_numbers(Lw, Lp))


# The lines of a golden text that hold one checked number, by their label.
GOLDEN_LINES = {
    "Effective supply velocity": "veff",
    "Mean air velocity at the occupied zone level": "vH1",
    "Mean air velocity at the floor level": "vH2",
    "Pressure drop": "dpt",
}


def mismatches(name, numbers):
    """The numbers of an example that its golden text does not show."""
    path = os.path.join(ROOT, "examples", name + ".grilles.txt")
    return orx_checks.golden_mismatches(name, path, GOLDEN_LINES, numbers)


def main():
    failures = []
    for name, example in EXAMPLES.items():
        n = compute(example)
        print(f"{name}: {n['case']}, veff = {n['veff']:.2f} m/s, vH1 = {n['vH1']:.2f} m/s, "
              f"vH2 = {n['vH2']:.3f} m/s")
        print(orx_checks.acoustics_summary(n))
        failures += mismatches(name, n)
    return orx_checks.finish_examples("check_examples", failures)


if __name__ == "__main__":
    sys.exit(main())
