"""What the independent Python checks of the terminal families share.

The table sources in data/, the room acoustics constants, the scenario
files the C++ tests read too, the golden texts of the example projects, and
the pieces of the surface jet that the grille and nozzle models both use. A
check imports it by path:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                    "..", "support", "python"))
    import orx_checks
"""

import csv
import math
import os
import re
import struct
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

# Octave bands, their A weighting, and the noise rating curves a + b NR.
BANDS = [63, 125, 250, 500, 1000, 2000, 4000, 8000]
A_WEIGHTING = [-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1]
NR_CURVES = [(35.4, 0.79), (22.0, 0.87), (12.0, 0.93), (4.8, 0.974), (0, 1.0), (-3.5, 1.015),
             (-6.1, 1.025), (-8.0, 1.03)]

# The directivity of a source in a wall near a corner, against f sqrt(A).
CORNER_Q = [(10, 4.0), (20, 4.2), (30, 4.6), (40, 4.7), (50, 5.0), (60, 5.1), (70, 5.3),
            (80, 5.5), (90, 5.8), (100, 5.9), (200, 6.7), (300, 7.1), (400, 7.3), (500, 7.4),
            (600, 7.5), (700, 7.5), (800, 7.6), (900, 7.6), (1000, 7.7), (2000, 7.9),
            (3000, 7.9)]

# The stepped directivity of a source in the ceiling: Q from each lower edge
# of f sqrt(A) on, 2.0 below the first.
CEILING_Q_STEPS = [(30, 2.1), (40, 2.2), (50, 2.3), (70, 2.4), (80, 2.5), (100, 2.6), (200, 3.0),
                   (300, 3.3), (400, 3.5), (500, 3.6), (700, 3.7), (900, 3.8), (2000, 3.9),
                   (3000, 4.0)]


def f32(value):
    """The value rounded to single precision, as the program stores it."""
    return struct.unpack("f", struct.pack("f", value))[0]


def table_rows(database, name):
    """The rows of data/DATABASE/NAME.csv below its column titles, as text;
    comment and blank lines are passed over."""
    path = os.path.join(ROOT, "data", database, name + ".csv")
    with open(path, encoding="utf-8") as source:
        lines = [line for line in source if line.strip() and not line.startswith("#")]
    return list(csv.reader(lines[1:]))


def table(database, name):
    """The rows of a table source as numbers."""
    return [[float(value) for value in row] for row in table_rows(database, name)]


