#!/usr/bin/env python3
"""Writes the sound power tables of the formula-based ceiling diffusers.

Databases and tables (one CSV file per table under data/<database>/):

    RX20CClw  RX20V_400, RX20S_400, RX20VI19_400, RX20SI19_400 and the same for 600
    RX30CClw  RX30V_300 .. RX30SI19_600 for the sizes 300, 400, 500, 600
    RX30lp    RX30300v_rel, RX30300h_rel, ... RX30600v_rel, RX30600h_rel
    RX10lp    RX10V1_rel .. RX10V8_rel
    CQ10lp    CQ10_rel

Run from the repository root after changing a constant below, and commit the
CSV files it writes; it prints the checkpoints a reviewer compares with
published catalogues:

    python3 data/generators/diffuser_tables.py

Derivation
----------

Ceiling diffuser catalogues relate the A-weighted sound power of a diffuser
to its air flow and its total pressure drop; over the working range of swirl
and square diffusers the published figures follow

    LwA = 38 + 10 log10(Vol / 150 l/s) + 25 log10(dpt / 25 Pa)   dB(A)

closely (a 600 mm swirl diffuser at 150 l/s and 25 Pa: 38 dB(A); at 100 l/s
and 15 Pa: 31 dB(A)). The pressure drop is the program's own: the dpt
formulas and curve sets of each model, so the sound of a diffuser rises with
its pressure drop, with closing the regulation as with more air. With dpt
growing with q^2 the rule rises 60 dB per decade of flow, as flow noise does.

The band levels share a fixed swirl-diffuser spectrum, unweighted relative
levels SHAPE (63 Hz .. 8 kHz) normalised so that their A-weighted sum is
0 dB: Lw_k = LwA + SHAPE_k.

CC tables (RX20CClw, RX30CClw). The program computes per band
Lw = P3 q^3 + P2 q^2 + P1 q + P0 - 3 with q in m3/h and each P quadratic in
the regulation r (%): P3 = f0 r^2 + f1 r + f2, ..., P0 = f9 r^2 + f10 r + f11.
As dpt = G(r) q^2 for these models, the rule splits into a part in q and
a part in r; the part in q is fitted by a cubic over the size's accepted
flow range and the part in r by a quadratic over 25 .. 100 % (least
squares), so only f2, f5, f8 and f9 .. f11 are not 0. The insulated tables (I19) take off the
difference the plenum attenuation tables of the program show between an
insulated and a bare plenum box of the same entry and size.

Velocity tables (RX30lp, RX10lp, CQ10lp). Rows by the effective outlet
velocity veff = Vol / Aeff on the grid of the size (RX-30 300: 1.5, 3.1,
4.6, 6.2, 7.7, 9.3 m/s; RX-30 400 .. 600: 1.5, 3.0, ..., 9.0 m/s; RX-10 and
CQ-10: 1, 2, 3, 4, 5, 6, 8, 10 m/s), eight fields for the bands. The level
rises 60 dB per decade of veff, anchored where the model's pressure drop at
full regulation is 25 Pa (RX-30: the curve of the entry; RX-10 and CQ-10: the
J register curve) with the air flow of the size there (CQ-10, one table for
every size, with the area of size 4). Levels are rounded to 0.1 dB; a band
may come out below 0 dB at low velocity, where the program counts it as 0.

Checked against the figures published ceiling-diffuser catalogues list:
swirl diffusers of 600 mm at 100 .. 150 l/s with 15 .. 40 Pa and
30 .. 40 dB(A) LwA (the RX-20 CC 600 gives 30 / 41 dB(A) at 14 / 31 Pa, the
RX-30 CC 600 and the RX-30 600 25 / 36 dB(A) at 8 .. 9 / 21 Pa); square
diffusers with 10 .. 25 Pa at 25 .. 35 dB(A) (the CQ-10 size 3 at 150 l/s,
19 Pa, 37 dB(A); size 4, 7 Pa, 25 dB(A)). The CQ-10 pressure-drop curves
are near 0 Pa below an outlet velocity of about 1.3 m/s, which a 600 mm
CQ-10 (size 7) has at 150 l/s; its sound there is correspondingly low
(9 dB(A)). The fitted CC tables reproduce the rule within the printed fit
error (about 1.2 dB) over the accepted flow ranges.
"""

