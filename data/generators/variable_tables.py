#!/usr/bin/env python3
"""Writes the tables of the variable swirl diffusers RX-80 and RX-80TR.

Databases and tables (one per size 125, 160, 200, 250, 315, 400, 500, 630,
800 where the name carries the size; fields are addressed by position, so
every table lists its fields in the order the program reads them):

    RX80c    RX80<size>_1  cooling, stage 1: reduced throw T
             RX80<size>_2  cooling, stage 2: throw h1 in m
    RX80h    RX80<size>_3  heating, stage 1: reduced throw T
             RX80<size>_4  heating, stage 2: throw h1 in m
    RX80tr   RX80tr        vane angle of the RX-80TR, degrees
    RX80mind RX80mind      minimum distance between diffusers, m
    RX80dpt  RX80<size>_7  pressure drop, Pa
    RX80lp   RX80<size>_8  A-weighted sound power level LwA, dB(A)
             RX80<size>_9  band levels relative to LwA, dB

Run from the repository root after changing a constant below, and commit the
CSV files it writes:

    python3 data/generators/variable_tables.py

Jet. The vertical jet of a swirl diffuser decays much faster than a free
round jet because the swirl mixes room air into it. With D the nominal
diameter, the isothermal distance (in diameters) at which the centre
velocity has fallen to v is

    T0 = K * veff / v,   K = 1.1

(a free round jet has K of about 6). Buoyancy lengthens a cooled jet and
shortens a heated one; with the Archimedes number of the outlet
Ar = g * (|dtz| / 293 K) * D / veff^2 it grows with (x / D)^2 along the jet,
and the reduced throw is

    cooling:  T = T0 * (1 + 0.3 * Ar * T0^2)^(1/3)
    heating:  T = T0 * (1 + 0.3 * Ar * T0^2)^(-1/3)

Stage 1 of the cooling tables is laid out by dtz (rows 0, -2, -5, -10,
-15 K) and by the velocity ratio rho = vH1 / veff (fields 0.03, 0.04, ...,
0.10, 0.12, 0.15), so T0 = K / rho, and Ar is taken at the outlet velocity
that rho gives for the usual vH1 = 0.2 m/s. Stage 1 of the heating tables
is laid out by dtz (rows 0, 5, 10, 15 K) and by veff itself (fields 1.5 ...
5.0 m/s) for the 0.2 m/s isovel. Stage 2 turns T into the throw in metres
at the vane angle: a flatter vane sends more of the momentum sideways,

    h1 = D * T * g(angle),   g = 0.45 + 0.55 * ((angle - 30) / 60)^0.8,

g = 0.45 at 30 degrees and 1 at 90 degrees (vanes upright, axial jet). Rows
are T = 1 ... 5 step 0.5, 6 ... 10 step 1, 12, 15, 20, 25, 30; fields are
the angles 30, 35, 40, 45, 50, 60, 70, 90, left empty where the product does
not work: above 50 degrees in cooling, below 45 in heating.

The magnitudes were checked against what catalogues of swirl diffusers of
this class list for their vertical throw: a 400 diffuser with 250 l/s (veff
2.0 m/s) throws isothermally 4.4 m to 0.2 m/s with upright vanes and 2.6 m
with the vanes at 40 degrees; a cooled jet of -8 K reaches 25 % further, a
heated one of +8 K 20 % less.

RX-80TR. Its thermostatic element turns the vanes from 30 degrees (cold
supply) to 90 degrees (warm supply) over 6 K of supply temperature; each
metal ring delays the start: 20, 21.5, 22.5, 23, 23.5 degC for 0 to 4
rings, with a smooth start and end (smoothstep). Rows ts = 20 ... 30 degC
step 0.5, fields 0 to 4 rings.

Minimum distance between diffusers, so that neighbouring jets do not merge
before they have slowed down: dmin = 0.8 m + D * (2 + 1.5 s/m * veff).
Rows veff = 0.5, 0.7, 0.9, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0
m/s, fields the nine sizes.

Pressure drop: dpt = zeta(angle) * rho / 2 * veff^2, rho = 1.2 kg/m3,
zeta = 4.5 at 30 degrees falling to 2.6 at 90 degrees (a flatter vane turns
the air harder). A 400 diffuser at 250 l/s and 40 degrees loses about 10 Pa,
at 450 l/s about 32 Pa, the range catalogues of such diffusers list.

Sound power: LwA = 34 + 55 * log10(veff / 2) + 10 * log10(Aeff / 0.1 m2)
+ a(angle), a = +3 dB at 30 degrees falling linearly to -0.5 dB at 90
degrees; about 45 dB(A) for a 400 diffuser at 3 m/s. The band levels relative
to LwA (group 9) have flow noise peaking at 250 Hz and tilt towards the high
bands as the diffuser blows harder; they are shifted so that LwA plus them
weighs exactly LwA again.

Air-flow rows of the pressure-drop and sound tables, m3/h, per size (the
125 and the end of the 800 grid are those of the product):

    125: 20, 30, 40, 50, 70, 90
    160: 40, 60, 90, 130, 190, 260, 360
    200: 60, 90, 140, 200, 290, 400, 560
    250: 90, 140, 220, 320, 460, 640, 880
    315: 140, 220, 340, 500, 720, 1000, 1400
    400: 230, 350, 540, 800, 1150, 1600, 2250
    500: 350, 550, 850, 1250, 1800, 2500, 3500
    630: 560, 850, 1300, 2000, 2900, 4000, 5600
    800: 700, 1000, 1300, 1600, 1900, 2200, 2500
"""

