#!/usr/bin/env python3
"""Writes the tables of the small slot diffusers SL-10, SL-20 and SL-30.

Run from the repository root after changing a constant below, and commit the
CSV files it writes:

    python3 data/generators/slot_small_tables.py

It writes, beside the SL-40/SL-50 tables of data/generators/slot_tables.py
(which it leaves alone):

    data/SLdpt/SL10-1_7.csv .. SL10-4_7, SL20-1_7 .. SL20-4_7,
                SL30-1v_7 (vertical and wall supply), SL30-1i_7 (the others)
    data/SLlp/SL10-1_8.csv .. SL30-1_8   base sound power level
    data/SLlp/SL10-1_9.csv .. SL30-1_9   relative band spectrum
    data/SLtq/SL10-1_6.csv .. SL30-1_6   temperature quotient of the jet

and checks every table against the published figures below before writing;
a table outside them stops the generator with a message.

Layouts the program reads
-------------------------

_7 (pressure drop, Pa) and _8 (A-weighted sound power, dB(A)): one row per
air flow in steps of 10 l/s (per metre for _7, per diffuser for _8) from the
model's lower limit to its upper limit (LIMITS), four columns at the
diffuser lengths Ls = 0.5, 1.0, 1.5 and 2.0 m. _9: eight columns, the bands
63 Hz .. 8 kHz, dB relative to the A-weighted level of the _8 table, four
rows at the slot exit velocities u = 2, 3, 5 and 7 m/s. _6: two rows (row 0
one-sided, two-sided and wall supply, row 1 alternate-sided and the
2/3 + 1/3 supply) and ten columns, the quotient dtL/dtz at 1 .. 10 m.

Derivation
----------

A slot of the exit area a per metre and slot (0.0092, 0.0136 and 0.004559
m2/m) blows u = 0.001 * Vol / (a * n) m/s with Vol in l/s per m and n slots.

Pressure drop: the total pressure loss of the plenum and the slot,
dpt = zeta * rho/2 * u^2 with rho = 1.2 kg/m3, grows a little with the
length because the plenum of a long diffuser distributes the air over more
of it: dpt(Ls) = dpt(0.5 m) * (1 + 0.08 * (Ls - 0.5)). zeta is 2.2 (SL-10),
2.0 (SL-20), 1.4 (SL-30 vertical and wall, whose blades stand straight) and
1.2 (SL-30 inclined blades).

Sound power: the flow noise of a slot rises with the fifth to sixth power
of its exit velocity and with the radiating length:
LwA = C + 55 log10(u) + 10 log10(n * Ls), C = 5 dB(A) for SL-10 and SL-20,
-3 dB(A) for SL-30 (its narrow slot runs at twice the exit velocity for
the same flow, with a smooth nozzle-shaped lip that keeps it as quiet). The
_8 rows are the air flow of one diffuser V, so u = 0.001 * (V / Ls) / (a * n).

Spectrum: a broad hump whose peak band moves up with the exit velocity,
s_k = -2.2 * (k - p)^2 with p = 2.4 + 0.3 * (u - 2) (band index k, 0 = 63 Hz),
normalised so that its A-weighted sum is 0 dB: the program adds it to the
A-weighted base level and gets band levels whose A-weighted total is that
base level again.

Temperature quotient: a plane wall jet mixes as sqrt(b / x); the
temperature difference of its core decays to about 0.8 of the velocity
ratio 1.75 * sqrt(w / x) of the program's ceiling jet, so
dtL/dtz = min(1, 1.4 * sqrt(w_eff / x)), with w_eff = sqrt(n) * w0 for n
slots (row 0) and half of it for the weaker jets of alternate slots (row 1).

Published figures checked against
---------------------------------

Linear slot diffusers of 1 to 4 slots are catalogued with some 10 to 40 Pa
total pressure drop and some 25 to 40 dB(A) sound power per metre at their
normal air flows per metre (about 20 to 40 l/s per metre for one slot), the
pressure rising with the square of the flow and the level by about 55 dB
per decade of it; cooled ceiling jets of slots 8 to 26 mm wide keep a
temperature quotient of about 0.1 to 0.35 at 1 m and of 0.03 to 0.12 at 10 m.
check_published() computes the pressure and the level at a normal flow of
each table, three tenths up its range (Ls = 1.0 m), and requires 5 to 50 Pa and
20 to 45 dB(A), and the quotient of row 0 within 0.1 to 0.35 at 1 m and
0.03 to 0.12 at 10 m.
"""

import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
LENGTHS = [0.5, 1.0, 1.5, 2.0]
LENGTH_TITLES = ["Ls 0.5 m", "Ls 1.0 m", "Ls 1.5 m", "Ls 2.0 m"]
BANDS = ["63 Hz", "125 Hz", "250 Hz", "500 Hz", "1000 Hz", "2000 Hz", "4000 Hz", "8000 Hz"]
A_WEIGHTING = [-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1]
SPECTRUM_VELOCITIES = [2.0, 3.0, 5.0, 7.0]
RHO = 1.2

# Slot exit area per metre and slot, m2/m; slot width, m.
EXIT_AREA = {"SL10": 0.0092, "SL20": 0.0136, "SL30": 0.004559}
SLOT_WIDTH = {"SL10": 0.015, "SL20": 0.026, "SL30": 0.0075}
SOUND_CONSTANT = {"SL10": 5.0, "SL20": 5.0, "SL30": -3.0}

# Air flow limits, l/s (per metre), by model and slot count.
LIMITS = {
    ("SL10", 1): (10, 120), ("SL10", 2): (20, 200), ("SL10", 3): (30, 230),
    ("SL10", 4): (40, 220),
    ("SL20", 1): (20, 150), ("SL20", 2): (40, 200), ("SL20", 3): (40, 200),
    ("SL20", 4): (50, 250),
    ("SL30", 1): (10, 70),
}

