"""A second implementation of the SL-10, SL-20 and SL-30 jet functions, the
pressure drop and the sound power, written from the equations alone
without the program's code, in double precision, reading the table sources
in data/ (see data/generators/slot_small_tables.py).

Used by check_small_scenarios.py and check_small_examples.py.
"""

import csv
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
G = 9.79321
PI = 3.141593
COS60 = math.cos(PI / 3.0)

W0 = {"SL-10": 0.015, "SL-20": 0.026, "SL-30": 0.0075}
K = {"SL-10": 108.69565217391305, "SL-20": 73.52941176470588, "SL-30": 219.34634788330777}
EXIT_AREA = {"SL-10": 0.0092, "SL-20": 0.0136, "SL-30": 0.004559}

NODES = [(0.1 * (i + 1), a) for i, a in enumerate(
    [0.4264, 0.4162, 0.4271, 0.428, 0.4518, 0.4541, 0.4744, 0.4891, 0.5018, 0.5183, 0.5329,
     0.5475, 0.5621, 0.5767, 0.5913])]
NODES_SL30 = [(0.1 * (i + 2), a) for i, a in enumerate(
    [0.7051, 0.5828, 0.549, 0.5348, 0.5023, 0.487, 0.4669, 0.4595, 0.4649])]
ALTERNATE_NODES = {
    "SL-10": [(0.12, 0.7038), (0.2, 0.572), (0.25, 0.4079), (0.32, 0.3802), (0.42, 0.4248),
              (0.48, 0.3893)],
    "SL-20": [(0.19, 0.6466), (0.24, 0.4628), (0.31, 0.4601), (0.37, 0.4162), (0.46, 0.4315),
              (0.52, 0.4141)],
    "SL-30": [(0.12, 0.9703), (0.19, 0.6515), (0.24, 0.5311), (0.31, 0.5102), (0.37, 0.5009),
              (0.45, 0.5023)],
}
SHARE = {1: 1.0, 2: 0.5, 3: 1.0 / 3.0, 4: 0.25}

NOT_VALID, OUTSIDE = 1, 2


def read_table(database, name):
    path = os.path.join(ROOT, "data", database, name + ".csv")
    with open(path, encoding="utf-8") as source:
        lines = [line for line in source if line.strip() and not line.startswith("#")]
    return [[float(v) for v in row] for row in csv.reader(lines[1:])]


class Design:
    """One design: model "SL-10", slots n, supply mode 0..8 and the room."""

    def __init__(self, **values):
        self.__dict__.update(values)
        self.To = self.to + 273.0
        self.H1 = self.H - self.occ

    def tq(self, x):
        arrangement = self.n
        if self.supply in (1, 6) and self.n in (2, 4):
            arrangement = self.n // 2
        table = read_table("SLtq", self.model.replace("-", "") + f"-{arrangement}_6")
        row = table[1 if self.supply in (2, 3) else 0]
        x = min(max(x, 1.0), 10.0)
        i = min(int(x) - 1, 8)
        return row[i] + (row[i + 1] - row[i]) * (x - (i + 1))

    def ceiling_u(self):
        u = K[self.model] * 0.001 * self.Vol / math.sqrt(self.n)
        return u / math.sqrt(2.0) if self.supply == 1 else u

    def ar(self, w, u):
        return ((self.tz - self.To) * G * w / self.To) / u / u

    def trajectory_exit(self):
        w0 = W0[self.model]
        return math.sqrt(self.n) * w0, K[self.model] * 0.001 * self.Vol * SHARE[self.n]


def buoyant(base, A, r, vref):
    radicand = A * (2.83 * r - 1.0)
    if radicand < 0:
        return OUTSIDE, base
    return 0, base + math.sqrt(radicand) * vref


