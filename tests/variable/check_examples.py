#!/usr/bin/env python3
"""Independent check of the key numbers of the variable diffuser examples.

The numbers are worked out without the program's code, from the table
sources in data/ (RX80c, RX80h, RX80tr, RX80dpt, RX80lp) and the room
acoustics formulas: the vane angle the operation of each example finds, the
throw, the number of metal rings, the pressure drop, the sound power and the
room sound pressure. Each one is compared with its line in the golden text
examples/NAME.variable.txt; a mismatch names the example and the value and
makes the script exit with status 1.

    python3 tests/variable/check_examples.py
"""

import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "support", "python"))
from orx_checks import A_WEIGHTING, BANDS, ROOT, ceiling_q, f32, noise_rating, table_rows

SIZES = [125, 160, 200, 250, 315, 400, 500, 630, 800]
AEFF = [0.01227, 0.02011, 0.03142, 0.04909, 0.07793, 0.12566, 0.19635, 0.31172, 0.50265]
ANGLES = [30, 35, 40, 45, 50, 60, 70, 90]
THROWS = [1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 12, 15, 20, 25, 30]
COOLING_DTZ = [0, 2, 5, 10, 15]
RATIOS = [0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.10, 0.12, 0.15]
HEATING_DTZ = [0, 5, 10, 15]
HEATING_VEFF = [1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0]
RING_START = [20.0, 21.5, 22.5, 23.0, 23.5]
FLOWS = {315: [140, 220, 340, 500, 720, 1000, 1400], 400: [230, 350, 540, 800, 1150, 1600, 2250]}

# What the two example projects hold (see examples/*.orx).
EXAMPLES = {
    "variable-foyer": dict(L=15, W=12, Hs=4.5, hoz=1.8, to=24, tz=16, vH1=0.2, size=4, Vol=180,
                           H=4.5, operation="cooling auto", X1=3.75, dl=7.5, nl=2, X3=3.0,
                           db=6.0, nb=2, rt=0.8, inc=0),
    "variable-workshop": dict(L=24, W=16, Hs=7, hoz=1.8, to=18, tz=26, vH1=0.2, size=5, Vol=400,
                              H=7.0, operation="heating rings", X1=6.0, dl=12.0, nl=2, X3=4.0,
                              db=8.0, nb=2, rt=1.5, inc=3),
}


def table(database, name):
    """A table source in single precision; None for an empty cell."""
    return [[f32(float(v)) if v.strip() else None for v in row]
            for row in table_rows(database, name)]


def segment(nodes, value):
    if not nodes[0] <= value <= nodes[-1]:
        return None
    i = 0
    while i + 2 < len(nodes) and value >= nodes[i + 1]:
        i += 1
    return i, (value - nodes[i]) / (nodes[i + 1] - nodes[i])


def bilinear(rows, record, field):
    (r, rs), (c, cs) = record, field
    cells = [rows[r][c], rows[r][c + 1], rows[r + 1][c], rows[r + 1][c + 1]]
    if None in cells:
        return None
    low = cells[0] + (cells[1] - cells[0]) * cs
    high = cells[2] + (cells[3] - cells[2]) * cs
    return low + (high - low) * rs


def stage2(rows, T, angle, heating):
    nodes = ANGLES[3:] if heating else ANGLES[:5]
    field = segment(nodes, angle)
    if field is None:
        return 4, 0.0
    if T > 30:
        return 5, 0.0
    if T < 1:
        return 0, 0.0
    offset = 3 if heating else 0
    h1 = bilinear(rows, segment(THROWS, T), (field[0] + offset, field[1]))
    return (4, 0.0) if h1 is None else (0, f32(h1))


def cooling_auto(e, code):
    dtz = e["tz"] - e["to"]
    veff = e["Vol"] * 0.001 / AEFF[e["size"]]
    T = bilinear(table("RX80c", code + "_1"), segment(COOLING_DTZ, -dtz),
                 segment(RATIOS, e["vH1"] / veff))
    second = table("RX80c", code + "_2")
    for angle in range(50, 29, -1):
        status, h1 = stage2(second, T, angle, False)
        assert status == 0
        if not h1 > e["H"] - e["hoz"]:
            return angle, h1, None
    raise AssertionError("no angle")


