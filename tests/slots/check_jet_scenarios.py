#!/usr/bin/env python3
"""Checks the scenarios of jet_scenarios.csv with the second implementation
of the SL-40 and SL-50 jet model (slot_reference.py).

Each row names a model, a design, one jet function with its arguments and the
status and value that function gives; SlotJetModelTest.cpp checks the C++
functions against the same rows, so the two implementations cannot drift
apart without one of the checks failing. The rows cover one scenario per
supply mode and model through its functions, and the edges: the clamped
spacing, a path beyond 10 m, a fully mixed jet, supply air that is not
colder, a path still on the ceiling, and a negative radicand.

    python3 tests/slots/check_jet_scenarios.py           # check every row
    python3 tests/slots/check_jet_scenarios.py --print   # the rows as computed

A mismatch names the row and the value and makes the script exit with 1.
"""

import csv
import os
import sys

import slot_reference

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "support", "python"))
import orx_checks

HERE = os.path.dirname(os.path.abspath(__file__))
SCENARIOS = os.path.join(HERE, "jet_scenarios.csv")
FIELDS = ["model", "slots", "side", "Vol", "to", "tz", "dl", "function", "x", "s", "status",
          "value"]


def compute(row):
    design = slot_reference.Design(row["model"], int(row["slots"]), int(row["side"]),
                                   float(row["Vol"]), float(row["to"]), float(row["tz"]),
                                   float(row["dl"]))
    function = getattr(design, row["function"])
    if row["function"].startswith("Heating"):
        return function(float(row["x"]))
    return function(float(row["x"]), float(row["s"]))


def rows():
    return orx_checks.read_scenarios(SCENARIOS, FIELDS)


def main():
    if "--print" in sys.argv:
        writer = csv.writer(sys.stdout, lineterminator="\n")
        writer.writerow(FIELDS)
        for row in rows():
            status, value = compute(row)
            writer.writerow([row[name] for name in FIELDS[:-2]] + [status, f"{value:.12g}"])
        return 0
    failures = 0
    for number, row in enumerate(rows(), start=1):
        status, value = compute(row)
        expected = float(row["value"])
        if status != int(row["status"]) or abs(value - expected) > 1e-9 + 1e-6 * abs(expected):
            print(f"row {number} ({row['model']} {row['function']}): computed status {status}, "
                  f"value {value!r}; the file has {row['status']}, {row['value']}")
            failures += 1
    print(f"{len(rows())} scenarios, {failures} mismatches")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
