#!/usr/bin/env python3
"""Writes the slot-diffuser pressure-drop and sound tables (SLdpt, SLlp).

Run from the repository root after changing a constant below, and commit the
CSV files it writes:

    python3 data/generators/slot_tables.py

The generator checks the tables against the published performance of linear
slot diffusers before it writes anything (see check_published_range below)
and stops with a message if a row falls outside it.

SL-40 and SL-50: coefficient tables
-----------------------------------

The two large diffusers are rated by formulas whose coefficients depend on
the slot count n (rows /1 to /4), the supply (cooling modes 0 to 3, vertical
heating mode 4) and the diffuser length Ls. The program interpolates every
coefficient given at Ls = 0.5, 1.0, 1.5 and 2.0 m linearly in Ls and blends
open (regulation 100 %) and closed (0 %) values as

    value = v_open + 0.01 * (100 - reg) * (v_closed - v_open).

With Q = Ls * Vol * 3.6 the air flow of one diffuser in m3/h:

    SL-40 cooling   dpt = Q^e * k * f                        (SL40_dpt_cooling)
    SL-40 heating   dpt = ((Q * 0.6 / Ls) / n)^2 * f * 0.00475 (SL40_dpt_heating)
    SL-50           dpt = (a * Ls * 1000 + b) * f * Q^2       (SL50_dpt)

and the A-weighted sound power of one diffuser

    LwA = 10 log10(10 * Ls * 10^(0.1 * A * (1 - exp(0.1 * c * Q / Ls)))) + corr

where SL-40 takes A and c from the largest of the length thresholds 0.19999,
1.0, 1.5 and 2.0 m that Ls reaches (SL40_lw), and SL-50 blends an open and a
closed A and c (SL50_lw); the correction corr is interpolated in Ls and
blended. The coefficients are the fitted catalogue curves of the two
diffusers and are written here as they were fitted.

One value was not fitted: the closed b of SL-50 heating with two slots. Its
row's own closed-to-open ratio of a, -7.458e-07 / -3.732e-07 = 1.99839, is
taken for b too: b_closed = 0.0008054431 * 1.99839 = 0.0016096. That places
the row between its neighbours (cooling /2 closes by 2.12, heating /1 by
1.35, heating /3 and /4 by 2.28) and within the 1.0 to 2.5 of every other
row.

The published figures the tables were checked against: linear slot
diffusers of 1 to 4 slots are catalogued with some 10 to 40 Pa total
pressure drop and some 25 to 40 dB(A) sound power per metre at their normal
air flows per metre (about 20 to 40 l/s per metre and slot pair, open
regulation), rising with the square of the flow and about 25 dB per decade
of it. check_published_range computes both at the middle of each row's
normal flow range, per metre of diffuser (Ls = 1.0 m, open), and requires
them to lie in 8 to 45 Pa and 22 to 42 dB(A).

SL-10, SL-20, SL-30: tables by air flow (a later release)
---------------------------------------------------------

The small diffusers are read from tables on a fixed layout, which
TABLE_LAYOUTS below describes so that their rows join the same databases:
pressure drop "SL10-1_7" .. "SL20-4_7", "SL30-1v_7", "SL30-1i_7" (SLdpt) and
base sound level "SL10-1_8" .. "SL30-1_8" (SLlp), rows by the air flow per
metre in steps of 10 l/s per m from the model's lower limit, columns
Ls = 0.5, 1.0, 1.5, 2.0 m; relative spectra "SL10-1_9" .. "SL30-1_9" (SLlp),
eight band columns and four rows at the slot exit velocities u = 2, 3, 5 and
7 m/s, so that each velocity bracket 2-3, 3-5 and 5-7 m/s reads the two rows
at its ends.
"""

import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
LENGTHS = [0.5, 1.0, 1.5, 2.0]
LENGTH_TITLES = ["0.5 m", "1.0 m", "1.5 m", "2.0 m"]
SLOTS = [1, 2, 3, 4]

# SL-40, cooling modes 0..3: k, e and f_closed at the four lengths; f_open is
# 1.0 throughout.
SL40_DPT_COOLING = {
    1: ([0.017357768, 0.007422517, 0.007377461, 0.001130063],
        [1.691877705, 1.784927804, 1.666340817, 1.623963757],
        [1.1, 1.2, 1.3, 2.9]),
    2: ([0.002702398, 0.002140547, 0.001629648, 0.000209364],
        [1.79248125, 1.757286586, 1.696158711, 1.729715809],
        [2.0, 2.3, 2.3, 3.0]),
    3: ([0.000321487, 0.00020286, 0.00012785, 7.8743e-06],
        [2.095903274, 2.084962501, 2.084453573, 2.181894715],
        [2.5, 2.6, 2.7, 3.2]),
    4: ([0.000261956, 0.000135365, 5.60134e-05, 6.2764e-06],
        [2.029446845, 2.095903274, 2.120085158, 2.182658339],
        [2.2, 2.4, 2.7, 5.0]),
}

