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

import math
import os
import sys

import nozzle_reference as ref

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "support", "python"))
from orx_checks import (CORNER_Q, ROOT, piecewise, row_at, sound_numbers, sound_pressure,
                        table)
import orx_checks

# The sports hall of every example: 30 x 18 x 8 m, occupied zone 1.8 m,
# reverberation time 1.8 s, sound increment 3 dB, permissible velocity
# 0.25 m/s.
HALL = dict(L=30.0, W=18.0, Hs=8.0, hoz=1.8, rt=1.8, inc=3.0, vp=0.25)

# What the example projects hold (see examples/*.orx); supply 0 one wall,
# 1 opposite walls, 2 ceiling, 3 one duct; installation 0 axial, 1 branch.
EXAMPLES = {
    "nozzles-hall-walls": dict(model="JN-10", size=3, supply=0, alpha=10, H=7.8, Vol=150,
                               to=22, tzC=16, X1=0, X3=1.5, nb=6, db=3.0, installation=0),
    "nozzles-hall-opposite": dict(model="JN-20", size=4, supply=1, alpha=5, H=5.5, Vol=100,
                                  to=22, tzC=17, X1=0, X3=1.5, nb=6, db=3.0, installation=0),
    "nozzles-hall-heating": dict(model="JN-10", size=3, supply=0, alpha=-22, H=6.0, Vol=200,
                                 to=18, tzC=30, X1=0, X3=3.0, nb=5, db=3.0, installation=0),
    "nozzles-hall-duct": dict(model="JN-20", size=3, supply=3, alpha=10, beta=0, H=6.5,
                              Vol=100, to=22, tzC=17, X1=15.0, D=0.63, X3=1.3, nb=8, db=2.2,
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

BREAKS = [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900,
          1000, 2000, 3000]
CEILING_Q = list(zip(BREAKS, [2.0, 2.4, 2.7, 2.9, 3.1, 3.4, 3.7, 3.9, 4.1, 4.3, 5.8, 6.4, 6.8,
                              6.9, 7.0, 7.1, 7.2, 7.3, 7.5, 7.6, 7.7]))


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
    Lp = sound_pressure(Lw, sources, receiver, room,
                        lambda f: piecewise(directivity, f * math.sqrt(n["A0"])))
    numbers.update(sound_numbers(Lw, Lp))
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


def mismatches(name, numbers):
    """The numbers of an example that its golden text does not show, and the
    velocity lines it shows that this check has no number for."""
    path = os.path.join(ROOT, "examples", name + ".nozzles.txt")
    return orx_checks.golden_mismatches(name, path, GOLDEN_LINES, numbers)


def main():
    failures = []
    for name, example in EXAMPLES.items():
        n = compute(name, example)
        jet = ", ".join(f"{key} = {n[key]:.2f}" for key in ("vH1", "vH2", "h1", "h1max")
                        if key in n)
        print(f"{name}: {n['case']}, veff = {n['veff']:.2f} m/s, {jet}")
        print(orx_checks.acoustics_summary(n))
        failures += mismatches(name, n)
    return orx_checks.finish_examples("check_examples", failures)


if __name__ == "__main__":
    sys.exit(main())