def piecewise(points, x):
    """Linear between the points (x, y), the end values beyond them."""
    if x <= points[0][0]:
        return points[0][1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x < x1:
            return y0 + (x - x0) * (y1 - y0) / (x1 - x0)
    return points[-1][1]


def row_at(rows, nodes, v):
    """Every column of rows taken linearly at v between its nodes."""
    return [piecewise(list(zip(nodes, column)), v) for column in zip(*rows)]


def noise_rating(levels):
    """The lowest NR curve every band level stays below."""
    n = 1
    while not all(level < a + b * n for level, (a, b) in zip(levels, NR_CURVES)):
        n += 1
    return n


def sound_power_level(Lw):
    """LWA of band sound power levels, each band at least 0 dB."""
    return 10 * math.log10(sum(10 ** (0.1 * max(0.0, w + a)) for w, a in zip(Lw, A_WEIGHTING)))


def sound_pressure(Lw, sources, receiver, room, directivity):
    """The band sound pressure levels at the receiver of equal sources at the
    points sources, each of the sound power levels Lw with directivity(f),
    in a room of room constant term room; a band below 1 is 0 dB."""
    Lp = []
    for k, f in enumerate(BANDS):
        Q = directivity(f)
        energy = 0.0
        for source in sources:
            r2 = sum((a - b) ** 2 for a, b in zip(source, receiver))
            level = Lw[k] + 10 * math.log10(Q / (4 * math.pi * r2) + room)
            if level > 0:
                energy += 10 ** (0.1 * level)
        Lp.append(10 * math.log10(energy) if energy > 1 else 0.0)
    return Lp


def sound_pressure_level(Lp):
    """LpA of band sound pressure levels; 0 where they add up to less than 1."""
    weighted = [10 ** (0.1 * (p + a)) for p, a in zip(Lp, A_WEIGHTING) if p + a > 0]
    return 10 * math.log10(sum(weighted)) if sum(weighted) > 1 else 0.0


def sound_numbers(Lw, Lp):
    """The numbers of the LW and Lp lines of a golden text, named as there:
    the band levels, LWA and LpA, and their NR."""
    numbers = {"LWA": sound_power_level(Lw), "LW NR": noise_rating(Lw),
               "LpA": sound_pressure_level(Lp), "Lp NR": noise_rating(Lp)}
    for k, f in enumerate(BANDS):
        numbers[f"LW{f}"] = Lw[k]
        numbers[f"Lp{f}"] = Lp[k]
    return numbers


def ceiling_q(x):
    q = 2.0
    for edge, value in CEILING_Q_STEPS:
        if x >= edge:
            q = value
    return q


# The pieces of a jet along a surface.

PI = 3.141593


def down_wall(b, theta, v, z, hoz):
    """vH1 and vH2 of a warm jet of half width b that runs down a wall at
    velocity v from the height z, at the angle theta."""
    c = math.cos(PI * 0.5 - abs(theta))
    vH1 = vH2 = 0.0
    if z > hoz and spread(b, theta, c, z - hoz, -1) > 0:
        vH1 = min(v, wall_jet(b, theta, v, c, z - hoz, -1))
    if z > 0 and spread(b, theta, c, z, -1) > 0:
        vH2 = min(v, wall_jet(b, theta, v, c, z, -1))
    return vH1, vH2

def wall_jet(b, theta, vr, c, d, sign=1.0):
    K1 = (b * 0.34) / 0.8 + sign * (0.39 * b * c) / 0.8
    W = 0.8 * b * (math.cos(theta) + 1.0)
    return vr * math.sqrt(W / d) / math.sqrt((d / W - 1) * (b * 0.22 / K1) + 1)


def spread(b, theta, c, d, sign):
    K1 = (b * 0.34) / 0.8 + sign * (0.39 * b * c) / 0.8
    W = 0.8 * b * (math.cos(theta) + 1.0)
    return (d / W - 1) * (b * 0.22 / K1) + 1


def fall(vm, dz):
    e = lambda k: math.exp(-k * dz)
    g = [(0.2, 0.2 * e(1)), (0.3, 0.3 * e(1)), (0.4, 0.4 * e(1)),
         (0.5, 0.45224 * e(1.079295867376124) + 0.04763),
         (0.6, 0.55145 * e(0.9781864423359092) + 0.04816),
         (0.8, 0.73255 * e(0.9377784029633799) + 0.06674),
         (1.0, 0.92392 * e(0.88606136861039) + 0.07521),
         (1.2, 1.1157 * e(0.858833532296435) + 0.0831),
         (1.5, 1.40358 * e(0.7674655983545537) + 0.08977),
         (2.0, 1.9062 * e(0.6238303181534622) + 0.09244),
         (2.5, 2.39104 * e(0.5954046667817783) + 0.10672)]
    if vm < 0.2:
        return g[0][1]
    if vm >= 2.5:
        return (vm - 0.10896) * e(0.5954046667817783) + 0.10672
    for (na, ga), (nb, gb) in zip(g, g[1:]):
        if na <= vm < nb:
            return ga + (vm - na) * (gb - ga) / (nb - na)


# The scenario files.

def read_scenarios(path, columns):
    """The rows of a scenarios file, each a dict with its line number; the
    first line that is not a comment must name the columns."""
    with open(path, encoding="utf-8", newline="") as source:
        lines = [(number, line) for number, line in enumerate(source, 1)
                 if line.strip() and not line.startswith("#")]
    rows = list(csv.reader(line for _, line in lines))
    if not rows or rows[0] != columns:
        raise ValueError(f"{path}: expected the columns {','.join(columns)}")
    scenarios = []
    for (number, _), row in zip(lines[1:], rows[1:]):
        if len(row) != len(columns):
            raise ValueError(f"{path}:{number}: expected {len(columns)} fields, not {len(row)}")
        scenarios.append(dict(zip(columns, row), line=number))
    if not scenarios:
        raise ValueError(f"{path}: no scenarios")
    return scenarios


def scenario_field(value):
    """A computed velocity or throw as the scenarios file holds it."""
    return f"{value:.5f}" if value else "0"


def check_scenarios(script, arguments, path, columns, computed_row, mismatches):
    """The main of a check of a second implementation against a scenarios
    file: every scenario's mismatches, or with --print the rows as computed
    by computed_row(scenario)."""
    if arguments not in ([], ["--print"]):
        print(f"usage: {script}.py [--print]", file=sys.stderr)
        return 2
    try:
        scenarios = read_scenarios(path, columns)
    except (OSError, ValueError) as error:
        print(f"{script}: {error}", file=sys.stderr)
        return 1
    if arguments == ["--print"]:
        for scenario in scenarios:
            print(",".join(computed_row(scenario)))
        return 0
    failures = [message for scenario in scenarios for message in mismatches(scenario)]
    return finish(script, failures, "the Python jet model disagrees with the scenarios",
                  f"every scenario of {os.path.basename(path)} agrees")


# The golden texts of the example projects.

VALUE = re.compile(r"(\w+) ([=<>]) (-?\d+(?:\.\d+)?)")


def golden_numbers(path, labels):
    """The checked numbers of a golden text: name -> (relation, printed
    value). A line whose label is one of labels holds one number, named by
    it; the LW and Lp lines hold the band levels and their NR, named "LW NR"
    and "Lp NR"."""
    found = {}
    with open(path, encoding="utf-8") as text:
        for line in text:
            label, _, rest = line.partition(" : ")
            if label in labels and (shown := VALUE.search(rest)):
                found[labels[label]] = shown.group(2, 3)
            elif line.startswith(("LW", "Lp")):
                for key, relation, value in VALUE.findall(line):
                    found[line[:2] + " NR" if key == "NR" else key] = (relation, value)
    return found


def golden_mismatches(name, path, labels, numbers):
    """The numbers of an example that its golden text does not show, and the
    numbers it shows that the check has none for."""
    printed = golden_numbers(path, labels)
    found = [f"{path}: {name}: shows {key}, which this check does not compute"
             for key in printed if key not in numbers]
    for key, value in numbers.items():
        if key == "case":
            continue
        if key not in printed:
            found.append(f"{path}: {name}: no line shows {key}")
            continue
        relation, text = printed[key]
        if isinstance(value, int):
            agrees = relation == "=" and value == int(text)
        elif relation == "<":
            agrees = value < float(text)
        elif relation == ">":
            agrees = value > float(text)
        else:
            # The program rounds to the printed decimals; the margin over
            # half a unit of the last one allows for the two implementations
            # rounding a number next to the middle differently.
            decimals = len(text.partition(".")[2])
            agrees = abs(value - float(text)) <= 0.55 * 10 ** -decimals
        if not agrees:
            shown = value if isinstance(value, int) else f"{value:.4f}"
            found.append(f"{path}: {name}: {key} is {shown} here, the golden text shows "
                         f"{key} {relation} {text}")
    return found


def acoustics_summary(numbers):
    """The pressure drop and sound numbers of an example, as a check prints
    them beside its name."""
    n = numbers
    return (f"    dpt = {n['dpt']:.1f} Pa, LWA = {n['LWA']:.1f} dB(A), NR = {n['LW NR']}, "
            f"LpA = {n['LpA']:.1f} dB(A), NR = {n['Lp NR']}")


def finish_examples(script, failures):
    """Reports the mismatches of a check of the example projects; its exit
    status."""
    return finish(script, failures, "the examples disagree with their golden texts",
                  "every checked number agrees with the golden texts")


def finish(script, failures, disagreement, agreement):
    """Reports every failure and what they amount to; the exit status."""
    for message in failures:
        print(message, file=sys.stderr)
    if failures:
        print(f"{script}: {disagreement}", file=sys.stderr)
        return 1
    print(f"{script}: {agreement}")
    return 0