# SL-40, vertical heating: f_open and f_closed at the four lengths.
SL40_DPT_HEATING = {
    1: ([1.1, 1.2, 1.2, 2.0], [1.5, 1.5, 1.6, 2.7]),
    2: ([1.0, 1.2, 1.2, 1.6], [2.2, 2.2, 2.3, 3.4]),
    3: ([1.1, 1.2, 1.2, 2.5], [2.4, 2.5, 2.8, 6.0]),
    4: ([1.2, 1.2, 1.2, 1.9], [2.4, 2.4, 2.7, 4.3]),
}

# SL-50: a open / closed, b open / closed, f_open and f_closed at the four
# lengths; cooling rows serve modes 0..3, heating rows mode 4. The closed b
# of heating /2 is derived (module docstring).
SL50_HEATING_2_B_OPEN = 0.0008054431
SL50_HEATING_2_A = (-3.732e-07, -7.458e-07)
SL50_DPT = {
    ("cooling", 1): ((-1.5134e-06, -1.4646e-06), (0.00312305, 0.003200978),
                     [1.0, 1.0, 1.0, 1.0], [1.0, 1.1, 1.2, 2.8]),
    ("cooling", 2): ((-3.698e-07, -7.688e-07), (0.0007757, 0.0016453781),
                     [1.0, 1.0, 1.0, 1.0], [2.1, 2.2, 2.2, 3.0]),
    ("cooling", 3): ((-1.673e-07, -4.087e-07), (0.000346495, 0.0008535659),
                     [1.0, 1.0, 1.0, 1.0], [2.5, 2.5, 2.5, 3.1]),
    ("cooling", 4): ((-9.08e-08, -1.831e-07), (0.000192895, 0.0004229755),
                     [1.0, 1.0, 1.0, 1.0], [2.2, 2.3, 2.6, 5.0]),
    ("heating", 1): ((-1.5285e-06, -2.0633e-06), (0.0032430769, 0.004377837),
                     [1.0, 1.1, 1.1, 1.9], [1.4, 1.4, 1.5, 2.6]),
    ("heating", 2): (SL50_HEATING_2_A, (SL50_HEATING_2_B_OPEN, None),
                     [1.0, 1.1, 1.1, 1.6], [2.1, 2.1, 2.2, 3.3]),
    ("heating", 3): ((-1.606e-07, -3.657e-07), (0.00035476, 0.0008078948),
                     [1.0, 1.1, 1.2, 2.8], [2.4, 2.5, 2.7, 6.5]),
    ("heating", 4): ((-8.96e-08, -2.028e-07), (0.0001991323, 0.0004543289),
                     [1.0, 1.1, 1.1, 1.8], [2.4, 2.5, 2.6, 4.3]),
}

# SL-40 sound: (A, c) for Ls >= 0.19999, 1.0, 1.5, 2.0 m; the correction at
# the four lengths, open and closed (cooling is 0 when open).
SL40_LW = {
    ("cooling", 1): ([(65, -0.048), (65, -0.048), (67, -0.042), (55, -0.054)],
                     [0, 0, 0, 0], [1, 2, 2, 2]),
    ("cooling", 2): ([(66, -0.026), (65, -0.026), (65, -0.024), (65, -0.022)],
                     [0, 0, 0, 0], [4, 4, 3, 3]),
    ("cooling", 3): ([(64.5, -0.022), (67, -0.022), (80, -0.018), (78, -0.018)],
                     [0, 0, 0, 0], [5, 6, 6, 5]),
    ("cooling", 4): ([(63, -0.018), (72, -0.018), (71, -0.018), (70, -0.018)],
                     [0, 0, 0, 0], [6, 5, 6, 6]),
    ("heating", 1): ([(77, -0.037), (75, -0.038), (75, -0.036), (75, -0.034)],
                     [0, 0, 0, 0], [2, 1, 1, 0]),
    ("heating", 2): ([(71, -0.025), (72, -0.023), (79, -0.018), (75, -0.018)],
                     [1, 1, 0, 0], [2, 2, 1, 1]),
    ("heating", 3): ([(75, -0.018), (83, -0.018), (82, -0.019), (79, -0.019)],
                     [1, 2, 2, 1], [4, 4, 3, 2]),
    ("heating", 4): ([(66, -0.018), (75, -0.018), (77, -0.017), (72, -0.018)],
                     [2, 1, 1, 1], [3, 3, 2, 2]),
}
SL40_LW_THRESHOLDS = [0.19999, 1.0, 1.5, 2.0]

