#!/usr/bin/env python3
"""Writes the jet, pressure drop and sound tables of the swirl diffusers
RX-20, RX-40, RX-50 and RX-60 (the table models of the Diffusers page).

Databases and tables (one CSV file per table under data/<database>/), for
every size of RX-20 (6), RX-40 (9), RX-50 (12) and RX-60 (12); a table is
named by the model code without its hyphen, the size ("/" written "_"), "_"
and the group, the RX-60's K or R standing right before the group
(RX20400_1, RX50300_8_1, RX60310K1):

    RXvh1  group 1  u at half the spacing, wide spacing or one row of diffusers
                    rows d = 1.0, 1.3, ..., 5.5 m; columns q on the flow grid
           group 3  the same for close spacing in both directions
           group 2  vH1; rows u = 0.10, 0.12, ..., 0.70 m/s; columns H1 = 0.8 .. 2.2 m
    RXvl   group 5  u at the wall; rows L = 1.6, 1.8, ..., 6.0 m (RX-50:
                    0.5, 1.0, ..., 6.0 m); columns q on the flow grid
           group 7  vL; rows u = 0.10, 0.15, ... up to 0.70 m/s (RX-40) or
                    0.50 m/s (the others); columns d = 1.0, 1.5, ..., 5.5 m
    RXdt   group 6  dtL/dtz; rows L = 1.6, 1.8, ..., 6.0 m; field 0
    RXdpt  group 9  dpt of the fully opened diffuser; rows q on the flow grid
    RXlp   group 10 Lw per band 63 Hz .. 8 kHz; rows q on the flow grid

Groups 6, 9 and 10 carry the distance or the air flow of each row in a last
column that the program does not read, so a reviewer (and the tests) see the
grid. The flow
grids are the program's own (diffusers/DiffuserTableModel.cpp); the tests
compare the two.

Run from the repository root after changing a constant below, and commit the
CSV files it writes; it prints the checkpoints a reviewer compares with
published catalogues:

    python3 data/generators/diffuser_table_tables.py

Derivation
----------

Each size has an effective outlet area Aeff chosen so that the middle of
its flow grid leaves the face at U0_DESIGN = 3 m/s, where swirl diffuser
catalogues place their nominal flows (u0 = Q / Aeff, Q in m3/s).

Jet velocity. The swirl jet spreads radially along the ceiling; a radial
wall jet keeps its momentum flux Q u0 while its cross-section grows with the
path x, so its velocity falls as 1/x:

    u(x) = K Q / (sqrt(Aeff) (x + x0))

with x0 = half the face dimension (the virtual origin at the face edge, so
the near field stays finite) and K per model (KJET: the stronger swirl of the
RX-20 and RX-60 mixes faster than the RX-40's, the many slots of the RX-50
faster still). Group 1 is u at half the spacing, x = d / 2, where the jets of
two neighbours meet; group 3, close spacing in both directions, has four
jets meeting and holds 1.15 times as much. Group 5 is u after the path
L = X + H1 along the ceiling and down the wall.

Between the diffusers the colliding jets turn down as a plane jet, whose
velocity falls with the square root of the distance:

    vH1 = 0.72 u sqrt(0.8 m / H1)             (group 2)

By the wall the jet turning down is fed from the neighbours as well; the
closer they are, the more:

    vL = u (0.75 + 0.30 exp(-0.4 (d - 1 m)))  (group 7)

Temperature quotient of the jet core, falling with the path like the
velocity excess of an entraining jet:

    dtL/dtz = KT sqrt(Aeff) / (L + x0), KT = 1.6   (group 6, at most 1)

Pressure drop of the diffuser with its plenum box, a loss coefficient on the
dynamic pressure of the outlet velocity, rho = 1.2 kg/m3, ZETA per model:

    dpt = ZETA rho / 2 u0^2                   (group 9)

Sound power: the rule of the formula-based diffusers of the program
(data/generators/diffuser_tables.py), LwA = 38 + 10 log10(Vol / 150 l/s) +
25 log10(dpt / 25 Pa), spread over the bands with the same swirl diffuser
spectrum (group 10). Levels are rounded to 0.1 dB; a band may come out below
0 dB at low flow, where the program counts it as 0.

No data at the edges. A catalogue gives no figures where a jet is still in
its near field: a group 1, 3 or 5 cell whose u exceeds U_NEAR_FIELD = 1.5 m/s
is left empty, and so is a group 2 cell whose vH1 would exceed 0.45 m/s (low
H1, high u). The largest sizes (faces of about 0.8 m) start their
temperature quotients at 1.8 m: their 1.6 m row is empty.

Checked against: swirl diffusers of 600 mm at 100 .. 150 l/s (360 .. 540
m3/h) list some 15 .. 40 Pa and 30 .. 40 dB(A), and throws to 0.25 m/s of
about 2 .. 3.5 m; temperature quotients of ceiling swirl jets are about 0.1
at 3 m. The checkpoints printed below show the same (RX-20 600: 13.8 Pa and
29.8 dB(A) at 100 l/s, 31.1 Pa and 40.4 dB(A) at 150 l/s).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from diffuser_tables import SHAPE, rule_lwa  # noqa: E402  the sound rule of the program's diffusers

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))

U0_DESIGN = 3.0
U_NEAR_FIELD = 1.5
VH1_CATALOGUE_LIMIT = 0.45
RHO = 1.2
KT = 1.6
CLOSE_SPACING = 1.15
LARGE_FACE = 0.79

MODELS = {
    # code: (KJET, ZETA, [(size, face dimension m, flow grid m3/h), ...])
    "RX20": (1.2, 4.0, [
        ("400", 0.4, [100, 150, 200, 250, 300, 350]),
        ("500", 0.5, [150, 200, 300, 400, 500]),
        ("600", 0.6, [200, 300, 400, 500, 600, 700]),
        ("625", 0.625, [200, 300, 400, 500, 600, 700]),
        ("600D", 0.6, [300, 400, 500, 600, 700, 800]),
        ("625D", 0.625, [300, 400, 500, 600, 700, 800]),
    ]),
    "RX40": (1.4, 3.8, [
        ("100", 0.15, [30, 50, 70, 90, 110]),
        ("125", 0.2, [50, 75, 100, 125, 150]),
        ("160", 0.25, [75, 100, 150, 200, 250]),
        ("180", 0.25, [100, 150, 200, 250, 300]),
        ("200", 0.3, [100, 150, 200, 300, 400]),
        ("250", 0.35, [150, 250, 350, 450, 550]),
        ("315", 0.45, [250, 400, 550, 700, 850]),
        ("355", 0.5, [300, 450, 600, 800, 1000]),
        ("400", 0.55, [400, 600, 800, 1000, 1200]),
    ]),
    "RX50": (1.0, 5.0, [
        ("300/8", 0.3, [50, 70, 100, 150, 200]),
        ("400/16", 0.4, [100, 150, 200, 250, 300]),
        ("500/16", 0.5, [150, 200, 250, 300, 400]),
        ("600/16", 0.6, [150, 200, 300, 400, 500]),
        ("625/16", 0.625, [150, 200, 300, 400, 500]),
        ("500/24", 0.5, [200, 250, 300, 400, 500]),
        ("600/24", 0.6, [250, 300, 400, 500, 600]),
        ("625/24", 0.625, [250, 300, 400, 500, 600]),
        ("600/48", 0.6, [400, 500, 600, 800, 1000]),
        ("625/54", 0.625, [400, 500, 600, 800, 1000, 1200]),
        ("800/72", 0.8, [600, 800, 1000, 1300, 1600]),
        ("825/72", 0.825, [600, 800, 1000, 1300, 1600]),
    ]),
    "RX60": (1.2, 4.2, [
        ("310K", 0.308, [80, 120, 160, 200, 250]),
        ("310R", 0.31, [80, 120, 160, 200, 250]),
        ("400K", 0.398, [150, 200, 250, 300, 400]),
        ("400R", 0.4, [150, 200, 250, 300, 400]),
        ("500K", 0.498, [200, 300, 400, 500, 600]),
        ("500R", 0.5, [200, 300, 400, 500, 600]),
        ("600K", 0.598, [300, 400, 500, 600, 800]),
        ("600R", 0.6, [300, 400, 500, 600, 800]),
        ("625K", 0.623, [300, 400, 500, 600, 800]),
        ("625R", 0.625, [300, 400, 500, 600, 800]),
        ("800K", 0.798, [500, 700, 900, 1100, 1400]),
        ("800R", 0.8, [500, 700, 900, 1100, 1400]),
    ]),
}


def grid(first, step, count):
    return [round(first + step * i, 6) for i in range(count)]


SPACING_ROWS = grid(1.0, 0.3, 16)
VELOCITY_ROWS = grid(0.10, 0.02, 31)
HEIGHT_COLUMNS = grid(0.8, 0.2, 8)
SPACING_COLUMNS = grid(1.0, 0.5, 10)
QUOTIENT_ROWS = grid(1.6, 0.2, 23)


def wall_rows(code):
    return grid(0.5, 0.5, 12) if code == "RX50" else grid(1.6, 0.2, 23)


def wall_velocity_rows(code):
    return grid(0.10, 0.05, 13 if code == "RX40" else 9)


def table_name(code, size, group):
    item = size.replace("/", "_")
    return f"{code}{item}{'' if code == 'RX60' else '_'}{group}"


class Size:
    def __init__(self, code, size, face, flows):
        self.code, self.size, self.face, self.flows = code, size, face, flows
        self.kjet, self.zeta, _ = MODELS[code]
        q_mid = 0.5 * (flows[0] + flows[-1])
        self.aeff = q_mid / 3600.0 / U0_DESIGN
        self.x0 = 0.5 * face

    def u(self, q, x):
        return self.kjet * (q / 3600.0) / (math.sqrt(self.aeff) * (x + self.x0))

    def quotient(self, L):
        return min(1.0, KT * math.sqrt(self.aeff) / (L + self.x0))

    def dpt(self, q):
        u0 = q / 3600.0 / self.aeff
        return self.zeta * RHO / 2.0 * u0 * u0

    def lw(self, q):
        lwa = rule_lwa(q / 3.6, self.dpt(q))
        return [lwa + s for s in SHAPE]


def cell(value, decimals, empty=False):
    return "" if empty else f"{value:.{decimals}f}"


def write(database, name, comment, header, rows):
    folder = os.path.join(ROOT, database)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".csv"), "w", encoding="utf-8") as out:
        out.write("# Generated by data/generators/diffuser_table_tables.py; do not edit by hand.\n")
        for line in comment:
            out.write(f"# {line}\n")
        out.write(",".join(header) + "\n")
        for row in rows:
            out.write(",".join(row) + "\n")


def numbers(values):
    return ", ".join(f"{v:g}" for v in values)


def write_size(s):
    label = f"{s.code[:2]}-{s.code[2:]} {s.size}"
    flow_titles = [f"q={q:g} m3/h" for q in s.flows]
    for group, factor, what in ((1, 1.0, "wide spacing or one row"),
                                (3, CLOSE_SPACING, "close spacing in both directions")):
        rows = []
        for d in SPACING_ROWS:
            values = [factor * s.u(q, d / 2) for q in s.flows]
            rows.append([cell(v, 3, v > U_NEAR_FIELD) for v in values])
        write("RXvh1", table_name(s.code, s.size, group),
              [f"Jet velocity u at half the spacing of the {label}, {what}, m/s.",
               f"Rows: d = {numbers(SPACING_ROWS)} m."], flow_titles, rows)
    rows = []
    for u in VELOCITY_ROWS:
        values = [0.72 * u * math.sqrt(0.8 / h1) for h1 in HEIGHT_COLUMNS]
        rows.append([cell(v, 3, v > VH1_CATALOGUE_LIMIT) for v in values])
    write("RXvh1", table_name(s.code, s.size, 2),
          [f"Air velocity between the diffusers vH1 of the {label}, m/s.",
           f"Rows: u = {numbers(VELOCITY_ROWS)} m/s."],
          [f"H1={h:g} m" for h in HEIGHT_COLUMNS], rows)

    rows = []
    for L in wall_rows(s.code):
        values = [s.u(q, L) for q in s.flows]
        rows.append([cell(v, 3, v > U_NEAR_FIELD) for v in values])
    write("RXvl", table_name(s.code, s.size, 5),
          [f"Jet velocity u at the wall of the {label} after the path L = X + H1, m/s.",
           f"Rows: L = {numbers(wall_rows(s.code))} m."], flow_titles, rows)
    rows = []
    for u in wall_velocity_rows(s.code):
        rows.append([cell(u * (0.75 + 0.30 * math.exp(-0.4 * (d - 1.0))), 3)
                     for d in SPACING_COLUMNS])
    write("RXvl", table_name(s.code, s.size, 7),
          [f"Air velocity by the wall vL of the {label}, m/s.",
           f"Rows: u = {numbers(wall_velocity_rows(s.code))} m/s."],
          [f"d={d:g} m" for d in SPACING_COLUMNS], rows)

    # The distance of each row stands in a second column that the program does
    # not read; it also keeps a row whose quotient is empty from being a blank
    # line.
    rows = [[cell(s.quotient(L), 4, L < 1.7 and s.face >= LARGE_FACE), f"{L:g}"]
            for L in QUOTIENT_ROWS]
    write("RXdt", table_name(s.code, s.size, 6),
          [f"Temperature quotient dtL/dtz of the {label}."], ["dtL/dtz", "L [m]"], rows)

    write("RXdpt", table_name(s.code, s.size, 9),
          [f"Pressure drop of the {label} with its plenum box, fully opened, Pa."],
          ["dpt [Pa]", "q [m3/h]"], [[cell(s.dpt(q), 1), f"{q:g}"] for q in s.flows])
    write("RXlp", table_name(s.code, s.size, 10),
          [f"Sound power level of the {label}, fully opened, dB."],
          [f"Lw{b} [dB]" for b in (63, 125, 250, 500, 1000, 2000, 4000, 8000)] + ["q [m3/h]"],
          [[cell(v, 1) for v in s.lw(q)] + [f"{q:g}"] for q in s.flows])


def main():
    sizes = [Size(code, *entry) for code, (_, _, entries) in MODELS.items() for entry in entries]
    for s in sizes:
        write_size(s)
    print(f"Wrote the tables of {len(sizes)} sizes.")
    print("Checkpoints:")
    for code, size, q in (("RX20", "600", 360), ("RX20", "600", 540), ("RX60", "600R", 540),
                          ("RX50", "300/8", 100), ("RX40", "250", 350)):
        s = next(x for x in sizes if x.code == code and x.size == size)
        throw = s.kjet * (q / 3600.0) / (math.sqrt(s.aeff) * 0.25) - s.x0
        print(f"  {code[:2]}-{code[2:]} {size} at {q} m3/h ({q / 3.6:.0f} l/s): "
              f"u0 = {q / 3600 / s.aeff:.2f} m/s, dpt = {s.dpt(q):.1f} Pa, "
              f"LwA = {rule_lwa(q / 3.6, s.dpt(q)):.1f} dB(A), throw to 0.25 m/s = {throw:.1f} m, "
              f"dtL/dtz at 3 m = {s.quotient(3.0):.3f}")


if __name__ == "__main__":
    main()