import math
import os

SIZES = [125, 160, 200, 250, 315, 400, 500, 630, 800]
AEFF = [0.01227, 0.02011, 0.03142, 0.04909, 0.07793, 0.12566, 0.19635, 0.31172, 0.50265]
ANGLES = [30, 35, 40, 45, 50, 60, 70, 90]
COOLING_DTZ = [0, -2, -5, -10, -15]
RATIOS = [0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.10, 0.12, 0.15]
HEATING_DTZ = [0, 5, 10, 15]
HEATING_VEFF = [1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0]
THROWS = [1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 12, 15, 20, 25, 30]
TR_TEMPERATURES = [20 + 0.5 * i for i in range(21)]
TR_START = [20.0, 21.5, 22.5, 23.0, 23.5]
TR_SPAN = 6.0
MIND_VEFF = [0.5, 0.7, 0.9, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0]
FLOWS = {
    125: [20, 30, 40, 50, 70, 90],
    160: [40, 60, 90, 130, 190, 260, 360],
    200: [60, 90, 140, 200, 290, 400, 560],
    250: [90, 140, 220, 320, 460, 640, 880],
    315: [140, 220, 340, 500, 720, 1000, 1400],
    400: [230, 350, 540, 800, 1150, 1600, 2250],
    500: [350, 550, 850, 1250, 1800, 2500, 3500],
    630: [560, 850, 1300, 2000, 2900, 4000, 5600],
    800: [700, 1000, 1300, 1600, 1900, 2200, 2500],
}
BANDS = [63, 125, 250, 500, 1000, 2000, 4000, 8000]
A_WEIGHTING = [-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1]
BAND_SHAPE = [-4.0, -1.0, 0.0, -1.5, -4.0, -8.0, -13.0, -19.0]

K = 1.1
BUOYANCY = 0.3
GRAVITY = 9.81
ROOM_KELVIN = 293.0
ISOVEL = 0.2
RHO_HALF = 1.2 / 2

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))


def write(database, table, comment, header, rows, decimals):
    os.makedirs(os.path.join(ROOT, database), exist_ok=True)
    path = os.path.join(ROOT, database, table + ".csv")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("# Generated by data/generators/variable_tables.py; do not edit by hand.\n")
        for line in comment:
            out.write("# " + line + "\n")
        out.write(",".join(header) + "\n")
        for row in rows:
            out.write(",".join("" if value is None else f"{value:.{decimals}f}"
                               for value in row) + "\n")


def listed(values, unit):
    return (", ".join(f"{v:g}" for v in values) + " " + unit).rstrip()


def buoyancy_term(dtz, diameter, veff, t0):
    archimedes = GRAVITY * (abs(dtz) / ROOM_KELVIN) * diameter / (veff * veff)
    return 1.0 + BUOYANCY * archimedes * t0 * t0


def cooling_throw(dtz, ratio, diameter):
    t0 = K / ratio
    return t0 * buoyancy_term(dtz, diameter, ISOVEL / ratio, t0) ** (1.0 / 3.0)


def heating_throw(dtz, veff, diameter):
    t0 = K * veff / ISOVEL
    return t0 * buoyancy_term(dtz, diameter, veff, t0) ** (-1.0 / 3.0)


def vane_share(angle):
    return 0.45 + 0.55 * ((angle - 30.0) / 60.0) ** 0.8


def smoothstep(x):
    x = min(max(x, 0.0), 1.0)
    return x * x * (3.0 - 2.0 * x)