# SL-50 sound: A open / closed, c open / closed, correction open and closed
# at the four lengths.
SL50_LW = {
    ("cooling", 1): ((75, 75), (-0.03, -0.03), [0, 0, 0, 0], [1, 1, 1, 1]),
    ("cooling", 2): ((80, 75), (-0.016, -0.0195), [0, 0, 0, 0], [3, 3, 3, 3]),
    ("cooling", 3): ((80, 80), (-0.012, -0.0145), [0, 0, 0, 0], [6, 6, 6, 6]),
    ("cooling", 4): ((81, 81), (-0.01, -0.0116), [0, 0, 0, 0], [5, 5, 5, 4]),
    ("heating", 1): ((75, 75), (-0.029, -0.0288), [0, 0, 0, 0], [0, 0, 0, 0]),
    ("heating", 2): ((75, 75), (-0.017, -0.0181), [0, 0, 0, 0], [1, 1, 1, 1]),
    ("heating", 3): ((75, 75), (-0.0123, -0.0143), [0, 0, 0, 0], [3, 3, 2, 3]),
    ("heating", 4): ((75, 75), (-0.0105, -0.0119), [1, 0, 0, 0], [2, 2, 2, 2]),
}

# Normal air flow per metre (l/s per m) of each slot count, the middle of the
# air-flow limits the page accepts; the published range is checked there.
NORMAL_FLOW = {
    ("SL-40", "cooling"): {1: 33.0, 2: 45.0, 3: 55.0, 4: 70.0},
    ("SL-40", "heating"): {1: 33.0, 2: 45.0, 3: 55.0, 4: 70.0},
    ("SL-50", "cooling"): {1: 40.0, 2: 55.0, 3: 70.0, 4: 90.0},
    ("SL-50", "heating"): {1: 40.0, 2: 55.0, 3: 70.0, 4: 90.0},
}
PUBLISHED_DPT = (8.0, 45.0)  # Pa per metre at the normal flow
PUBLISHED_LWA = (22.0, 42.0)  # dB(A) per metre at the normal flow

# The tables of each database, in the layout the program reads them. The
# small models' tables (SL10-1_7 ...) join these lists when they are built.
TABLE_LAYOUTS = {
    "SLdpt": ["SL40_dpt_cooling", "SL40_dpt_heating", "SL50_dpt"],
    "SLlp": ["SL40_lw", "SL50_lw"],
}

SUPPLIES = ["cooling", "heating"]


def sl50_b_closed_heating_2():
    a_open, a_closed = SL50_HEATING_2_A
    return float(f"{SL50_HEATING_2_B_OPEN * a_closed / a_open:.5g}")


def sl50_dpt_row(supply, n):
    a, b, f_open, f_closed = SL50_DPT[(supply, n)]
    if b[1] is None:
        b = (b[0], sl50_b_closed_heating_2())
    return a, b, f_open, f_closed


def at_length(values, ls):
    """The program's length interpolation of a value given at 0.5..2.0 m."""
    if ls < 1.0:
        i = 0
    elif ls < 1.5:
        i = 1
    else:
        i = 2
    return values[i] + (values[i + 1] - values[i]) * (ls - LENGTHS[i]) * 2


def dpt_open(model, supply, n, vol, ls):
    q = ls * vol * 3600 * 0.001
    if model == "SL-40" and supply == "cooling":
        k, e, _ = SL40_DPT_COOLING[n]
        return q ** at_length(e, ls) * at_length(k, ls)
    if model == "SL-40":
        f_open, _ = SL40_DPT_HEATING[n]
        return ((q * 0.6 / ls) / n) ** 2 * at_length(f_open, ls) * 0.00475
    a, b, f_open, _ = sl50_dpt_row(supply, n)
    return (a[0] * ls * 1000 + b[0]) * at_length(f_open, ls) * q * q


def lwa_open(model, supply, n, vol, ls):
    q = ls * vol * 3600 * 0.001
    if model == "SL-40":
        pairs, corr_open, _ = SL40_LW[(supply, n)]
        a, c = pairs[0]
        for threshold, pair in zip(SL40_LW_THRESHOLDS, pairs):
            if ls >= threshold:
                a, c = pair
    else:
        a_pair, c_pair, corr_open, _ = SL50_LW[(supply, n)]
        a, c = a_pair[0], c_pair[0]
    return 10 * math.log10(10 * ls * 10 ** (0.1 * a * (1 - math.exp(0.1 * c * q / ls)))) \
        + at_length(corr_open, ls)