def node_velocity(nodes, vm, H1):
    at = [v * math.exp(-a * H1) for v, a in nodes]
    if vm < nodes[0][0]:
        return at[0]
    for i in range(len(nodes) - 1):
        if vm < nodes[i + 1][0]:
            t = (vm - nodes[i][0]) / (nodes[i + 1][0] - nodes[i][0])
            return at[i] + (at[i + 1] - at[i]) * t
    return at[-1]


def between(d, alternate):
    w0 = W0[d.model]
    u = d.ceiling_u()
    vm = u * (1.75 if alternate else 3.5) * COS60 * math.sqrt(w0 / (d.dl * 0.5))
    nodes = ALTERNATE_NODES[d.model] if alternate else (NODES_SL30 if d.model == "SL-30"
                                                        else NODES)
    A = abs(d.ar(w0, u) * d.tq(d.dl * 0.5)) / 0.2
    return buoyant(node_velocity(nodes, vm, d.H1), A, math.sqrt(d.H1 * 0.2 / w0), vm)


def by_wall(d, y, x, constant):
    w0 = W0[d.model]
    u = d.ceiling_u()
    A = abs(d.ar(w0, u) * d.tq(x - y)) / 0.2
    return buoyant(u * constant * COS60 * math.sqrt(w0 / x), A, math.sqrt(y * 0.2 / w0),
                   u * constant * COS60 * math.sqrt(w0 / (x - y)))


def wall_vl(d, y, x):
    w = W0[d.model]
    u = K[d.model] * 0.001 * d.Vol * SHARE[d.n]
    A = abs(d.ar(w, u) * d.tq(x - y)) / 0.2
    status, v = buoyant(u * 3.5 * math.sqrt(w / x), A, math.sqrt(y * 0.2 / w),
                        u * 3.5 * math.sqrt(w / (x - y)))
    return status, v, (d.tz - d.To) * math.sqrt((w * 3 * 0.5 / 0.2) / x)


def height(x, theta, Ar, w):
    return math.tan(theta) * x + math.sqrt(0.2) * 0.09 * Ar * w * ((x / w) / math.cos(theta)) ** 3


def wall_vh1(d):
    drop = d.Hw - d.occ
    if drop <= 0:
        return NOT_VALID, 0.0, 0.0, 0.0
    w, u = d.trajectory_exit()
    Ar = d.ar(w, u)
    theta = d.angle / 180.0 * PI
    k = math.ceil(6.666667 * (w / 0.2))
    s, xp, yp, done, inside = 0.0, 0.0, 0.0, False, False
    v = dT = 0.0
    while abs(yp) <= drop and not done:
        x = k * 0.05
        y = height(x, theta, Ar, w)
        if abs(y) <= drop:
            s += math.hypot(x - xp, y - yp)
            v = math.sqrt((w / 0.2) / s) * u
            dT = (d.tz - d.To) * math.sqrt((w * 3 * 0.25 / 0.2) / s)
            inside = True
            if d.L < x:
                done = True
        k += 1
        xp, yp = x, y
    return (0 if inside and not done else NOT_VALID), v, dT, s


def vertical_throws(d):
    w, u = d.trajectory_exit()
    Ar = abs(d.ar(w, u))
    h1max = w / Ar ** 0.66666
    b = w / 0.15
    m = math.ceil(1000 * b)
    h1 = 0.0
    while True:
        x = m * 0.001
        v = math.sqrt(b / x) * u - math.sqrt((Ar / 0.15) * (2.83 * math.sqrt(x / b) - 1)) * u
        if v < d.vH1:
            break
        h1 = x
        m += 1
    return h1, h1max


