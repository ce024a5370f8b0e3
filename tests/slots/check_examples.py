#!/usr/bin/env python3
"""Independent check of the key numbers of the slot-diffuser example projects.

The numbers are worked out without the program's code: the jet lines from
the second implementation in slot_reference.py, the pressure drop and sound
power from the table sources in data/, the room sound pressure from the
stepped ceiling directivity and the room formulas. Each one is compared with
its line in the golden text examples/NAME.slots.txt, as printed there; a
mismatch names the example and the line and makes the script exit with 1.

    python3 tests/slots/check_examples.py
"""

import math
import os
import sys

import slot_reference as ref

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "support", "python"))
from orx_checks import A_WEIGHTING, BANDS, ROOT, ceiling_q

# What the example projects hold (see examples/*.orx).
EXAMPLES = {
    "slots-open-plan-office": dict(model="SL-40", n=4, supply=1, side=0, L=12, W=8, Hs=3.0,
                                   hoz=1.8, to=24, tz=289, Vol=54.86, Ls=1.75, dl=0, db=0.2,
                                   X1=6, X2=6, X4=0.2, nl=1, nb=4, reg=80, inc=2, rt=0.6),
    "slots-shop-window": dict(model="SL-50", n=2, supply=4, side=0, L=10, W=12, Hs=3.5,
                              hoz=1.8, to=20, tz=305, Vol=44.44, Ls=1.8, dl=0, db=0.14, X1=0.5,
                              X2=9.5, X4=0.25, nl=1, nb=6, reg=100, inc=0, rt=0.8),
}


def velocity(v):
    return f"= {v:.2f} m/s" if v >= 0.1 else "< 0.10 m/s"


def expected_lines(e):
    d = ref.Design(e["model"], e["n"], e["side"], e["Vol"], e["to"], e["tz"], e["dl"])
    H1 = e["Hs"] - e["hoz"]
    dtz = e["tz"] - (e["to"] + 273)
    lines = []
    quotients = []
    if e["supply"] == 1:
        # The line between the diffusers needs a second row.
        if e["nl"] >= 2:
            x = e["dl"] / 2 + H1
            lines.append(f"( H1={H1:.1f}m ) : vH1 {velocity(d.vH1_TwoSided(x, e['dl'])[1])}")
            quotients.append((x, d.dTH1_TwoSided(x, e["dl"])[1]))
        for X in (e["X1"], e["X2"]):
            for x in (X + H1, X + e["Hs"]):
                lines.append(f"( L={x:.1f}m ) : vL {velocity(d.vL_TwoSided(x, X)[1])}")
                quotients.append((x, d.dTL_TwoSided(x, X)[1]))
    else:
        for x in (H1, e["Hs"]):
            lines.append(f"( H1={x:.1f}m ) : vH1 {velocity(d.Heating_vH1_Vertical(x)[1])}")
            quotients.append((x, d.Heating_dT_Vertical(x)[1]))
    for x, dtL in quotients:
        lines.append(f"( L={x:.1f}m ) : dtL/dtz = {dtL / dtz + 0.0:.3f}   dtL = {dtL + 0.0:.1f} K")

    heating = e["supply"] == 4
    dpt = ref.pressure_drop(e["model"], e["n"], heating, e["Ls"], e["Vol"], e["reg"])
    lines.append(f"( regulation={e['reg']:.0f}% ) : dpt = {dpt:.1f} Pa")
    bands, lwa = ref.sound_power(e["model"], e["n"], heating, e["Ls"], e["Vol"], e["reg"],
                                 e["inc"])
    lines.append(f"Lw8000 = {bands[7]:.0f} dB   LwA = {lwa:.0f} dB(A)")
    lines.append(f"Lw63 = {bands[0]:.0f} dB   Lw125 = {bands[1]:.0f} dB")

    # The room: every diffuser in the ceiling, the receiver under the first
    # column at mid-width and the occupied-zone level.
    area = ref.MODELS[e["model"]]["w"] * e["n"] * e["Ls"]
    room = 4 * e["rt"] / (0.163 * e["L"] * e["W"] * e["Hs"])
    receiver = (e["X1"], e["W"] / 2, e["hoz"])
    sums = [0.0] * 8
    for i in range(e["nl"]):
        for j in range(e["nb"]):
            y = e["W"] - (e["X4"] + j * (e["Ls"] + e["db"]) + e["Ls"] / 2)
            r2 = sum((a - b) ** 2 for a, b in zip((e["X1"] + i * e["dl"], y, e["Hs"]), receiver))
            for k, f in enumerate(BANDS):
                lp = bands[k] + 10 * math.log10(ceiling_q(f * math.sqrt(area))
                                                / (4 * 3.1415927 * r2) + room)
                if lp > 0:
                    sums[k] += 10 ** (0.1 * lp)
    lp = [10 * math.log10(s) if s > 1 else 0.0 for s in sums]
    weighted = sum(10 ** (0.1 * (level + a)) for level, a in zip(lp, A_WEIGHTING)
                   if level + a > 0)
    lines.append(f"LpA = {10 * math.log10(weighted):.1f} dB(A)")
    return lines


def main():
    failures = 0
    for name, example in EXAMPLES.items():
        with open(os.path.join(ROOT, "examples", name + ".slots.txt"), encoding="utf-8") as f:
            golden = f.read()
        for line in expected_lines(example):
            if line not in golden:
                print(f"{name}: the golden text has no line with \"{line}\"")
                failures += 1
    print(f"{len(EXAMPLES)} examples, {failures} mismatches")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