import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))

BANDS = [63, 125, 250, 500, 1000, 2000, 4000, 8000]
A_WEIGHTING = [-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1]
RAW_SHAPE = [6.0, 5.0, 3.0, 0.0, -4.0, -9.0, -15.0, -22.0]


def weighted_sum_db(levels):
    return 10 * math.log10(sum(10 ** (0.1 * (l + a)) for l, a in zip(levels, A_WEIGHTING)))


SHAPE = [s - weighted_sum_db(RAW_SHAPE) for s in RAW_SHAPE]


def rule_lwa(vol, dpt):
    return 38.0 + 10 * math.log10(vol / 150.0) + 25 * math.log10(dpt / 25.0)


# --- pressure drop formulas of the program ------------------------------------

RX20CC_DPT = {  # (entry, size): (a, b, c); dpt = (c exp(-a r/100) + b) q^2
    ("V", "400"): (8.5865736, 0.00046234101, 0.0017639780),
    ("V", "600"): (7.4884748, 0.00010592100, 0.00091213500),
    ("S", "400"): (8.6109819, 0.00047378999, 0.0028584469),
    ("S", "600"): (7.6345286, 0.00011293300, 0.0013883630),
}
RX30CC_DPT = {  # dpt = c exp(-a r^b) q^2
    ("V", "300"): (1.1662923, 0.099575743, 0.0071830450),
    ("V", "400"): (1.0135924, 0.16014984, 0.0027479580),
    ("V", "500"): (0.68527740, 0.29496294, 0.0024545100),
    ("V", "600"): (0.48152104, 0.38417175, 0.0011847800),
    ("S", "300"): (0.95900410, 0.17293145, 0.0083256760),
    ("S", "400"): (0.89143407, 0.21590658, 0.0037764270),
    ("S", "500"): (0.49711785, 0.37731698, 0.0031259900),
    ("S", "600"): (0.43573174, 0.41538894, 0.0014319850),
}
RX30_DPT = {  # d100 = A exp(k Vol) - B at full regulation
    ("v", "300"): (42.67031, 0.011357739, 54.21335),
    ("v", "400"): (30.84865, 0.0071544381, 38.83833),
    ("v", "500"): (43.46481, 0.0050271476, 55.30058),
    ("v", "600"): (59.54331, 0.0030770118, 73.30503),
    ("h", "300"): (38.16438, 0.011628541, 48.18964),
    ("h", "400"): (27.45786, 0.0083668019, 36.34576),
    ("h", "500"): (39.28828, 0.0054190215, 49.45915),
    ("h", "600"): (51.37454, 0.0032935889, 64.83494),
}
J_D100 = (20.37099, 0.15074771, 26.83952)  # A exp(k u0) - B

CC_RANGES = {  # l/s
    ("RX20", "400"): (33, 140), ("RX20", "600"): (64, 170),
    ("RX30", "300"): (28, 69), ("RX30", "400"): (42, 97),
    ("RX30", "500"): (56, 125), ("RX30", "600"): (84, 180),
}

