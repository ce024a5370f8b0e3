#!/usr/bin/env python3
"""Checks the second implementation of the nozzle jet model (nozzle_reference.py)
against the scenarios in jet_scenarios.csv, which NozzleJetModelTest.cpp checks
the C++ operations against too, so the two implementations cannot drift apart
without one of the checks failing.

    python3 tests/nozzles/check_jet_scenarios.py           # check every scenario
    python3 tests/nozzles/check_jet_scenarios.py --print   # print the computed rows

A check exits with status 1 and names the scenario and the value on a
mismatch.
"""

import os
import sys

import nozzle_reference as ref

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "support", "python"))
import orx_checks

SCENARIOS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "jet_scenarios.csv")
COLUMNS = ["name", "supply", "model", "size", "L", "Hs", "H", "Vol", "alpha", "beta", "X1",
           "gap", "D", "dt", "case", "code", "vH1", "vH2", "h1", "h1max"]
INPUTS = COLUMNS[:14]
NUMBERS = ["L", "Hs", "H", "Vol", "alpha", "beta", "X1", "gap", "D", "dt"]

# The scenarios hold velocities and throws to five decimals.
TOLERANCE = 1e-5


def inputs(scenario):
    n = {name: float(scenario[name]) for name in NUMBERS}
    n.update(ref.outlet(scenario["model"], int(scenario["size"])))
    n.update(supply=int(scenario["supply"]), hoz=1.8, to=22.0, vp=0.2)
    n["tz"] = 22 + 273 + n.pop("dt")
    return n


def run(scenario):
    """(case, code, vH1, vH2, h1, h1max) of one scenario."""
    n = inputs(scenario)
    case, code, vH1, vH2 = ref.velocities(n)
    h1 = h1max = 0.0
    if n["supply"] == 2 and n["tz"] - (n["to"] + 273) > 0:
        reach = ref.ceiling_throw(n)
        if reach:
            h1, h1max = reach
    return case, code, vH1, vH2, h1, h1max


def mismatches(scenario):
    case, code, *values = run(scenario)
    where = f"{SCENARIOS_FILE}:{scenario['line']}: scenario {scenario['name']}"
    found = []
    if case != scenario["case"]:
        found.append(f"{where}: case {case}, the scenario has {scenario['case']}")
    if code != int(scenario["code"]):
        found.append(f"{where}: code {code}, the scenario has {scenario['code']}")
    for name, value in zip(("vH1", "vH2", "h1", "h1max"), values):
        if not abs(value - float(scenario[name])) <= TOLERANCE:
            found.append(f"{where}: {name} = {value:.5f}, the scenario has {scenario[name]}")
    return found


def computed_row(scenario):
    case, code, *values = run(scenario)
    return [scenario[name] for name in INPUTS] + [case, str(code)] + [
        orx_checks.scenario_field(value) for value in values]


def main(arguments):
    return orx_checks.check_scenarios("check_jet_scenarios", arguments, SCENARIOS_FILE, COLUMNS,
                                      computed_row, mismatches)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
