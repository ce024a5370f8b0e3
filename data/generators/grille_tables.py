#!/usr/bin/env python3
"""Writes the grille pressure-drop and sound-power tables (GAdpt, GAlw).

One set of curves serves every grille model and size; the effective supply
velocity veff = Vol / Aeff (and, for the E damper, the duct velocity vk)
selects the operating point, and the program adds a size correction from
Aeff to the sound power. Run from the repository root after changing a
constant below, and commit the CSV files it writes:

    python3 data/generators/grille_tables.py

It prints, per damper setting and duct velocity, the band of veff in which
the E damper's pressure drop lies on its sound table, and how far the A
levels of every sound table lie from the reference below. It writes nothing
and exits with status 1 when the E damper leaves its sound table anywhere in
veff 1.5 to 6 m/s at 50 or 100 %.

Reference for the sound power: the regenerated noise of a duct termination
or an in-duct damper, peak octave level

    Lw,peak = 10 + 10 log10(A) + 30 log10(dp)   [dB, A in m2, dp in Pa]

at the frequency f = 160 u (u the velocity approaching the element, m/s),
falling 3 dB per octave below that frequency and 5 dB per octave above it
(the CIBSE Guide B estimate; the slopes are applied over the distance in
octaves from f, so the spectrum moves smoothly with u). The grille itself is
rated with A = Aeff = 0.1 m2, u = veff and dp its own pressure drop; the size
correction of the program takes the values of 10 log10(Aeff / 0.1) at its
points, the 10 log10(A) term of the same estimate.

Pressure drop, dampers T and F (table dpt_supply_F), a loss coefficient on
the dynamic pressure of the effective supply velocity:

    dpt = zeta(reg) * rho / 2 * veff^2,   rho = 1.2 kg/m3

with zeta = 2.0 open, 4.5 at 50 % and 11.0 at 25 %: a grille face loss of
about two dynamic pressures, multiplied as the damper blades close.

Damper E (table dpt_supply_E) sits in the duct collar. Its loss is on the
duct velocity vk = 4, 6 or 8 m/s, the grille face's on veff:

    dpt = rho / 2 * (zetaG * veff^2 + zetaK(reg) * vk^2)

with zetaG = 1.3 (the face without blades behind it) and zetaK = 1.12 / 1.30
/ 1.60 at 100 / 50 / 25 %. The collar term holds the pressure drop up at low
supply velocities, which keeps veff 1.5 to 6 m/s on the 12 to 80 Pa of the
sound table at 50 and 100 % for every duct velocity: at vk = 4 the smallest
drop (1.5 m/s) is 12.5 Pa open and 14.2 Pa at 50 %, at vk = 8 the largest
(6 m/s) 71.1 and 78.0 Pa. Those two ends bound zetaK: a damper at 50 % can
lose little more than the open one if both are to keep that band, so the
damper adds its throttling mostly below 50 %.

Sound power per octave band (tables ga_*_supply), for the reference grille of
Aeff = 0.1 m2 (size correction 0 dB):

    Lw100(v) = L3 + s * log10(v / 3)

L3 is the spectrum of the open grille at 3 m/s (LWA 31.9 dB(A), flow noise
peaking at 125 to 250 Hz) and s the rise per decade of velocity, 50 dB at
63 Hz to 60 dB from 1 kHz up, so the spectrum tilts up as the grille blows
harder. A throttling damper adds noise that grows with the velocity and lies
higher in frequency:

    Lw50(v) = Lw100(v) + 5 + 4 * log10(v) + 0.5 * k
    Lw25(v) = Lw100(v) + 11 + 8 * log10(v) + 1.0 * k

(k = band index, 0 for 63 Hz). Against the reference at the pressure drop of
dpt_supply_F the A levels lie, row by row (veff 1, 2, 3, ... m/s): open
+11.6, +3.3, +0.9, -0.4, -2.1, -2.1, -3.3 dB; 50 % +4.7, +1.0, -1.1, -1.5,
-2.6 dB; 25 % +0.1, -1.6, -2.6, -2.9 dB. The estimate rises faster than any
straight 50 to 60 dB per decade (its peak moves up with the velocity, into
bands the A weighting counts more), so the rows lie a little above it at low
velocities and a little below at high ones. At 1 m/s the estimate of the open
grille is below 0 dB in every band (-4 dB(A)); the row there keeps the slope
and lists 8 dB at most, inaudible in any room all the same.

Damper E is rated by its pressure drop (table ga_E_supply). Each row is the
band-by-band mean of the reference spectra of every operating point (reg 25,
50, 100 %; vk 4, 6, 8 m/s; veff from 1 m/s to the highest the pressure-drop
table covers at that setting) whose pressure drop is the row's: the grille
face's noise (A = 0.1 m2, u = veff, dp = rho / 2 zetaG veff^2) together with
the damper's (A = the collar, Vol / vk = 0.1 veff / vk m2, u = vk, dp = rho / 2
zetaK vk^2). Between veff 1.5 and 6 m/s the table's A level stays within
2.5 dB of that estimate at every setting the table serves; the generator
prints the figures. At veff 1 m/s, vk 8 m/s, open, the drop is 43.8 Pa (of
which 43.0 Pa across the collar of 0.0125 m2): 45.6 dB(A) from the table,
42.7 dB(A) by the estimate.

Levels are rounded to whole dB, and a band below 0 dB is listed as 0 dB, as
catalogues list inaudible bands.
"""

