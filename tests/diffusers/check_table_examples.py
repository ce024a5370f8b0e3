#!/usr/bin/env python3
"""Independent check of the frozen Results texts of the table-model examples
(examples/diffusers-table-office, examples/diffusers-table-meeting-room).

Reads the design from each project file and the tables from their CSV
sources (data/RXvh1 ... data/RXlp), repeats every look-up of the table
models, the sound power post-processing and the room sound pressure by hand,
and compares the numbers with the golden text. Exits 1 on the first
disagreement.
"""

import csv
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
EXAMPLES = ["diffusers-table-office", "diffusers-table-meeting-room"]

# The sizes the examples use, by (type, size) as the project file stores
# them: the table name, the flow grid (m3/h), the face dimension (m) and the
# grid of the wall distance L of group 5 (first, step, count).
SIZES = {
    ("7", "6"): ("RX50600_24", [250, 300, 400, 500, 600], 0.6, (0.5, 0.5, 12)),
    ("2", "2"): ("RX20600", [200, 300, 400, 500, 600, 700], 0.6, (1.6, 0.2, 23)),
}

A_WEIGHTING = [-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1]
NR_CURVES = [(35.4, 0.79), (22.0, 0.87), (12.0, 0.93), (4.8, 0.974), (0.0, 1.0),
             (-3.5, 1.015), (-6.1, 1.025), (-8.0, 1.03)]
FREQUENCIES = [63, 125, 250, 500, 1000, 2000, 4000, 8000]
STEPPED_Q = [(30, 2.0), (40, 2.1), (50, 2.2), (70, 2.3), (80, 2.4), (100, 2.5), (200, 2.6),
             (300, 3.0), (400, 3.3), (500, 3.5), (700, 3.6), (900, 3.7), (2000, 3.8),
             (3000, 3.9)]


def table(database, name):
    """The rows of a CSV source as lists of floats (None for an empty field)."""
    with open(os.path.join(ROOT, "data", database, name + ".csv"), encoding="utf-8") as f:
        lines = [line for line in f if line.strip() and not line.startswith("#")]
    rows = list(csv.reader(lines))[1:]
    return [[float(c) if c.strip() else None for c in row] for row in rows]


def lerp(a, b, t):
    return a + (b - a) * t


def position(x, first, step, count):
    k = min(max(int(math.floor((x - first) / step + 1e-9)), 0), count - 2)
    return k, (x - (first + k * step)) / step


def across(row, grid, q):
    """One row interpolated over the flow columns."""
    for j in range(len(grid) - 1):
        if grid[j] <= q <= grid[j + 1]:
            if q == grid[j]:
                return row[j]
            if q == grid[j + 1]:
                return row[j + 1]
            return lerp(row[j], row[j + 1], (q - grid[j]) / (grid[j + 1] - grid[j]))
    raise ValueError("flow outside the grid")


def stepped_q(x):
    for limit, q in STEPPED_Q:
        if x < limit:
            return q
    return 4.0


def noise_rating(levels):
    n = 1
    while not all(l < a + b * n for l, (a, b) in zip(levels, NR_CURVES)):
        n += 1
    return n