# Plenum box attenuation of the program: (insulated, entry, size) -> bands.
ATTENUATION = {
    ("RX20", True, "S", "400"): [12, 5, 5, 8, 8, 8, 7, 8],
    ("RX20", True, "S", "600"): [17, 6, 6, 6, 6, 7, 6, 7],
    ("RX20", True, "V", "400"): [18, 9, 2, 4, 2, 7, 4, 5],
    ("RX20", True, "V", "600"): [18, 8, 3, 5, 3, 7, 5, 5],
    ("RX20", False, "S", "400"): [13, 3, 3, 7, 4, 6, 5, 5],
    ("RX20", False, "S", "600"): [14, 4, 6, 6, 5, 5, 4, 5],
    ("RX20", False, "V", "400"): [16, 8, 3, 5, 2, 6, 4, 4],
    ("RX20", False, "V", "600"): [15, 7, 3, 4, 3, 6, 4, 4],
    ("RX30", True, "S", "300"): [16, 12, 7, 10, 8, 8, 8, 9],
    ("RX30", True, "S", "400"): [17, 7, 5, 9, 8, 7, 6, 8],
    ("RX30", True, "S", "500"): [13, 3, 3, 7, 7, 7, 6, 7],
    ("RX30", True, "S", "600"): [15, 4, 3, 4, 5, 6, 5, 6],
    ("RX30", True, "V", "300"): [18, 12, 5, 6, 3, 8, 6, 8],
    ("RX30", True, "V", "400"): [18, 9, 3, 5, 2, 6, 4, 4],
    ("RX30", True, "V", "500"): [17, 7, 3, 5, 4, 6, 4, 5],
    ("RX30", True, "V", "600"): [18, 10, 7, 8, 5, 5, 3, 5],
    ("RX30", False, "S", "300"): [14, 11, 7, 10, 7, 7, 6, 7],
    ("RX30", False, "S", "400"): [16, 7, 6, 9, 4, 5, 4, 5],
    ("RX30", False, "S", "500"): [18, 7, 5, 7, 5, 5, 4, 4],
    ("RX30", False, "S", "600"): [18, 10, 7, 8, 5, 5, 3, 5],
    ("RX30", False, "V", "300"): [17, 12, 6, 6, 3, 6, 5, 6],
    ("RX30", False, "V", "400"): [17, 7, 2, 4, 2, 5, 4, 4],
    ("RX30", False, "V", "500"): [22, 12, 7, 7, 3, 4, 3, 3],
    ("RX30", False, "V", "600"): [16, 6, 3, 4, 2, 4, 3, 3],
}

RX30_AEFF = {"300": 0.0108, "400": 0.0193, "500": 0.028, "600": 0.04}
RX10_AEFF = [0.0085, 0.0157, 0.0257, 0.0381, 0.0536, 0.073, 0.0955, 0.115]
CQ10_AEFF = [0.0104, 0.0185, 0.0279, 0.044, 0.0628, 0.0728, 0.1175, 0.128]
CQ10_TABLE_SIZE = 4

RX30_GRIDS = {"300": [1.5, 3.1, 4.6, 6.2, 7.7, 9.3]}
RX30_GRID = [1.5, 3.0, 4.5, 6.0, 7.5, 9.0]
ROUND_SQUARE_GRID = [1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0]
VELOCITY_SLOPE = 60.0  # dB per decade of veff


def cc_dpt(model, entry, size, q, r):
    if model == "RX20":
        a, b, c = RX20CC_DPT[(entry, size)]
        return (c * math.exp(-a * r / 100) + b) * q * q
    a, b, c = RX30CC_DPT[(entry, size)]
    return c * math.exp(-a * r ** b) * q * q


def solve(matrix, rhs):
    """Gaussian elimination with partial pivoting."""
    n = len(rhs)
    m = [row[:] + [value] for row, value in zip(matrix, rhs)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda i: abs(m[i][col]))
        m[col], m[pivot] = m[pivot], m[col]
        for i in range(col + 1, n):
            factor = m[i][col] / m[col][col]
            for j in range(col, n + 1):
                m[i][j] -= factor * m[col][j]
    x = [0.0] * n
    for i in reversed(range(n)):
        x[i] = (m[i][n] - sum(m[i][j] * x[j] for j in range(i + 1, n))) / m[i][i]
    return x


def fit_polynomial(points, degree):
    """Least-squares polynomial sum c_i x^i through (x, y), on a scaled x."""
    scale = max(abs(x) for x, _ in points)
    n = degree + 1
    normal = [[0.0] * n for _ in range(n)]
    rhs = [0.0] * n
    for x, y in points:
        basis = [(x / scale) ** i for i in range(n)]
        for a in range(n):
            rhs[a] += basis[a] * y
            for b in range(n):
                normal[a][b] += basis[a] * basis[b]
    return [c / scale ** i for i, c in enumerate(solve(normal, rhs))]


def cc_level(fields, q, r):
    p = [fields[3 * i] * r * r + fields[3 * i + 1] * r + fields[3 * i + 2] for i in range(4)]
    return ((p[0] * q + p[1]) * q + p[2]) * q + p[3] - 3.0


def band_offsets(model, entry, insulated, size):
    """SHAPE, less what the insulation takes off each band."""
    if not insulated:
        return SHAPE
    bare = ATTENUATION[(model, False, entry, size)]
    lined = ATTENUATION[(model, True, entry, size)]
    return [s - (i - b) for s, i, b in zip(SHAPE, lined, bare)]


