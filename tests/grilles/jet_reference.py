#!/usr/bin/env python3
"""Second, independent implementation of the grille jet model.

It was written independently of the C++ code, from the jet model's
equations, in plain double precision with the single-precision rounding of
the stored jet values (x, y, s, v, theta, u0, Ar, ...) done by f32().

The scenarios in jet_scenarios.csv hold the case (named as the C++ JetCase),
code and velocities this implementation computes; GrilleJetModelTest.cpp
checks the C++ operations against the same numbers, so the two
implementations cannot drift apart without one of the checks failing.

    python3 tests/grilles/jet_reference.py           # check every scenario
    python3 tests/grilles/jet_reference.py --print   # print the computed rows

A check exits with status 1 and names the scenario and the value on a
mismatch.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "support", "python"))
from orx_checks import PI, down_wall, f32, fall, wall_jet
import orx_checks


class Jet:
    def __init__(self, L, Hs, hoz, H, B, Hg, Aeff, Vol, alpha, to, tz, vp):
        self.L, self.Hs, self.hoz, self.H = L, Hs, hoz, H
        self.B, self.Hg, self.Aeff, self.alpha, self.vp = B, Hg, Aeff, alpha, vp
        self.u0 = f32(0.001 * Vol / Aeff)
        self.To = f32(to + 273)
        self.dT = f32(tz - self.To)
        self.Ar = f32(math.sqrt(Aeff) * 9.79321 * self.dT / self.To / self.u0 / self.u0)
        self.a = f32(alpha * 3.141593 / 180)
        self.x0 = f32(0.05 * math.ceil(Hg / 0.29 * 6.6666667))

    def steps(self, K=1.0, Ar=None, threshold=0.1, strict=False):
        """Yields (x, y, xp, yp, s, v, theta) while the previous velocity passes."""
        Ar = self.Ar if Ar is None else Ar
        x, xp, yp, s, v = self.x0, 0.0, 0.0, 0.0, self.u0
        while (v > threshold) if strict else (v >= threshold):
            y = f32(x * math.tan(self.a) + K * 0.04056 * Ar * math.sqrt(self.Aeff)
                    * (x / math.sqrt(self.Aeff) / math.cos(self.a)) ** 3)
            s = f32(s + math.hypot(x - xp, y - yp))
            v = f32(self.u0 * (self.Hg / 0.29) / s * math.sqrt(self.B / self.Hg))
            theta = f32(math.atan2(y - yp, x - xp))
            yield x, y, xp, yp, s, v, theta
            xp, yp = x, y
            x = f32(x + 0.01)

    @staticmethod
    def r(s, v, vb):
        return f32(0.29 * s * math.sqrt(0.5 * math.log(v / vb))) if v > vb else 0.0

    def G(self, d, s):
        return math.exp(-2 * (d / 0.29 / s) ** 2) * self.u0 * (self.Hg / 0.29) / s \
            * math.sqrt(self.B / self.Hg)


def coanda(ratio, beyond, Ar_first, Ar_later):
    """Lowers the Coanda exponent; ratio is None where K stays 1.

    The bound: c down to -1 where the ratio is below 1, to 0 otherwise; a
    repetition that would scan the same trajectory again ends the search.
    """
    K_of = (lambda c: 1.0) if ratio is None else (lambda c: f32(ratio ** c))
    most = 115 if ratio is not None and ratio < 1 else 15
    c = 0.15
    K = K_of(c)
    Ar = Ar_first
    lowered = 0
    while lowered < most and beyond(K, Ar):
        next_c = f32(c - 0.01)
        next_K = K_of(next_c)
        if Ar_later == Ar and (next_K == K or (Ar_later == 0 and Ar == 0)):
            break
        c, K, Ar = next_c, next_K, Ar_later
        lowered += 1
    return K


def cooling_one_wall(j):
    H, Hs, L, hoz = j.H, j.Hs, j.L, j.hoz
    ceiling = floor = wall = False
    for x, y, *_ in j.steps():
        z = H + y
        ceiling, floor, wall = z > Hs and x < L, z < 0 and x < L, 0 < z < Hs and x > L
        if ceiling or floor or wall:
            break
    contact = False
    for x, y, xp, yp, s, v, th in j.steps():
        if v >= 0.2:
            r = j.r(s, v, 0.2)
            if H + y + r * math.cos(th) > Hs and x - r * math.sin(th) < L:
                contact = True
    shallow = False
    if ceiling:
        for x, y, xp, yp, s, v, th in j.steps(threshold=-math.inf):
            if H + y >= Hs:
                break
            if v >= j.vp and th * 180 / PI < 10:
                shallow = True
    low = (Hs - H) - j.Hg * 0.5 < math.sqrt(j.B * j.Hg)
    case = "none"
    if not low:
        if ceiling and (j.alpha >= 20 or not shallow):
            case = "C1"
        elif ceiling:
            case = "C4"
        elif wall:
            case = "C2" if contact else "C3"
        elif floor:
            case = "C6"
    elif L < 3:
        if wall:
            case = "C2" if contact else "C3"
    else:
        case = "C5"

    vH1 = vH2 = 0.0
    H1 = Hs - hoz

    def ceiling_ref():
        b = xc = thc = vc = 0.0
        for x, y, xp, yp, s, v, th in j.steps():
            if H + y >= Hs:
                break
            if v >= 0.1:
                b, xc, thc, vc = 0.5 * j.r(s, v, 0.1), x, th, v
        return b, xc, thc, vc

    def wall_ref(K, Ar, strict):
        b = zw = thw = vw = 0.0
        for x, y, xp, yp, s, v, th in j.steps(K, Ar, strict=strict):
            if v >= 0.1 and x < L:
                b, zw, thw, vw = 0.5 * j.r(s, v, 0.1), H + y, th, v
        return b, zw, thw, vw

    def last_v_at_or_above(height, K, Ar, strict):
        out = 0.0
        for x, y, xp, yp, s, v, th in j.steps(K, Ar, strict=strict):
            if H + y >= height:
                out = v
        return out

    def lower_above(K, Ar):
        yl = 0.0
        for x, y, xp, yp, s, v, th in j.steps(K, Ar, threshold=0.2):
            if v >= 0.2:
                yl = y - math.cos(th) * j.r(s, v, 0.2)
        return H + yl > Hs

    if case == "C1":
        b, xc, thc, vc = ceiling_ref()
        D = L + 0.76 * 0.8 * b * math.cos(thc) - xc
        vH1 = 1.5 * wall_jet(b, thc, vc, math.cos(thc), H1 + D)
        vH2 = 1.5 * wall_jet(b, thc, vc, math.cos(thc), Hs + D)
    elif case == "C2":
        apex = None
        for x, y, xp, yp, s, v, th in j.steps(threshold=0.2):
            if v >= 0.2 and j.alpha > 0 and th <= 0:
                apex = (j.r(s, v, 0.2), y)
                break

        ratio = (Hs - H - apex[1]) / apex[0] \
            if j.alpha > 0 and apex and Hs - H - apex[1] > 0 and apex[0] > 0 else None
        K = coanda(ratio, lower_above, j.Ar, j.Ar)
        Ar = j.Ar
        b, zw, thw, vw = wall_ref(K, Ar, True)
        c = math.cos(PI * 0.5 - abs(thw))
        vH1 = last_v_at_or_above(hoz, K, Ar, True) if zw <= hoz \
            else min(vw, wall_jet(b, thw, vw, c, zw - hoz))
        vH2 = last_v_at_or_above(0, K, Ar, True) if zw <= 0 \
            else min(vw, wall_jet(b, thw, vw, c, zw))
    elif case == "C3":
        b, zw, thw, vw = wall_ref(1.0, j.Ar, False)
        c = math.cos(PI * 0.5 - abs(thw))
        vH1 = last_v_at_or_above(hoz, 1.0, j.Ar, False) if zw <= hoz \
            else min(vw, wall_jet(b, thw, vw, c, zw - hoz))
        if zw > 0:
            vH2 = min(vw, wall_jet(b, thw, vw, c, zw))
    elif case == "C4":
        b, _, thc, vc = ceiling_ref()
        Ar_later = f32(-9.79321 * 0.5 * math.sqrt(j.Aeff) / j.To / j.u0 / j.u0) \
            if j.dT == 0 else j.Ar
        K = coanda(0.01 if j.alpha > 0 else None, lower_above, j.Ar, Ar_later)
        xd = 0.0
        for x, y, xp, yp, s, v, th in j.steps(K, Ar_later, strict=True):
            if v >= j.vp:
                rp = j.r(s, v, j.vp)
                if x + rp * math.sin(th) < L and th >= 0:
                    xd = x
        D = (L - xd) + 0.76 * 0.8 * b * math.cos(thc)
        vH1 = min(vc, wall_jet(b, thc, vc, math.cos(thc), H1 + D))
        vH2 = min(vc, wall_jet(b, thc, vc, math.cos(thc), Hs + D))
    elif case == "C5":
        vl = 1.35 * j.u0 * (j.Hg / 0.29) / L * math.sqrt(j.B / j.Hg)
        wl = 3.0 * j.Hg * 0.25 / 0.29 / L * math.sqrt(j.B / j.Hg)
        if vl > 0.1:
            b = f32(0.5 * 0.29 * L * math.sqrt(0.5 * math.log(10 * vl)))
            for d, which in ((Hs - hoz, 1), (Hs, 2)):
                w = wall_jet(b, 0.0, vl, math.cos(PI * 0.5), d) + 0.25 * vl * math.sqrt(
                    (abs(j.Ar * wl) / 0.29) * (2.83 * math.sqrt(d * 0.29 / math.sqrt(j.Aeff)) - 1))
                if which == 1:
                    vH1 = w
                else:
                    vH2 = w
    elif case == "C6":
        for x, y, xp, yp, s, v, th in j.steps(strict=True):
            if H + y > hoz:
                vH1 = v
            if H + y > 0:
                vH2 = v
    return case, vH1, vH2


def cooling_opposite(j):
    H, hoz, half = j.H, j.hoz, 0.5 * j.L
    middle = ceiling = False
    for x, y, *_ in j.steps():
        middle = middle or (x > half and H + y >= 0)
        ceiling = ceiling or (x < half and H + y >= j.Hs)
    if middle and ceiling:
        return "oppositeJetsReachCeiling", None, None
    vH1 = vH2 = 0.0
    if middle:
        zm = vm = 0.0
        for x, y, xp, yp, s, v, th in j.steps():
            if v >= 0.1 and x <= half:
                zm, vm = H + y, v
        if zm <= hoz:
            for x, y, xp, yp, s, v, th in j.steps():
                if H + y >= hoz:
                    vH1 = v
        else:
            vH1 = fall(vm, zm - hoz)
        if zm > 0:
            vH2 = fall(vm, zm)
        return "oppositeJetsMeetAboveFloor", vH1, vH2
    for x, y, xp, yp, s, v, th in j.steps(strict=True):
        if H + y > hoz:
            vH1 = v
        if H + y > 0:
            vH2 = v
    return "oppositeJetsFall", vH1, vH2


def dip(j, K=1.0, x_limit=math.inf):
    """Strict scan until the jet comes back; velocity above the zone, deepest point."""
    g1, deepest = 0.0, (0.0, 0.0, 0.0)
    for x, y, xp, yp, s, v, th in j.steps(K, strict=True):
        if abs(y) - abs(yp) < 0:
            break
        if j.H + y > j.hoz and x < x_limit:
            g1 = v
        if abs(y) - abs(yp) > 0:
            deepest = (x, y, s)
    return g1, deepest


def heating_one_wall(j):
    H, Hs, L, hoz, vp = j.H, j.Hs, j.L, j.hoz, j.vp
    uc = lc = uf = lf = cc = low = False
    for x, y, xp, yp, s, v, th in j.steps():
        if v >= vp:
            rp = j.r(s, v, vp)
            U = (x - rp * math.sin(th), y + rp * math.cos(th))
            D = (x + rp * math.sin(th), y - rp * math.cos(th))
            uc |= H + U[1] > Hs and U[0] < L
            lc |= H + D[1] > Hs and D[0] < L
            uf |= H + U[1] < 0 and U[0] < L
            lf |= H + D[1] < 0 and D[0] < L
        if v >= 0.1:
            cc |= H + y > Hs and x < L
            low |= H + y < 0.35
    case, vH1, vH2 = "none", 0.0, 0.0

    def to_floor(end):
        a = b = 0.0
        for x, y, xp, yp, s, v, th in j.steps(strict=True):
            if H + y <= end:
                break
            if H + y > hoz:
                a = v
            b = v
        return a, b

    if lf and uf and low:
        case = "H1"
        vH1, vH2 = to_floor(0.0)
    if lf and not uf and low:
        case = "H2"
        vH1, vH2 = to_floor(0.35)
    if lf and not uf and not cc and not low:
        case = "H3"
        apex = None
        for x, y, xp, yp, s, v, th in j.steps(threshold=0.2):
            if v >= 0.2 and j.alpha < 0 and th >= 0:
                apex = (j.r(s, v, 0.2), y)
                break

        ratio = (H + apex[1]) / apex[0] \
            if j.alpha < 0 and apex and H + apex[1] > 0 and apex[0] > 0 else None

        def upper_below(K, Ar):
            yu = 0.0
            for x, y, xp, yp, s, v, th in j.steps(K, Ar, threshold=0.2):
                if v >= 0.2:
                    yu = y + math.cos(th) * j.r(s, v, 0.2)
            return H + yu < 0
        K = coanda(ratio, upper_below, j.Ar, j.Ar)
        vH1, (xm, ym, sm) = dip(j, K, x_limit=L)
        vH2 = j.G(abs(H + ym), sm)
    if (not lc and uc and not low and (not lf or uf or cc or low)) or \
            not (lc or uc or lf or uf):
        case = "H4"
        b = zw = thw = vw = 0.0
        for x, y, xp, yp, s, v, th in j.steps():
            if v >= 0.1 and x < L:
                b, zw, thw, vw = 0.5 * j.r(s, v, 0.1), H + y, th, v
        vH1, vH2 = down_wall(b, thw, vw, zw, hoz)
        g1, (xm, ym, sm) = dip(j)
        if H + ym > hoz:
            g1 = j.G(abs(H + ym - hoz), sm)
        vH1 = max(vH1, g1)
        vH2 = max(vH2, j.G(abs(H + ym), sm))
    if cc and not low:
        case = "H5"
        vH1, (xm, ym, sm) = dip(j)
        if H + ym > hoz:
            vH1 = j.G(abs(H + ym - hoz), sm)
        vH2 = j.G(abs(H + ym), sm)
    return case, vH1, vH2


def heating_opposite(j):
    H, hoz, half = j.H, j.hoz, 0.5 * j.L
    floor = ceiling = False
    for x, y, *_ in j.steps():
        floor |= x < half and H + y < 0
        ceiling |= x < half and H + y >= j.Hs
    if ceiling:
        return "oppositeHeatingCeiling", None, None
    vH1 = vH2 = 0.0
    if floor:
        for x, y, xp, yp, s, v, th in j.steps(strict=True):
            if H + y <= 0:
                break
            if H + y > hoz:
                vH1 = v
            vH2 = v
        return "oppositeHeatingFloor", vH1, vH2
    _, (xm, ym, sm) = dip(j)
    if xm < half and H + ym > hoz:
        vH1 = j.G(abs(H + ym - hoz), sm)
    if H + ym < hoz:
        g = previous = 0.0
        for x, y, xp, yp, s, v, th in j.steps(strict=True):
            if H + y < hoz:
                g = previous
                break
            previous = v
        vH1 = max(vH1, g)
    zm = vm = 0.0
    for x, y, xp, yp, s, v, th in j.steps(strict=True):
        if x < half:
            zm, vm = H + y, v
    if zm > hoz:
        vH1 = max(vH1, fall(vm, zm - hoz))
    if xm < half:
        vH2 = j.G(abs(H + ym), sm)
    if zm > 0:
        vH2 = max(vH2, fall(vm, zm))
    return "oppositeHeatingFree", vH1, vH2


SCENARIOS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "jet_scenarios.csv")
COLUMNS = ["name", "supply", "L", "Hs", "H", "B", "Hg", "Aeff", "Vol", "alpha", "dt",
           "case", "code", "vH1", "vH2"]
INPUTS = COLUMNS[2:11]

# The scenarios hold the velocities to five decimals.
TOLERANCE = 1e-5


def run(scenario):
    """(case, code, vH1, vH2) of one scenario; the velocities are 0 for code 1."""
    inputs = {name: float(scenario[name]) for name in INPUTS}
    dt = inputs.pop("dt")
    j = Jet(hoz=1.8, to=22, tz=22 + 273 + dt, vp=0.2, **inputs)
    opposite = int(scenario["supply"]) == 1
    if j.dT <= 0:
        case, vH1, vH2 = (cooling_opposite if opposite else cooling_one_wall)(j)
    else:
        case, vH1, vH2 = (heating_opposite if opposite else heating_one_wall)(j)
    if vH1 is None:
        return case, 1, 0.0, 0.0
    return case, 0, vH1, vH2


def mismatches(scenario):
    """What this implementation computes differently from the scenario's row."""
    case, code, vH1, vH2 = run(scenario)
    where = f"{SCENARIOS_FILE}:{scenario['line']}: scenario {scenario['name']}"
    found = []
    if case != scenario["case"]:
        found.append(f"{where}: case {case}, the scenario has {scenario['case']}")
    if code != int(scenario["code"]):
        found.append(f"{where}: code {code}, the scenario has {scenario['code']}")
    for name, value in (("vH1", vH1), ("vH2", vH2)):
        if not abs(value - float(scenario[name])) <= TOLERANCE:
            found.append(f"{where}: {name} = {value:.5f} m/s, the scenario has {scenario[name]}")
    return found


def computed_row(scenario):
    case, code, vH1, vH2 = run(scenario)
    return [scenario[name] for name in COLUMNS[:11]] + [
        case, str(code), orx_checks.scenario_field(vH1), orx_checks.scenario_field(vH2)]


def main(arguments):
    return orx_checks.check_scenarios("jet_reference", arguments, SCENARIOS_FILE, COLUMNS,
                                      computed_row, mismatches)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