def check(example):
    with open(example + ".orx", encoding="utf-8") as f:
        lines = f.read().splitlines()
    to = float(lines[5].split()[6])
    inc, rt = (float(v) for v in lines[10].split()[4:6])
    L, W, H, _, _, h = (float(v) for v in lines[11].split())
    d = lines[13].split()
    tz = float(d[0])
    vol = float(d[4])
    dl, db, x1, x2, x3, x4 = (float(v) for v in d[7:13])
    nl, nb = int(d[13]), int(d[14])
    name, flows, face, wall_grid = SIZES[(d[5], d[6])]
    q = vol * 3.6
    H1 = H - h
    dtz = tz - (to + 273.0)

    # Velocity between the diffusers: the spacing db, or dl for one row along
    # the broad side; the close spacing table for dl <= 4 m in a grid.
    group = 1 if dl > 4.0 or nl == 1 or nb == 1 else 3
    spacing = dl if nb == 1 else db
    t1 = table("RXvh1", f"{name}_{group}")
    k, t = position(min(spacing, 5.5), 1.0, 0.3, 16)
    u = lerp(across(t1[k], flows, q), across(t1[k + 1], flows, q), t)
    t2 = table("RXvh1", f"{name}_2")
    k, t = position(u, 0.10, 0.02, 31)
    heights = [0.8 + 0.2 * i for i in range(8)]
    vH1 = lerp(across(t2[k], heights, H1), across(t2[k + 1], heights, H1), t)

    # Velocity by the wall: L = min(X1, X2) + H1.
    Lw_path = min(x1, x2) + H1
    t5 = table("RXvl", f"{name}_5")
    k, t = position(Lw_path, *wall_grid)
    u_wall = lerp(across(t5[k], flows, q), across(t5[k + 1], flows, q), t)
    assert 0.1 <= u_wall <= 0.5
    t7 = table("RXvl", f"{name}_7")
    k, t = position(u_wall, 0.10, 0.05, 9)
    c, s = position(min(max(spacing, 1.0), 5.5), 1.0, 0.5, 10)
    vL = lerp(lerp(t7[k][c], t7[k][c + 1], s), lerp(t7[k + 1][c], t7[k + 1][c + 1], s), t)

    # Temperature quotients.
    t6 = table("RXdt", f"{name}_6")

    def quotient(distance):
        k, t = position(distance, 1.6, 0.2, 23)
        return lerp(t6[k][0], t6[k + 1][0], t)

    half = db if nl == 1 else dl if nb == 1 else min(dl, db)
    L_between = min(half / 2 + H1, 6.0)
    L_wall = min(x1, x2, x3, x4) + H1

    # Pressure drop and sound power by the flow rows.
    def by_flow(rows, field):
        for j in range(len(flows) - 1):
            if flows[j] <= q <= flows[j + 1]:
                return lerp(rows[j][field], rows[j + 1][field],
                            (q - flows[j]) / (flows[j + 1] - flows[j]))
        raise ValueError("flow outside the grid")

    dpt = by_flow(table("RXdpt", f"{name}_9"), 0)
    sound = table("RXlp", f"{name}_10")
    lw = [max(0.0, by_flow(sound, b) + inc) for b in range(8)]
    lwa = 10 * math.log10(sum(10 ** (0.1 * max(0.0, l + a)) for l, a in zip(lw, A_WEIGHTING)))

    # Room sound pressure in the middle of the space at the occupied zone.
    area = 0.1 * face * face
    room = 4 * rt / (0.163 * L * W * H)
    receiver = (L / 2, W / 2, h)
    energy = [0.0] * 8
    for i in range(nl):
        for j in range(nb):
            p = (x1 + i * dl, x3 + j * db, H)
            r2 = sum((a - b) ** 2 for a, b in zip(p, receiver))
            for band, f in enumerate(FREQUENCIES):
                Q = stepped_q(f * math.sqrt(area))
                lp = lw[band] + 10 * math.log10(Q / (4 * 3.1415927 * r2) + room)
                if lp > 0:
                    energy[band] += 10 ** (0.1 * lp)
    lp = [10 * math.log10(e) if e > 1 else 0.0 for e in energy]
    weighted = sum(10 ** (0.1 * (l + a)) for l, a in zip(lp, A_WEIGHTING) if l + a > 0)
    lpa = 10 * math.log10(weighted) if weighted > 1 else 0.0

    expected = [
        (r"vH1 = ([\d.]+) m/s\nAir velocity by", vH1, 2),
        (r"\( L=([\d.]+)m \) : vL", Lw_path, 1),
        (r"vL = ([\d.]+) m/s", vL, 2),
        (r"L=dl/2\+H1 \( L=([\d.]+)m \)", L_between, 1),
        (r"L=dl/2\+H1 \( L=[\d.]+m \) : dtL/dtz = ([\d.]+)", quotient(L_between), 3),
        (r"L=dl/2\+H1 .* dtL = (-?[\d.]+) K", quotient(L_between) * dtz, 1),
        (r"L=X\+H1 \( L=([\d.]+)m \)", L_wall, 1),
        (r"L=X\+H1 \( L=[\d.]+m \) : dtL/dtz = ([\d.]+)", quotient(L_wall), 3),
        (r"dpt = ([\d.]+) Pa", dpt, 1),
        (r"Lw63 = (\d+) dB", lw[0], 0),
        (r"Lw8000 = (\d+) dB", lw[7], 0),
        (r"LwA = (\d+) dB\(A\)", lwa, 0),
        (r"LwA = \d+ dB\(A\)   NR = (\d+)", noise_rating(lw), 0),
        (r"Lp63 = (\d+) dB", lp[0], 0),
        (r"Lp1000 = (\d+) dB", lp[4], 0),
        (r"LpA = ([\d.]+) dB\(A\)", lpa, 1),
        (r"LpA = [\d.]+ dB\(A\)   NR = (\d+)", noise_rating(lp), 0),
    ]
    with open(example + ".diffusers.txt", encoding="utf-8") as f:
        golden = f.read()
    failures = 0
    for pattern, value, decimals in expected:
        match = re.search(pattern, golden)
        if not match:
            print(f"{example}: missing in the golden text: {pattern}")
            failures += 1
            continue
        printed = float(match.group(1))
        # The program works in single precision: allow a rounding either way.
        if abs(printed - value) > 0.5 * 10 ** -decimals + 1e-6 + 1e-6 * abs(value):
            print(f"{example}: {pattern}: printed {printed}, computed {value:.6f}")
            failures += 1
    print(f"{os.path.basename(example)}: {len(expected) - failures} of {len(expected)} numbers agree")
    return failures


def main():
    failures = sum(check(os.path.join(ROOT, "examples", name)) for name in EXAMPLES)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