import math
import os
import sys

RHO_HALF = 1.2 / 2
DPT_VELOCITIES = [1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 10.0]
ZETA_F = {25: 11.0, 50: 4.5, 100: 2.0}
ZETA_GRILLE_E = 1.3
ZETA_COLLAR_E = {25: 1.60, 50: 1.30, 100: 1.12}
DUCT_VELOCITIES = [4.0, 6.0, 8.0]
REGULATIONS = (25, 50, 100)
# The highest veff the program reads from dpt_supply_E at each setting.
E_HIGHEST_VEFF = {25: 6.0, 50: 8.0, 100: 10.0}
# The band of veff that must keep damper E on its sound table.
E_SOUND_BAND = (1.5, 6.0)
E_SOUND_BAND_REGULATIONS = (50, 100)

BANDS = [63, 125, 250, 500, 1000, 2000, 4000, 8000]
A_WEIGHTING = [-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1]
L3 = [32, 33, 32, 30, 27, 22, 17, 11]
SLOPE = [50, 52, 55, 58, 60, 60, 60, 60]
SOUND_VELOCITIES = {100: [1, 2, 3, 4, 6, 8, 10], 50: [1, 2, 3, 4, 6], 25: [1, 2, 3, 4]}
E_DPT = [12, 20, 30, 50, 80]
REFERENCE_AREA = 0.1

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))


def write(database, table, comment, header, rows, decimals):
    path = os.path.join(ROOT, database, table + ".csv")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("# Generated by data/generators/grille_tables.py; do not edit by hand.\n")
        for line in comment:
            out.write("# " + line + "\n")
        out.write(",".join(header) + "\n")
        for row in rows:
            out.write(",".join(f"{value:.{decimals}f}" for value in row) + "\n")


def regenerated_noise(area, dp, u):
    """The reference octave spectrum of an element of face area `area` (m2)
    with pressure drop dp (Pa) and approach velocity u (m/s)."""
    peak = 10 + 10 * math.log10(area) + 30 * math.log10(dp)
    frequency = 160 * u
    return [peak - 3 * math.log2(frequency / band) if band < frequency
            else peak - 5 * math.log2(band / frequency) for band in BANDS]


def energy_sum(*spectra):
    return [10 * math.log10(sum(10 ** (0.1 * level) for level in levels))
            for levels in zip(*spectra)]


def a_level(levels):
    """LWA of a spectrum."""
    return 10 * math.log10(sum(10 ** (0.1 * (level + weight))
                               for level, weight in zip(levels, A_WEIGHTING)))


def dpt_f(reg, v):
    return ZETA_F[reg] * RHO_HALF * v * v


def dpt_e(reg, vk, v):
    return RHO_HALF * (ZETA_GRILLE_E * v * v + ZETA_COLLAR_E[reg] * vk * vk)


def grille_reference(reg, v):
    return regenerated_noise(REFERENCE_AREA, dpt_f(reg, v), v)


def damper_e_reference(reg, vk, v):
    face = regenerated_noise(REFERENCE_AREA, RHO_HALF * ZETA_GRILLE_E * v * v, v)
    collar = regenerated_noise(REFERENCE_AREA * v / vk, RHO_HALF * ZETA_COLLAR_E[reg] * vk * vk,
                               vk)
    return energy_sum(face, collar)


def damper_e_velocity(reg, vk, dpt):
    """The veff at which damper E loses dpt, or None outside the table's veff."""
    share = (dpt / RHO_HALF - ZETA_COLLAR_E[reg] * vk * vk) / ZETA_GRILLE_E
    if share <= 0:
        return None
    v = math.sqrt(share)
    return v if 1.0 <= v <= E_HIGHEST_VEFF[reg] else None


def lw100(v):
    return [L3[k] + SLOPE[k] * math.log10(v / 3.0) for k in range(8)]


def lw50(v):
    return [level + 5 + 4 * math.log10(v) + 0.5 * k for k, level in enumerate(lw100(v))]


def lw25(v):
    return [level + 11 + 8 * math.log10(v) + 1.0 * k for k, level in enumerate(lw100(v))]


def lw_e(dpt):
    spectra = [damper_e_reference(reg, vk, v) for reg in REGULATIONS for vk in DUCT_VELOCITIES
               if (v := damper_e_velocity(reg, vk, dpt)) is not None]
    return [sum(levels) / len(levels) for levels in zip(*spectra)]


def catalogue_levels(levels):
    return [max(0, round(level)) for level in levels]


def piecewise(nodes, values, x):
    """Straight lines between the rows of a table, as the program reads it."""
    for k in range(len(nodes) - 1):
        if x <= nodes[k + 1]:
            return values[k] + (x - nodes[k]) * (values[k + 1] - values[k]) / (
                nodes[k + 1] - nodes[k])
    return values[-1]