def check_published_range():
    problems = []
    for (model, supply), flows in NORMAL_FLOW.items():
        for n, vol in flows.items():
            dpt = dpt_open(model, supply, n, vol, 1.0)
            lwa = lwa_open(model, supply, n, vol, 1.0)
            if not PUBLISHED_DPT[0] <= dpt <= PUBLISHED_DPT[1]:
                problems.append(f"{model}/{n} {supply}: dpt {dpt:.1f} Pa at {vol} l/sm")
            if not PUBLISHED_LWA[0] <= lwa <= PUBLISHED_LWA[1]:
                problems.append(f"{model}/{n} {supply}: LwA {lwa:.1f} dB(A) at {vol} l/sm")
    sl50_ratio = sl50_b_closed_heating_2() / SL50_HEATING_2_B_OPEN
    if not 1.0 <= sl50_ratio <= 2.5:
        problems.append(f"SL-50/2 heating: closed b is {sl50_ratio:.2f} times the open b")
    return problems


def number(value):
    return f"{value:.12g}"


def write(database, table, comment, header, rows):
    path = os.path.join(ROOT, database, table + ".csv")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("# Generated by data/generators/slot_tables.py; do not edit by hand.\n")
        for line in comment:
            out.write("# " + line + "\n")
        out.write(",".join(header) + "\n")
        for row in rows:
            out.write(",".join(number(value) for value in row) + "\n")


def titles(prefix):
    return [f"{prefix} {length}" for length in LENGTH_TITLES]


def main():
    problems = check_published_range()
    if problems:
        sys.exit("slot_tables.py: outside the published range:\n  " + "\n  ".join(problems))

    slot_rows = "Rows: slots /1, /2, /3, /4."
    supply_rows = "Rows: cooling /1, /2, /3, /4, then heating /1, /2, /3, /4."
    write("SLdpt", "SL40_dpt_cooling",
          ["SL-40 pressure drop, cooling: dpt = Q^e * k * f, f blended from 1.0 open to f closed.",
           slot_rows],
          titles("k") + titles("e") + titles("f open") + titles("f closed"),
          [SL40_DPT_COOLING[n][0] + SL40_DPT_COOLING[n][1] + [1.0] * 4 + SL40_DPT_COOLING[n][2]
           for n in SLOTS])
    write("SLdpt", "SL40_dpt_heating",
          ["SL-40 pressure drop, vertical heating: dpt = ((Q * 0.6 / Ls) / n)^2 * f * 0.00475.",
           slot_rows],
          titles("f open") + titles("f closed"),
          [SL40_DPT_HEATING[n][0] + SL40_DPT_HEATING[n][1] for n in SLOTS])
    rows = []
    for supply in SUPPLIES:
        for n in SLOTS:
            a, b, f_open, f_closed = sl50_dpt_row(supply, n)
            rows.append([a[0], a[1], b[0], b[1]] + f_open + f_closed)
    write("SLdpt", "SL50_dpt",
          ["SL-50 pressure drop: dpt = (a * Ls * 1000 + b) * f * Q^2, a, b and f blended.",
           supply_rows],
          ["a open", "a closed", "b open", "b closed"] + titles("f open") + titles("f closed"),
          rows)

    rows = []
    for supply in SUPPLIES:
        for n in SLOTS:
            pairs, corr_open, corr_closed = SL40_LW[(supply, n)]
            rows.append([value for pair in pairs for value in pair] + corr_open + corr_closed)
    write("SLlp", "SL40_lw",
          ["SL-40 sound power: A and c from the largest length threshold Ls reaches,",
           "the correction in dB interpolated in Ls and blended open to closed.", supply_rows],
          [f"{name} Ls>={threshold:g}" for threshold in SL40_LW_THRESHOLDS for name in ("A", "c")]
          + titles("corr open") + titles("corr closed"), rows)
    rows = []
    for supply in SUPPLIES:
        for n in SLOTS:
            a, c, corr_open, corr_closed = SL50_LW[(supply, n)]
            rows.append([a[0], a[1], c[0], c[1]] + corr_open + corr_closed)
    write("SLlp", "SL50_lw",
          ["SL-50 sound power: A and c blended open to closed, the correction in dB",
           "interpolated in Ls and blended.", supply_rows],
          ["A open", "A closed", "c open", "c closed"] + titles("corr open")
          + titles("corr closed"), rows)


if __name__ == "__main__":
    main()
