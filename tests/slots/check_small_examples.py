#!/usr/bin/env python3
"""Independent check of the key numbers of the small slot-diffuser examples.

The numbers are worked out with small_slot_reference.py (a second
implementation, without the program's code) from the table sources in
data/, and compared with their lines in the golden texts
examples/NAME.slots.txt as printed there; a mismatch names the example and
the line and makes the script exit with 1.

    python3 tests/slots/check_small_examples.py
"""

import os
import sys

import small_slot_reference as ref

# What the example projects hold (see examples/*.orx), with the regulation
# factors of their model and slot count at 0.5 .. 2.0 m (open, closed).
EXAMPLES = {
    "slots-small-classroom": (
        dict(model="SL-20", n=4, supply=1, Vol=50.0, to=24, tz=288, H=3.2, occ=1.8, dl=0.0,
             L=9.0, vH1=0.18, Hw=0, angle=0, Ls=3.2, reg=80, inc=2, X1=4.5, nl=1),
        ([0.28, 0.15, 0.13, 0.1], [2.43, 16.5, 28.12, 39.63])),
    "slots-small-shop-heating": (
        dict(model="SL-10", n=2, supply=8, Vol=40.0, to=20, tz=303, H=3.0, occ=1.8, dl=0,
             L=8.0, vH1=0.2, Hw=2.5, angle=-30, Ls=1.5, reg=100, inc=3, X1=0.0, nl=0),
        ([0.86, 0.7, 0.58, 0.47], [1.79, 5.31, 8.67, 11.99])),
}


def expected_lines(d, factors):
    lines = {}
    if d.supply == 1:
        # The lines between the diffusers need a second row.
        if d.nl > 1:
            lines["vH1"] = (f"{ref.between(d, False)[1]:.2f}", "between the diffusers")
            lines["tq dl/2"] = (f"{d.tq(d.dl / 2 + d.H1):.3f}", "L=dl/2+H1")
        X = d.X1
        lines["vL occ"] = (f"{ref.by_wall(d, d.H1, X + d.H1, 3.5)[1]:.2f}", "occupied zone level")
        lines["vL floor"] = (f"{ref.by_wall(d, d.H, X + d.H, 3.5)[1]:.2f}", "by the wall at the "
                                                                             "floor level")
        lines["tq X1+H1"] = (f"{d.tq(X + d.H1):.3f}", "L=X1+H1")
        lines["tq X1+H"] = (f"{d.tq(X + d.H):.3f}", "L=X1+H ")
    else:
        h1, h1max = ref.throws(d)
        lines["h1"] = (f"{h1:.1f}", "Vertical throw")
        lines["h1max"] = (f"{h1max:.1f}", "Maximum throw")
    lines["dpt"] = (f"{ref.dpt(d, *factors):.1f}", "Pressure drop")
    lines["LwA"] = (f"{ref.lwa(ref.lwa_weighted_bands(d)):.1f}", "LwA = ")
    return lines


def printed_value(line, marker):
    """The number printed after the first " = " from the marker on."""
    tail = line.split(marker, 1)[1]
    if not marker.endswith("= "):
        tail = tail.split(" = ", 1)[1]
    return tail.split()[0]


def main():
    failures = 0
    root = ref.ROOT
    for name, (values, factors) in EXAMPLES.items():
        d = ref.Design(**values)
        with open(os.path.join(root, "examples", name + ".slots.txt"), encoding="utf-8") as f:
            text = f.read().splitlines()
        for key, (value, marker) in expected_lines(d, factors).items():
            matching = [line for line in text if marker in line]
            if not matching:
                print(f"{name}: no line for {key} ({marker!r})")
                failures += 1
                continue
            printed = printed_value(matching[0], marker)
            if printed != value:
                print(f"{name}: {key} printed {printed}, expected {value}: {matching[0]}")
                failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