def covered_window(column, reg):
    """The veff (to 0.01 m/s) at which a dpt_supply_E column lies on 12 to 80 Pa."""
    covered = []
    for step in range(100, int(E_HIGHEST_VEFF[reg] * 100) + 1):
        v = step / 100
        if E_DPT[0] <= piecewise(DPT_VELOCITIES, column, v) <= E_DPT[-1]:
            covered.append(v)
    return (covered[0], covered[-1]) if covered else None


def damper_e_table_level(e_rows, dpt):
    return a_level([piecewise(E_DPT, band, dpt) for band in zip(*e_rows)])


def report(dpt_e_rows, e_rows, sound_rows):
    """Prints what a reviewer checks; returns False when damper E leaves its
    sound table inside the required band."""
    print("Damper E, veff (m/s) with its pressure drop on 12 to 80 Pa:")
    keeps_band = True
    for i, (reg, vk) in enumerate((reg, vk) for reg in REGULATIONS for vk in DUCT_VELOCITIES):
        window = covered_window([row[i] for row in dpt_e_rows], reg)
        shown = f"{window[0]:.2f} to {window[1]:.2f}" if window else "none"
        print(f"  reg {reg:3d} %, vk {vk:g} m/s: {shown}")
        if reg in E_SOUND_BAND_REGULATIONS and not (
                window and window[0] <= E_SOUND_BAND[0] and window[1] >= E_SOUND_BAND[1]):
            keeps_band = False
    print("Damper E, table minus estimate in dB(A) at veff 1.5, 2, ..., 6 m/s:")
    for reg in REGULATIONS:
        for vk in DUCT_VELOCITIES:
            differences = []
            for step in range(3, 13):
                v = step / 2
                dpt = dpt_e(reg, vk, v)
                if v <= E_HIGHEST_VEFF[reg] and E_DPT[0] <= dpt <= E_DPT[-1]:
                    difference = (damper_e_table_level(e_rows, dpt)
                                  - a_level(damper_e_reference(reg, vk, v)))
                    differences.append(f"{difference:+.1f}")
            print(f"  reg {reg:3d} %, vk {vk:g} m/s: " + " ".join(differences))
    print("Grille, table minus estimate in dB(A) per row:")
    for reg, rows in sound_rows.items():
        differences = [f"{a_level(row) - a_level(grille_reference(reg, v)):+.1f}"
                       for v, row in zip(SOUND_VELOCITIES[reg], rows)]
        print(f"  {reg:3d} %: " + " ".join(differences))
    return keeps_band


def main():
    dpt_e_rows = [[dpt_e(reg, vk, v) for reg in REGULATIONS for vk in DUCT_VELOCITIES]
                  for v in DPT_VELOCITIES]
    # The program reads the table as written, to 0.1 Pa.
    dpt_e_rows = [[round(value, 1) for value in row] for row in dpt_e_rows]
    sound_rows = {reg: [catalogue_levels(levels(v)) for v in SOUND_VELOCITIES[reg]]
                  for reg, levels in ((100, lw100), (50, lw50), (25, lw25))}
    e_rows = [catalogue_levels(lw_e(d)) for d in E_DPT]
    if not report(dpt_e_rows, e_rows, sound_rows):
        print("grille_tables: damper E leaves its sound table between veff "
              f"{E_SOUND_BAND[0]:g} and {E_SOUND_BAND[1]:g} m/s; nothing written",
              file=sys.stderr)
        return 1

    velocity_rows = "Rows: veff = " + ", ".join(f"{v:g}" for v in DPT_VELOCITIES) + " m/s."
    write("GAdpt", "dpt_supply_F",
          ["Pressure drop of a supply grille with damper T or F, Pa.", velocity_rows],
          ["dpt 25% [Pa]", "dpt 50% [Pa]", "dpt 100% [Pa]"],
          [[dpt_f(reg, v) for reg in REGULATIONS] for v in DPT_VELOCITIES], 1)
    write("GAdpt", "dpt_supply_E",
          ["Pressure drop of a supply grille with damper E, Pa, per regulation and duct velocity.",
           velocity_rows],
          [f"dpt {reg}% vk {vk:g} [Pa]" for reg in REGULATIONS for vk in DUCT_VELOCITIES],
          dpt_e_rows, 1)

    header = [f"Lw{band} [dB]" for band in BANDS]
    for reg in (100, 50, 25):
        velocities = SOUND_VELOCITIES[reg]
        write("GAlw", f"ga_{reg}%_supply",
              [f"Sound power of a supply grille of Aeff = 0.1 m2, damper at {reg}%, dB.",
               "Rows: veff = " + ", ".join(str(v) for v in velocities) + " m/s."],
              header, sound_rows[reg], 0)
    write("GAlw", "ga_E_supply",
          ["Sound power of a supply grille of Aeff = 0.1 m2 with damper E, dB.",
           "Rows: dpt = " + ", ".join(str(d) for d in E_DPT) + " Pa."],
          header, e_rows, 0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