def cc_target(model, entry, insulated, size, q, r):
    lwa = rule_lwa(q / 3.6, cc_dpt(model, entry, size, q, r))
    return [lwa + offset for offset in band_offsets(model, entry, insulated, size)]


def lwa_of(levels):
    """The program's LwA: negative bands count as 0, weighted values below 0 as 0."""
    return 10 * math.log10(sum(10 ** (0.1 * max(0.0, max(0.0, l) + a))
                               for l, a in zip(levels, A_WEIGHTING)))


def write(database, table, comment, header, rows, number):
    folder = os.path.join(ROOT, database)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, table + ".csv"), "w", encoding="utf-8", newline="\n") as out:
        out.write("# Generated by data/generators/diffuser_tables.py; do not edit by hand.\n")
        for line in comment:
            out.write("# " + line + "\n")
        out.write(",".join(header) + "\n")
        for row in rows:
            out.write(",".join(number(value) for value in row) + "\n")


def coefficient(value):
    return "0" if value == 0.0 else f"{value:.10g}"


def level(value):
    return f"{value:.1f}"


def write_cc_tables():
    """The rule splits into a part in q and a part in r, since dpt = G(r) q^2:
    LwA = [10 log10(q / 3.6 / 150) + 50 log10(q)] + [38 + 25 log10(G(r) / 25)];
    the first part is fitted by a cubic in q over the accepted flow range, the
    second by a quadratic in r over 25 .. 100 %, and the band offset (with the
    + 3 dB the program takes off again) joins the constant of P0."""
    worst = 0.0
    tables = {}
    header = [f"f{k}" for k in range(12)]
    rs = [25 + 75 * j / 30 for j in range(31)]
    for (model, size), (low, high) in CC_RANGES.items():
        qs = [3.6 * (low + (high - low) * i / 40) for i in range(41)]
        in_q = fit_polynomial([(q, 10 * math.log10(q / 3.6 / 150) + 50 * math.log10(q))
                               for q in qs], 3)
        for entry in ("V", "S"):
            in_r = fit_polynomial([(r, 38 + 25 * math.log10(cc_dpt(model, entry, size, 1.0, r)
                                                            / 25)) for r in rs], 2)
            for insulated in (False, True):
                table = f"{model}{entry}{'I19' if insulated else ''}_{size}"
                rows = []
                for offset in band_offsets(model, entry, insulated, size):
                    rows.append([0.0, 0.0, in_q[3], 0.0, 0.0, in_q[2], 0.0, 0.0, in_q[1],
                                 in_r[2], in_r[1], in_r[0] + in_q[0] + offset + 3.0])
                for q in qs:
                    for r in rs:
                        target = cc_target(model, entry, insulated, size, q, r)
                        for fields, t in zip(rows, target):
                            worst = max(worst, abs(cc_level(fields, q, r) - t))
                tables[table] = rows
                database = "RX20CClw" if model == "RX20" else "RX30CClw"
                write(database, table,
                      [f"Sound power of the {model[:2]}-{model[2:]} CC {size}, "
                       f"{'side' if entry == 'S' else 'top'} entry plenum box"
                       f"{' with sound insulation' if insulated else ''}.",
                       "One record per band, 63 Hz first; Lw = P3 q^3 + P2 q^2 + P1 q + P0 - 3 "
                       "dB, q in m3/h,",
                       "P3 = f0 r^2 + f1 r + f2, P2 = f3 r^2 + f4 r + f5, P1 = f6 .. f8, "
                       "P0 = f9 .. f11, r in %."],
                      header, rows, coefficient)
    return tables, worst


def velocity_levels(anchor_lwa, anchor_velocity, velocity):
    lwa = anchor_lwa + VELOCITY_SLOPE * math.log10(velocity / anchor_velocity)
    return [lwa + s for s in SHAPE]


def anchor_rx30(entry, size):
    a, k, b = RX30_DPT[(entry, size)]
    vol = math.log((25.0 + b) / a) / k
    return rule_lwa(vol, 25.0), vol / 1000 / RX30_AEFF[size]


def anchor_register(aeff):
    a, k, b = J_D100
    u0 = math.log((25.0 + b) / a) / k
    return rule_lwa(u0 * aeff * 1000, 25.0), u0