def heating_rings(e, code):
    dtz = e["tz"] - e["to"]
    veff = e["Vol"] * 0.001 / AEFF[e["size"]]
    T = bilinear(table("RX80h", code + "_3"), segment(HEATING_DTZ, dtz),
                 segment(HEATING_VEFF, veff))
    second = table("RX80h", code + "_4")
    tr = table("RX80tr", "RX80tr")
    for rings in range(5):
        ts = min(max(e["tz"], RING_START[rings]), 30.0)
        record = min(int(math.floor((ts - 20.0) / 0.5)), 19)
        share = (ts - (20.0 + 0.5 * record)) / 0.5
        angle = f32(tr[record][rings] + (tr[record + 1][rings] - tr[record][rings]) * share)
        status, h1 = stage2(second, T, angle, True)
        if status == 0 and e["H"] - e["hoz"] > h1:
            return angle, h1, rings
    raise AssertionError("no ring count")


def compute(e):
    code = f"RX80{SIZES[e['size']]}"
    angle, h1, rings = (cooling_auto if e["operation"] == "cooling auto" else heating_rings)(
        e, code)
    q = e["Vol"] * 3.6
    flow = segment(FLOWS[SIZES[e["size"]]], q)
    field = segment(ANGLES, angle)
    dpt = f32(bilinear(table("RX80dpt", code + "_7"), flow, field))
    overall = f32(bilinear(table("RX80lp", code + "_8"), flow, field))
    relative = table("RX80lp", code + "_9")
    r, share = flow
    lw = [max(0.0, f32(f32(overall + relative[r][k] + (relative[r + 1][k] - relative[r][k])
                           * share) + e["inc"])) for k in range(8)]
    lwa = 10 * math.log10(sum(10 ** (0.1 * max(0.0, l + a)) for l, a in zip(lw, A_WEIGHTING)))
    room = 4 * e["rt"] / (0.163 * e["L"] * e["W"] * e["Hs"])
    receiver = (e["L"] / 2, e["W"] / 2, e["hoz"])
    sums = [0.0] * 8
    for i in range(e["nl"]):
        for j in range(e["nb"]):
            p = (e["X1"] + i * e["dl"], e["X3"] + j * e["db"], e["H"])
            r2 = sum((a - b) ** 2 for a, b in zip(p, receiver))
            for k, f in enumerate(BANDS):
                Q = ceiling_q(f * math.sqrt(AEFF[e["size"]]))
                level = lw[k] + 10 * math.log10(Q / (4 * 3.1415927 * r2) + room)
                if level > 0:
                    sums[k] += 10 ** (0.1 * level)
    lp = [10 * math.log10(s) if s > 1 else 0.0 for s in sums]
    weighted = [l + a for l, a in zip(lp, A_WEIGHTING)]
    lpa = 10 * math.log10(sum(10 ** (0.1 * w) for w in weighted if w > 0))
    values = {
        "veff": f"{e['Vol'] * 0.001 / AEFF[e['size']]:.2f}",
        "Angle": f"{angle:.0f}",
        "h1": f"{h1:.1f}",
        "dpt": f"{dpt:.1f}",
        "LWA": f"{lwa:.1f}",
        "NR_Lw": str(noise_rating(lw)),
        "LpA": f"{lpa:.1f}",
        "NR_Lp": str(noise_rating(lp)),
    }
    if rings is not None:
        values["mr"] = str(rings)
    return values


def golden(name):
    with open(os.path.join(ROOT, "examples", name + ".variable.txt"), encoding="utf-8") as f:
        text = f.read()
    found = {
        "veff": re.search(r"veff = ([\d.]+) m/s", text),
        "Angle": re.search(r"Angle = (\d+) °", text),
        "h1": re.search(r"h1 = ([\d.]+) m", text),
        "dpt": re.search(r"dpt = ([\d.]+) Pa", text),
        "LWA": re.search(r"LWA = ([\d.]+) dB\(A\)", text),
        "NR_Lw": re.search(r"LWA = [\d.]+ dB\(A\)   NR = (\d+)", text),
        "LpA": re.search(r"LpA = ([\d.]+) dB\(A\)", text),
        "NR_Lp": re.search(r"LpA = [\d.]+ dB\(A\)   NR = (\d+)", text),
        "mr": re.search(r"mr = (\d+)", text),
    }
    return {key: match.group(1) for key, match in found.items() if match}


def main():
    failures = 0
    for name, example in EXAMPLES.items():
        expected = compute(example)
        printed = golden(name)
        for key, value in expected.items():
            if printed.get(key) != value:
                print(f"{name}: {key} is {printed.get(key)} in the golden text, "
                      f"the check gives {value}")
                failures += 1
    if failures:
        return 1
    print(f"{len(EXAMPLES)} examples agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
