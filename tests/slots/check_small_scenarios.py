#!/usr/bin/env python3
"""Independent check of the SL-10, SL-20 and SL-30 jet scenarios.

small_jet_scenarios.csv lists one scenario per jet function, chart mode and
heating throw with the status and values that small_slot_reference.py (a
second implementation, without the program's code) computes;
SmallSlotScenariosTest.cpp checks the program against the same rows. This
script recomputes every row and exits with 1 when one differs.

    python3 tests/slots/check_small_scenarios.py
    python3 tests/slots/check_small_scenarios.py --write   # after a model change
"""

import csv
import os
import sys

import small_slot_reference as ref

HERE = os.path.dirname(os.path.abspath(__file__))
PATH = os.path.join(HERE, "small_jet_scenarios.csv")
FIELDS = ["model", "slots", "supply", "Vol", "to", "tz", "H", "occ", "dl", "L", "vH1", "Hw",
          "angle", "function", "y", "x", "status", "a", "b", "c"]
HEADER = ("# Scenarios of the SL-10, SL-20 and SL-30 jet functions with the status and values\n"
          "# small_slot_reference.py computes (v; v, dT, path; h1, h1max); to in degC, tz in K.\n")

SCENARIOS = [
    # model, n, supply, Vol, to, tz, H, occ, dl, L, vH1, Hw, angle, function, y, x
    ("SL-10", 1, 0, 40, 24, 289, 3.2, 1.8, 4.0, 8.0, 0.2, 0, 0, "Cooling_vH1", 0, 0),
    ("SL-20", 2, 1, 52.5, 24, 290, 3.2, 1.8, 5.0, 9.0, 0.18, 0, 0, "Cooling_vH1", 0, 0),
    ("SL-30", 1, 0, 30, 22, 288, 3.0, 1.8, 3.0, 6.0, 0.2, 0, 0, "Cooling_vH1", 0, 0),
    ("SL-10", 2, 2, 45, 24, 289, 3.2, 1.8, 4.0, 8.0, 0.2, 0, 0, "Coolalt3_vH1", 0, 0),
    ("SL-20", 1, 2, 30, 24, 289, 3.0, 1.8, 3.0, 8.0, 0.2, 0, 0, "Coolalt3_vH1", 0, 0),
    ("SL-10", 1, 0, 40, 24, 289, 3.2, 1.8, 0, 8.0, 0.2, 0, 0, "Cooling_vL", 1.4, 3.4),
    ("SL-20", 2, 1, 52.5, 24, 290, 3.2, 1.8, 5.0, 9.0, 0.18, 0, 0, "Cooling_vL", 3.2, 5.2),
    ("SL-30", 1, 2, 25, 22, 288, 3.0, 1.8, 3.0, 6.0, 0.2, 0, 0, "Coolalt_vL", 1.2, 2.7),
    ("SL-10", 2, 3, 40, 24, 289, 3.2, 1.8, 0, 9.0, 0.2, 0, 0, "CoolLeft_vL", 1.4, 5.4),
    ("SL-10", 2, 3, 40, 24, 289, 3.2, 1.8, 0, 9.0, 0.2, 0, 0, "CoolRight_vL", 1.4, 6.4),
    ("SL-10", 1, 4, 40, 20, 289, 3.0, 1.8, 0, 8.0, 0.2, 2.2, 10, "Wall_vH1", 0, 0),
    ("SL-20", 3, 4, 60, 24, 290, 3.5, 1.8, 0, 10.0, 0.2, 2.8, 0, "Wall_vH1", 0, 0),
    ("SL-20", 1, 4, 40, 24, 289, 3.0, 1.8, 0, 8.0, 0.2, 2.8, 0, "Wall_vL", 1.2, 9.2),
    ("SL-10", 2, 5, 50, 20, 303, 3.2, 1.8, 4.0, 8.0, 0.2, 0, 0, "HeatingVertical_h1", 0, 0),
    ("SL-20", 2, 6, 52.5, 20, 303, 3.2, 1.8, 5.0, 9.0, 0.18, 0, 0, "Heating2Sided_h1", 0, 0),
    ("SL-10", 1, 7, 40, 20, 300, 3.2, 1.8, 4.0, 8.0, 0.2, 0, 0, "HeatingInclined_h1", 0, 0),
    ("SL-30", 1, 8, 30, 20, 303, 3.0, 1.8, 0, 8.0, 0.2, 2.5, -30, "HeatingWallJet_h1", 0, 0),
    ("SL-10", 1, 8, 40, 20, 303, 3.0, 1.8, 0, 8.0, 0.2, 2.5, -30, "HeatingWallJet_h1", 0, 0),
    ("SL-10", 1, 0, 40, 24, 289, 3.2, 1.8, 4.0, 8.0, 0.2, 0, 0, "separation", 0, 0),
    ("SL-20", 2, 1, 52.5, 24, 290, 3.2, 1.8, 5.0, 9.0, 0.18, 0, 0, "separation", 0, 0),
    ("SL-10", 2, 4, 40, 20, 289, 3.0, 1.8, 0, 8.0, 0.2, 2.2, 0, "separation", 0, 0),
]


def compute(s):
    (model, n, supply, Vol, to, tz, H, occ, dl, L, vH1, Hw, angle, function, y, x) = s
    d = ref.Design(model=model, n=n, supply=supply, Vol=Vol, to=to, tz=tz, H=H, occ=occ, dl=dl,
                   L=L, vH1=vH1, Hw=Hw, angle=angle)
    if function == "Cooling_vH1":
        status, v = ref.between(d, False)
        return status, v, 0, 0
    if function == "Coolalt3_vH1":
        status, v = ref.between(d, True)
        return status, v, 0, 0
    constants = {"Cooling_vL": 3.5, "Coolalt_vL": 1.75, "CoolLeft_vL": 0.66666 * 3.5,
                 "CoolRight_vL": 0.33333 * 3.5}
    if function in constants:
        status, v = ref.by_wall(d, y, x, constants[function])
        return status, v, 0, 0
    if function == "Wall_vH1":
        return ref.wall_vh1(d)
    if function == "Wall_vL":
        status, v, dT = ref.wall_vl(d, y, x)
        return status, v, dT, x
    if function == "separation":
        return 0, ref.separation(d), 0, 0
    h1, h1max = ref.throws(d)
    return 0, h1, h1max, 0


def rows():
    for s in SCENARIOS:
        status, a, b, c = compute(s)
        yield [str(v) for v in s] + [str(status), f"{a:.12g}", f"{b:.12g}", f"{c:.12g}"]


def main():
    if "--write" in sys.argv:
        with open(PATH, "w", encoding="utf-8", newline="\n") as out:
            out.write(HEADER)
            out.write(",".join(FIELDS) + "\n")
            for row in rows():
                out.write(",".join(row) + "\n")
        return 0
    with open(PATH, encoding="utf-8") as source:
        stored = [row for row in csv.reader(line for line in source if not line.startswith("#"))]
    failures = 0
    for expected, row in zip(rows(), stored[1:]):
        for name, want, have in zip(FIELDS[16:], expected[16:], row[16:]):
            if abs(float(want) - float(have)) > 1e-9 * max(1.0, abs(float(want))):
                print(f"{row[0]}/{row[1]} mode {row[2]} {row[13]} {name}: stored {have}, "
                      f"reference {want}")
                failures += 1
    if len(stored) - 1 != len(SCENARIOS):
        print(f"{len(stored) - 1} rows stored, {len(SCENARIOS)} scenarios")
        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