def write_velocity_tables():
    tables = {}
    header = [f"Lw{band} [dB]" for band in BANDS]
    for size in ("300", "400", "500", "600"):
        grid = RX30_GRIDS.get(size, RX30_GRID)
        for entry, words in (("v", "top"), ("h", "side")):
            lwa, u = anchor_rx30(entry, size)
            rows = [[round(l, 1) for l in velocity_levels(lwa, u, v)] for v in grid]
            table = f"RX30{size}{entry}_rel"
            tables[table] = (grid, rows)
            write("RX30lp", table,
                  [f"Sound power of the RX-30 {size} with a {words} entry plenum box, dB.",
                   "Rows: veff = " + ", ".join(f"{v:g}" for v in grid) + " m/s."],
                  header, rows, level)
    for n, aeff in enumerate(RX10_AEFF, start=1):
        lwa, u = anchor_register(aeff)
        rows = [[round(l, 1) for l in velocity_levels(lwa, u, v)] for v in ROUND_SQUARE_GRID]
        table = f"RX10V{n}_rel"
        tables[table] = (ROUND_SQUARE_GRID, rows)
        write("RX10lp", table,
              [f"Sound power of the RX-10 size {n}, dB.",
               "Rows: veff = " + ", ".join(f"{v:g}" for v in ROUND_SQUARE_GRID) + " m/s."],
              header, rows, level)
    lwa, u = anchor_register(CQ10_AEFF[CQ10_TABLE_SIZE - 1])
    rows = [[round(l, 1) for l in velocity_levels(lwa, u, v)] for v in ROUND_SQUARE_GRID]
    tables["CQ10_rel"] = (ROUND_SQUARE_GRID, rows)
    write("CQ10lp", "CQ10_rel",
          ["Sound power of the CQ-10, every size, dB.",
           "Rows: veff = " + ", ".join(f"{v:g}" for v in ROUND_SQUARE_GRID) + " m/s."],
          header, rows, level)
    return tables


def at_velocity(grid, rows, v):
    v = max(v, grid[0])
    for k in range(len(grid) - 1):
        if v < grid[k + 1]:
            t = (v - grid[k]) / (grid[k + 1] - grid[k])
            return [a + t * (b - a) for a, b in zip(rows[k], rows[k + 1])]
    return rows[-1]


def j_dpt(u0):
    a, k, b = J_D100
    return max(0.0, a * math.exp(k * u0) - b)


def main():
    cc, worst = write_cc_tables()
    velocity = write_velocity_tables()
    print(f"CC tables: largest fit error {worst:.2f} dB within the accepted flow ranges")
    print("Checkpoints (full regulation, top entry, no insulation):")
    for model, size, table in (("RX20", "600", "RX20V_600"), ("RX30", "600", "RX30V_600")):
        for vol in (100, 150):
            q = 3.6 * vol
            levels = [cc_level(fields, q, 100.0) for fields in cc[table]]
            print(f"  {model[:2]}-{model[2:]} CC {size} at {vol} l/s: "
                  f"dpt = {cc_dpt(model, 'V', size, q, 100.0):.1f} Pa, "
                  f"LwA = {lwa_of(levels):.1f} dB(A)")
    a, k, b = RX30_DPT[("v", "600")]
    for vol in (100, 150):
        grid, rows = velocity["RX30600v_rel"]
        levels = at_velocity(grid, rows, vol / 1000 / RX30_AEFF["600"])
        print(f"  RX-30 600 at {vol} l/s: dpt = {a * math.exp(k * vol) - b:.1f} Pa, "
              f"LwA = {lwa_of(levels):.1f} dB(A)")
    grid, rows = velocity["CQ10_rel"]
    for size, vol in ((7, 150), (4, 150), (3, 150), (1, 60)):
        u0 = vol / 1000 / CQ10_AEFF[size - 1]
        levels = at_velocity(grid, rows, u0)
        print(f"  CQ-10 size {size} at {vol} l/s (veff {u0:.2f} m/s, J1 register): "
              f"dpt = {j_dpt(u0):.1f} Pa, LwA = {lwa_of(levels):.1f} dB(A)")


if __name__ == "__main__":
    main()