def bent_depth(d, angle, step, c, limit):
    w, u = d.trajectory_exit()
    Ar = d.ar(w, u)
    b = w / 0.2
    theta = angle / 180.0 * PI
    k = math.ceil(6.666667 * b)
    s, xp, yp, depth = 0.0, 0.0, 0.0, 0.0
    while True:
        x = k * step
        y = height(x, theta, Ar, w)
        s += math.hypot(x - xp, y - yp)
        v = c * u * math.sqrt(b / s)
        if v < limit:
            return depth
        dd = math.sqrt(math.log(v / limit) * 0.5)
        phi = math.atan2(y - yp, x - xp)
        depth = max(depth, -(y - math.cos(phi) * 0.2 * s * dd))
        k += 1
        xp, yp = x, y


def throws(d):
    if d.supply == 5:
        return vertical_throws(d)
    angle, step, c = {6: (-60.0, 0.025, 0.7071), 7: (-60.0, 0.025, 0.5),
                      8: (d.angle, 0.05, 1.0)}[d.supply]
    return bent_depth(d, angle, step, c, d.vH1), bent_depth(d, angle, step, c, 0.1)


def separation(d):
    w0 = W0[d.model]
    u = K[d.model] * 0.001 * d.Vol * SHARE[d.n] if d.supply == 4 else d.ceiling_u()
    return 2.5 * w0 / abs(d.ar(w0, u)) ** 0.66666


FLOW_LIMITS = {
    ("SL-10", 1): (10, 120), ("SL-10", 2): (20, 200), ("SL-10", 3): (30, 230),
    ("SL-10", 4): (40, 220), ("SL-20", 1): (20, 150), ("SL-20", 2): (40, 200),
    ("SL-20", 3): (40, 200), ("SL-20", 4): (50, 250), ("SL-30", 1): (10, 70),
}


def flow_table(table, low, flow, Ls):
    Ls = min(max(Ls, 0.5), 2.0)
    column = 0 if Ls < 1.0 else (1 if Ls < 1.5 else 2)
    last = len(table) - 1
    row = min(int((flow - low) / 10), last - 1)

    def at(r):
        return table[r][column] + (table[r][column + 1] - table[r][column]) * (
            Ls - (0.5 + 0.5 * column)) / 0.5

    return at(row) + (at(row + 1) - at(row)) * (flow - (low + 10 * row)) / 10


def dpt(d, factors_open, factors_closed):
    """The table value times the regulation blend of the given factors."""
    low, _ = FLOW_LIMITS[(d.model, d.n)]
    name = d.model.replace("-", "") + f"-{d.n}_7"
    value = flow_table(read_table("SLdpt", name), low, d.Vol, d.Ls)

    def at_length(values):
        Ls = min(max(d.Ls, 0.5), 2.0)
        i = 0 if Ls < 1.0 else (1 if Ls < 1.5 else 2)
        return values[i] + (values[i + 1] - values[i]) * (Ls - (0.5 + 0.5 * i)) * 2

    o, c = at_length(factors_open), at_length(factors_closed)
    return value * (o + 0.01 * (100 - d.reg) * (c - o))


def lwa_weighted_bands(d):
    """The eight band levels of one diffuser with the sound increment."""
    low, _ = FLOW_LIMITS[(d.model, d.n)]
    prefix = d.model.replace("-", "") + f"-{d.n}"
    base = flow_table(read_table("SLlp", prefix + "_8"), low, d.Vol * d.Ls, d.Ls)
    spectrum = read_table("SLlp", prefix + "_9")
    u = min(max(0.001 * d.Vol / (EXIT_AREA[d.model] * d.n), 2.0), 7.0)
    speeds = [2.0, 3.0, 5.0, 7.0]
    r = 0 if u < 3.0 else (1 if u < 5.0 else 2)
    t = (u - speeds[r]) / (speeds[r + 1] - speeds[r])
    return [max(0.0, base + spectrum[r][k] + (spectrum[r + 1][k] - spectrum[r][k]) * t + d.inc)
            for k in range(8)]


A_WEIGHTING = [-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1]


def lwa(bands):
    return 10 * math.log10(sum(10 ** (0.1 * max(0.0, b + a)) for b, a in zip(bands, A_WEIGHTING)))