def tr_angle(ts, rings):
    return 30.0 + 60.0 * smoothstep((ts - TR_START[rings]) / TR_SPAN)


def minimum_distance(veff, diameter):
    return 0.8 + diameter * (2.0 + 1.5 * veff)


def loss_coefficient(angle):
    return 4.5 - 1.9 * ((angle - 30.0) / 60.0) ** 0.7


def sound_power_level(veff, aeff, angle):
    return 34.0 + 55.0 * math.log10(veff / 2.0) + 10.0 * math.log10(aeff / 0.1) + \
        3.0 - 3.5 * (angle - 30.0) / 60.0


def relative_bands(veff):
    tilt = 1.5 * math.log10(veff / 2.0)
    raw = [BAND_SHAPE[k] + tilt * (k - 2) for k in range(8)]
    weighted = 10.0 * math.log10(sum(10 ** ((r + a) / 10.0) for r, a in zip(raw, A_WEIGHTING)))
    return [r - weighted for r in raw]


def main():
    angle_header = [f"{a} deg" for a in ANGLES]
    throw_rows = "Rows: T = " + listed(THROWS, "") + "."
    for size, aeff in zip(SIZES, AEFF):
        diameter = size / 1000.0
        flows = FLOWS[size]
        flow_rows = "Rows: q = " + listed(flows, "m3/h") + "."
        write("RX80c", f"RX80{size}_1",
              [f"RX-80 {size}, cooling: reduced throw T.",
               "Rows: dtz = " + listed(COOLING_DTZ, "K") + "; fields: vH1 / veff."],
              [f"{r:g}" for r in RATIOS],
              [[cooling_throw(dtz, r, diameter) for r in RATIOS] for dtz in COOLING_DTZ], 2)
        write("RX80c", f"RX80{size}_2",
              [f"RX-80 {size}, cooling: throw h1 to vH1, m.", throw_rows],
              angle_header,
              [[diameter * t * vane_share(a) if a <= 50 else None for a in ANGLES]
               for t in THROWS], 3)
        write("RX80h", f"RX80{size}_3",
              [f"RX-80 {size}, heating: reduced throw T to the 0.2 m/s isovel.",
               "Rows: dtz = " + listed(HEATING_DTZ, "K") + "; fields: veff in m/s."],
              [f"{v:g} m/s" for v in HEATING_VEFF],
              [[heating_throw(dtz, v, diameter) for v in HEATING_VEFF] for dtz in HEATING_DTZ],
              2)
        write("RX80h", f"RX80{size}_4",
              [f"RX-80 {size}, heating: throw h1 to the 0.2 m/s isovel, m.", throw_rows],
              angle_header,
              [[diameter * t * vane_share(a) if a >= 45 else None for a in ANGLES]
               for t in THROWS], 3)
        velocities = [q / 3600.0 / aeff for q in flows]
        write("RX80dpt", f"RX80{size}_7",
              [f"RX-80 {size}: pressure drop, Pa.", flow_rows],
              angle_header,
              [[loss_coefficient(a) * RHO_HALF * v * v for a in ANGLES] for v in velocities], 1)
        write("RX80lp", f"RX80{size}_8",
              [f"RX-80 {size}: A-weighted sound power level LwA, dB(A).", flow_rows],
              angle_header,
              [[sound_power_level(v, aeff, a) for a in ANGLES] for v in velocities], 1)
        write("RX80lp", f"RX80{size}_9",
              [f"RX-80 {size}: octave-band sound power relative to LwA, dB.", flow_rows],
              [f"Lw{band} [dB]" for band in BANDS],
              [relative_bands(v) for v in velocities], 1)
    write("RX80tr", "RX80tr",
          ["RX-80TR: vane angle set by the thermostatic element, degrees.",
           "Rows: ts = " + listed(TR_TEMPERATURES, "degC") + "; fields: 0 to 4 metal rings."],
          [f"{r} rings" for r in range(5)],
          [[tr_angle(ts, r) for r in range(5)] for ts in TR_TEMPERATURES], 1)
    write("RX80mind", "RX80mind",
          ["Minimum distance between RX-80 diffusers, m.",
           "Rows: veff = " + listed(MIND_VEFF, "m/s") + "; fields: the sizes."],
          [f"RX-80 {size}" for size in SIZES],
          [[minimum_distance(v, size / 1000.0) for size in SIZES] for v in MIND_VEFF], 2)


if __name__ == "__main__":
    main()