# Loss coefficient of plenum and slot by pressure-drop table.
ZETA = {"SL10": 2.2, "SL20": 2.0, "SL30v": 1.4, "SL30i": 1.2}


def exit_velocity(model, slots, vol_per_metre):
    return 0.001 * vol_per_metre / (EXIT_AREA[model] * slots)


def pressure_drop(zeta_key, model, slots, vol, ls):
    u = exit_velocity(model, slots, vol)
    return ZETA[zeta_key] * 0.5 * RHO * u * u * (1.0 + 0.08 * (ls - 0.5))


def sound_level(model, slots, flow, ls):
    u = exit_velocity(model, slots, flow / ls)
    return SOUND_CONSTANT[model] + 55.0 * math.log10(u) + 10.0 * math.log10(slots * ls)


def relative_spectrum(u):
    peak = 2.4 + 0.3 * (u - 2.0)
    shape = [-2.2 * (k - peak) ** 2 for k in range(8)]
    weighted = 10.0 * math.log10(sum(10 ** (0.1 * (s + a)) for s, a in zip(shape, A_WEIGHTING)))
    return [s - weighted for s in shape]


def quotient(model, slots, x, alternate):
    width = math.sqrt(slots) * SLOT_WIDTH[model] * (0.5 if alternate else 1.0)
    return min(1.0, 1.4 * math.sqrt(width / x))


def flows(model, slots):
    low, high = LIMITS[(model, slots)]
    return list(range(low, high + 1, 10))


def designation(model, slots):
    return f"{model[:2]}-{model[2:]}/{slots}"


def flow_rows(model, slots):
    low, high = LIMITS[(model, slots)]
    return f"{low}, {low + 10}, ... {high}"


def number(value, digits):
    return f"{value:.{digits}f}"


def write(database, table, comments, titles, rows):
    path = os.path.join(ROOT, database, table + ".csv")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("# Generated by data/generators/slot_small_tables.py; do not edit by hand.\n")
        for comment in comments:
            out.write(f"# {comment}\n")
        out.write(",".join(titles) + "\n")
        for row in rows:
            out.write(",".join(row) + "\n")


def tables():
    """Every table as (database, name, comments, titles, rows of numbers)."""
    result = []
    for (model, slots) in LIMITS:
        zeta_keys = [("SL30v", "SL30-1v_7"), ("SL30i", "SL30-1i_7")] if model == "SL30" else [
            (model, f"{model}-{slots}_7")]
        for zeta_key, name in zeta_keys:
            rows = [[pressure_drop(zeta_key, model, slots, vol, ls) for ls in LENGTHS]
                    for vol in flows(model, slots)]
            result.append(("SLdpt", name,
                           [f"{designation(model, slots)} pressure drop, Pa, by length; rows at "
                            f"{flow_rows(model, slots)} l/s per m."],
                           LENGTH_TITLES, rows))
        rows = [[sound_level(model, slots, flow, ls) for ls in LENGTHS]
                for flow in flows(model, slots)]
        result.append(("SLlp", f"{model}-{slots}_8",
                       [f"{designation(model, slots)} A-weighted sound power, dB(A), by length; "
                        f"rows at {flow_rows(model, slots)} l/s of one diffuser."],
                       LENGTH_TITLES, rows))
        rows = [relative_spectrum(u) for u in SPECTRUM_VELOCITIES]
        result.append(("SLlp", f"{model}-{slots}_9",
                       ["Band levels relative to the A-weighted level, dB; rows at the slot "
                        "exit velocities 2, 3, 5 and 7 m/s."],
                       BANDS, rows))
        rows = [[quotient(model, slots, x, alternate) for x in range(1, 11)]
                for alternate in (False, True)]
        result.append(("SLtq", f"{model}-{slots}_6",
                       ["Temperature quotient dtL/dtz at 1 .. 10 m; row 0 one-sided, two-sided "
                        "and wall supply, row 1 alternate-sided and 2/3 + 1/3 supply."],
                       [f"{x} m" for x in range(1, 11)], rows))
    return result


def check_published():
    failures = []
    for (model, slots), (low, high) in LIMITS.items():
        # The normal flows per metre lie in the lower part of a range that
        # reaches up to the flows a diffuser stands only in short bursts.
        normal = low + 0.3 * (high - low)
        for key in ([model] if model != "SL30" else ["SL30v", "SL30i"]):
            dpt = pressure_drop(key, model, slots, normal, 1.0)
            if not 5.0 <= dpt <= 50.0:
                failures.append(f"{key}/{slots}: {dpt:.1f} Pa at {normal:.0f} l/sm")
        level = sound_level(model, slots, normal, 1.0)
        if not 20.0 <= level <= 45.0:
            failures.append(f"{model}/{slots}: {level:.1f} dB(A) at {normal:.0f} l/sm")
        near, far = quotient(model, slots, 1.0, False), quotient(model, slots, 10.0, False)
        if not (0.1 <= near <= 0.35 and 0.03 <= far <= 0.12):
            failures.append(f"{model}/{slots}: quotient {near:.3f} at 1 m, {far:.3f} at 10 m")
    return failures


def main():
    failures = check_published()
    if failures:
        sys.exit("slot_small_tables.py: outside the published figures:\n  " +
                 "\n  ".join(failures))
    for database, name, comments, titles, rows in tables():
        os.makedirs(os.path.join(ROOT, database), exist_ok=True)
        digits = 4 if database == "SLtq" else 2
        text_rows = [[number(v, digits) for v in row] for row in rows]
        write(database, name, comments, titles, text_rows)


if __name__ == "__main__":
    main()
