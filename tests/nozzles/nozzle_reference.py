#!/usr/bin/env python3
"""Second, independent implementation of the nozzle jet model.

Written from the model's equations, not from the C++ code, in plain double
precision with the single-precision rounding of the stored jet values (x, y,
s, v, theta, u0, Ar, ...) done by f32(). It is imported by the checks in this
folder: check_jet_scenarios.py (the scenarios that NozzleJetModelTest.cpp
reads too) and check_examples.py (the key numbers of the example projects).

The wall and duct nozzles throw a round jet: the curved trajectory of the
Archimedes number, the centreline velocity u0 d0 / (m s), from the nozzle at
the supply wall or from the outlet on the duct surface at
(X1 + D/2 cos beta, H + D/2 sin beta) at the angle beta + alpha. The ceiling
nozzles blow down; buoyancy adds w(s) to a cooled jet and takes B(s) from a
warm one.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "support", "python"))
from orx_checks import PI, down_wall, f32, fall, wall_jet

MAX_STEPS = 200000


class RoundJet:
    def __init__(self, L, Hs, hoz, H, d0, A0, m, Vol, angle, to, tz, vp, outlet_x=0.0):
        self.L, self.Hs, self.hoz, self.H = L, Hs, hoz, H
        self.d0, self.A0, self.m, self.angle, self.vp = d0, A0, m, angle, vp
        self.outlet_x = outlet_x
        self.u0 = f32(0.001 * Vol / A0)
        self.To = f32(to + 273)
        self.dT = f32(tz - self.To)
        self.Ar = f32(math.sqrt(A0) * 9.79321 * self.dT / self.To / self.u0 / self.u0)
        self.a = f32(angle * 3.141593 / 180)
        self.x0 = f32(0.05 * math.ceil(d0 / m * 6.6666667))

    def steps(self, K=1.0, Ar=None, threshold=0.1, strict=False, dx=0.01):
        """Yields (X, z, x, y, xp, yp, s, v, theta), X and z in the room."""
        Ar = self.Ar if Ar is None else Ar
        x, xp, yp, s, v = self.x0, 0.0, 0.0, 0.0, self.u0
        for _ in range(MAX_STEPS):
            if not ((v > threshold) if strict else (v >= threshold)):
                return
            y = f32(x * math.tan(self.a) + K * 0.04056 * Ar * math.sqrt(self.A0)
                    * (x / math.sqrt(self.A0) / math.cos(self.a)) ** 3)
            s = f32(s + math.hypot(x - xp, y - yp))
            v = f32(self.u0 * (self.d0 / self.m) / s)
            theta = f32(math.atan2(y - yp, x - xp))
            yield self.outlet_x + x, self.H + y, x, y, xp, yp, s, v, theta
            xp, yp = x, y
            x = f32(x + dx)

    def r(self, s, v, vb):
        return f32(self.m * s * math.sqrt(0.5 * math.log(v / vb))) if v > vb else 0.0

    def G(self, d, s):
        return math.exp(-2 * (d / self.m / s) ** 2) * self.u0 * (self.d0 / self.m) / s


def round_jet(n):
    """The jet of a wall or duct nozzle from a scenario dict."""
    duct = n["supply"] in (3, 4)
    beta = n.get("beta", 0.0)
    H, x_out, angle = n["H"], 0.0, n["alpha"]
    if duct:
        b = beta * 3.141593 / 180
        x_out = n["X1"] + 0.5 * n["D"] * math.cos(b)
        H = n["H"] + 0.5 * n["D"] * math.sin(b)
        angle = beta + n["alpha"]
    return RoundJet(n["L"], n["Hs"], n["hoz"], H, n["d0"], n["A0"], n["m"], n["Vol"], angle,
                    n["to"], n["tz"], n["vp"], outlet_x=x_out)


def meeting_plane(n):
    return n["X1"] + 0.5 * n["gap"] if n["supply"] in (3, 4) else 0.5 * n["L"]


def coanda(ratio, beyond, Ar):
    """The Coanda factor; the exponent is lowered from 0.15 by 0.01 while the
    boundary lies beyond the surface, down to -1 where the ratio is below 1
    and to 0 otherwise, and a repetition that would give the same factor
    ends the search."""
    K_of = (lambda c: 1.0) if ratio is None else (lambda c: f32(ratio ** c))
    most = 115 if ratio is not None and ratio < 1 else 15
    c = f32(0.15)
    K = K_of(c)
    for _ in range(most):
        if not beyond(K, Ar):
            break
        next_c = f32(c - 0.01)
        next_K = K_of(next_c)
        if next_K == K or Ar == 0:
            break
        c, K = next_c, next_K
    return K


def first_surface(j):
    for X, z, *_ in j.steps():
        ceiling, floor, wall = z > j.Hs and X < j.L, z < 0 and X < j.L, 0 < z < j.Hs and X > j.L
        if ceiling or floor or wall:
            return ceiling, floor, wall
    return False, False, False


def cooling_one(j):
    Hs, L, hoz = j.Hs, j.L, j.hoz
    if (Hs - j.H) - j.d0 * 0.5 < j.d0:
        T = L - j.outlet_x
        vl = 1.35 * j.u0 * (j.d0 / j.m) / T
        wl = 3.0 * j.d0 * 0.25 / j.m / T
        vH1 = vH2 = 0.0
        if vl > 0.1:
            b = f32(0.5 * j.m * T * math.sqrt(0.5 * math.log(10 * vl)))
            w = lambda d: wall_jet(b, 0.0, vl, math.cos(PI * 0.5), d) + 0.25 * vl * math.sqrt(
                (abs(j.Ar * wl) / j.m) * (2.83 * math.sqrt(d * j.m / math.sqrt(j.A0)) - 1))
            vH1, vH2 = w(Hs - hoz), w(Hs)
        return "lowMounting", 0, vH1, vH2
    ceiling, floor, wall = first_surface(j)
    contact = False
    for X, z, x, y, xp, yp, s, v, th in j.steps():
        if v >= 0.2:
            r = j.r(s, v, 0.2)
            if z + r * math.cos(th) > Hs and X - r * math.sin(th) < L:
                contact = True

    def wall_ref(K, strict):
        b = zw = thw = vw = 0.0
        for X, z, x, y, xp, yp, s, v, th in j.steps(K, strict=strict):
            if v >= 0.1 and X < L:
                b, zw, thw, vw = 0.5 * j.r(s, v, 0.1), z, th, v
        return b, zw, thw, vw

    def last_at_or_above(height, K, strict):
        out = 0.0
        for X, z, *rest in j.steps(K, strict=strict):
            if z >= height:
                out = rest[5]
        return out

    if wall and contact:
        apex = None
        for X, z, x, y, xp, yp, s, v, th in j.steps(threshold=0.2):
            if v >= 0.2 and j.angle > 0 and th <= 0:
                apex = (j.r(s, v, 0.2), y)
                break
        ratio = None
        if j.angle > 0 and apex and Hs - j.H - apex[1] > 0 and apex[0] > 0:
            ratio = (Hs - j.H - apex[1]) / apex[0]

        def lower_above(K, Ar):
            yl = 0.0
            for X, z, x, y, xp, yp, s, v, th in j.steps(K, threshold=0.2):
                if v >= 0.2:
                    yl = y - math.cos(th) * j.r(s, v, 0.2)
            return j.H + yl > Hs
        K = coanda(ratio, lower_above, j.Ar)
        b, zw, thw, vw = wall_ref(K, True)
        c = math.cos(PI * 0.5 - abs(thw))
        vH1 = last_at_or_above(hoz, K, True) if zw <= hoz \
            else min(vw, wall_jet(b, thw, vw, c, zw - hoz))
        vH2 = last_at_or_above(0, K, True) if zw <= 0 else min(vw, wall_jet(b, thw, vw, c, zw))
        return "downWallAfterCeiling", 0, vH1, vH2
    if wall:
        b, zw, thw, vw = wall_ref(1.0, False)
        c = math.cos(PI * 0.5 - abs(thw))
        vH1 = last_at_or_above(hoz, 1.0, False) if zw <= hoz \
            else min(vw, wall_jet(b, thw, vw, c, zw - hoz))
        vH2 = min(vw, wall_jet(b, thw, vw, c, zw)) if zw > 0 else 0.0
        return "downWall", 0, vH1, vH2
    if floor:
        vH1, vH2 = falling(j)
        return "toFloor", 0, vH1, vH2
    if ceiling:
        return "reachesCeiling", 1, 0.0, 0.0
    return "none", 0, 0.0, 0.0


def falling(j):
    vH1 = vH2 = 0.0
    for X, z, x, y, xp, yp, s, v, th in j.steps(strict=True):
        if z > j.hoz:
            vH1 = v
        if z > 0:
            vH2 = v
    return vH1, vH2


def after_collision(j, meeting):
    zm = vm = 0.0
    for X, z, x, y, xp, yp, s, v, th in j.steps():
        if v >= 0.1 and X <= meeting:
            zm, vm = z, v
    vH1 = vH2 = 0.0
    if zm <= j.hoz:
        for X, z, x, y, xp, yp, s, v, th in j.steps():
            if z >= j.hoz:
                vH1 = v
    else:
        vH1 = fall(vm, zm - j.hoz)
    if zm > 0:
        vH2 = fall(vm, zm)
    return vH1, vH2


def cooling_opposite(j, meeting):
    meet = ceiling = False
    for X, z, *_ in j.steps():
        meet = meet or (X > meeting and z >= 0)
        ceiling = ceiling or (X < meeting and z >= j.Hs)
    if meet and ceiling:
        return "opposedReachCeiling", 1, 0.0, 0.0
    if meet:
        return ("opposedMeet", 0) + after_collision(j, meeting)
    return ("opposedFall", 0) + falling(j)


def dip(j, K=1.0, within_space=False):
    g1, deepest = 0.0, (0.0, 0.0, 0.0)
    for X, z, x, y, xp, yp, s, v, th in j.steps(K, strict=True):
        if abs(y) - abs(yp) < 0:
            break
        if z > j.hoz and (not within_space or X < j.L):
            g1 = v
        if abs(y) - abs(yp) > 0:
            deepest = (x, y, s)
    return g1, deepest


def heating_one(j):
    Hs, L, hoz, H = j.Hs, j.L, j.hoz, j.H
    ceiling, floor, wall = first_surface(j)
    lower_floor = False
    for X, z, x, y, xp, yp, s, v, th in j.steps():
        if v >= 0.2:
            r = j.r(s, v, 0.2)
            lower_floor |= z - r * math.cos(th) < 0 and X + r * math.sin(th) < L
    if floor:
        return "heatingReachesFloor", 1, 0.0, 0.0
    if wall and lower_floor:
        apex = None
        for X, z, x, y, xp, yp, s, v, th in j.steps(threshold=0.2):
            if v >= 0.2 and j.angle < 0 and th >= 0:
                apex = (j.r(s, v, 0.2), y)
                break
        ratio = None
        if j.angle < 0 and apex and H + apex[1] > 0 and apex[0] > 0:
            ratio = (H + apex[1]) / apex[0]

        def upper_below(K, Ar):
            yu = 0.0
            for X, z, x, y, xp, yp, s, v, th in j.steps(K, threshold=0.2):
                if v >= 0.2:
                    yu = y + math.cos(th) * j.r(s, v, 0.2)
            return H + yu < 0
        K = coanda(ratio, upper_below, j.Ar)
        vH1 = vH2 = 0.0
        for X, z, x, y, xp, yp, s, v, th in j.steps(K, strict=True, dx=0.05):
            if not X < L:
                break
            if z > hoz:
                vH1 = v
            if z > 0:
                vH2 = v
        return "heatingAlongFloor", 0, vH1, vH2
    if wall:
        b = zw = thw = vw = 0.0
        for X, z, x, y, xp, yp, s, v, th in j.steps():
            if v >= 0.1 and X < L:
                b, zw, thw, vw = 0.5 * j.r(s, v, 0.1), z, th, v
        vH1, vH2 = down_wall(b, thw, vw, zw, hoz)
        g, (xm, ym, sm) = dip(j)
        if H + ym > hoz:
            g = j.G(abs(H + ym - hoz), sm)
        return "heatingDownWall", 0, max(vH1, g), max(vH2, j.G(abs(H + ym), sm))
    if ceiling:
        g, (xm, ym, sm) = dip(j)
        vH1 = j.G(abs(H + ym - hoz), sm) if H + ym > hoz else g
        return "heatingUnderCeiling", 0, vH1, j.G(abs(H + ym), sm)
    return "none", 0, 0.0, 0.0


def heating_opposite(j, meeting):
    floor = ceiling = False
    for X, z, *_ in j.steps():
        if X < meeting:
            floor |= z < 0
            ceiling |= z >= j.Hs
    if floor or ceiling:
        return "opposedHeatingBlocked", 1, 0.0, 0.0
    return ("opposedHeatingMeet", 0) + after_collision(j, meeting)


class CeilingJet:
    """The jet of a ceiling nozzle at `angle` degrees from the vertical, y
    measured up from the ceiling. weight +1: w(s) speeds a cooled jet up;
    -3: 3 B(s) slows a warm one down. The buoyancy term starts at 0 on every
    walk along the jet and keeps its last value where the logarithm is -1 or
    less."""

    def __init__(self, n, angle, K, weight):
        self.n, self.K, self.weight = n, K, weight
        self.u0 = f32(0.001 * n["Vol"] / n["A0"])
        To = f32(n["to"] + 273)
        self.dT = f32(n["tz"] - To)
        self.Ar = f32(math.sqrt(n["A0"]) * 9.79321 * self.dT / To / self.u0 / self.u0)
        self.a = f32((angle + 270) * 3.141593 / 180)

    def buoyancy(self, s, last):
        n = self.n
        log = math.log(2 * s * n["m"] / n["d0"])
        if log > -1:
            ar = self.Ar if self.weight < 0 else abs(self.Ar)
            return abs(self.weight) * math.sqrt((ar / n["m"]) * (log + 1))
        return last

    def velocity(self, s, last_b):
        b = self.buoyancy(s, last_b)
        sign = -1 if self.weight < 0 else 1
        return f32(self.u0 * self.n["d0"] / self.n["m"] / s + sign * b), b

    def walk(self, start, threshold, strict):
        """Yields (x, y, s, v, theta) from x = start in steps of +-0.01."""
        step = -0.01 if start < 0 else 0.01
        x, xp, yp, s, v, b = f32(start), 0.0, 0.0, 0.0, self.u0, 0.0
        A = self.n["A0"]
        for _ in range(MAX_STEPS):
            if not ((v > threshold) if strict else (v >= threshold)):
                return
            y = f32(math.tan(self.a) * x + (x / math.sqrt(A) / math.cos(self.a)) ** 3
                    * math.sqrt(A) * self.K * 0.04056 * self.Ar)
            s = f32(s + math.hypot(x - xp, y - yp))
            v, b = self.velocity(s, b)
            yield x, y, s, v, f32(math.atan2(y - yp, x - xp))
            xp, yp = x, y
            x = f32(x + step)

    def straight_down(self):
        v, b = self.u0, 0.0
        for k in range(MAX_STEPS):
            if not v > 0.1:
                return
            s = f32(0.5 + 0.1 * k)
            v, b = self.velocity(s, b)
            yield 0.0, -s, s, v, f32(-0.5 * PI)

    def edge(self, d, s):
        centre = self.u0 * self.n["d0"] / self.n["m"] / s - self.buoyancy(s, 0.0)
        return math.exp(-2 * (d / (self.n["m"] * s)) ** 2) * centre if centre > 0 else 0.0


def side(angle, distance):
    return distance if angle > 0 else -distance


def ceiling_cooling(n):
    jet = CeilingJet(n, n["alpha"], 1.0, 1.0)
    points = jet.straight_down() if n["alpha"] == 0 else jet.walk(side(n["alpha"], 0.01), 0.1, True)
    vH1 = vH2 = 0.0
    for x, y, s, v, th in points:
        if n["Hs"] + y <= 0:
            break
        if n["Hs"] + y > n["hoz"]:
            vH1 = v
        vH2 = v
    return vH1, vH2


def impingement_free(n):
    jet = CeilingJet(n, n["alpha"], 1.0, 1.0)
    points = jet.straight_down() if n["alpha"] == 0 else jet.walk(side(n["alpha"], 0.01), 0.1, True)
    rp, thp = 0.0, f32(-0.5 * PI)
    centre = right = left = False
    for x, y, s, v, th in points:
        if not s < 40:
            break
        if v > n["vp"]:
            rp, thp = n["m"] * s * math.sqrt(0.5 * math.log(v / n["vp"])), th
        up, across = rp * math.cos(thp), rp * math.sin(thp)
        centre |= n["Hs"] + y < 0
        right |= n["Hs"] + y + up < 0 and n["X1"] + x - across < n["L"]
        left |= n["Hs"] + y - up < 0 and n["X1"] + x + across > 0
    return centre and right and left


def floor_limit(alpha):
    a = abs(alpha)
    for bound, limit in ((1, -0.1), (10, -0.2), (20, -0.45), (30, -0.59)):
        if a <= bound:
            return limit
    return 0.0


def heating_walk(n, angle):
    jet = CeilingJet(n, angle, 1.5 * math.cos(abs(n["alpha"]) * 3.141593 / 180) + 1.0, -3.0)
    floor, deepest = False, None
    for x, y, s, v, th in jet.walk(side(angle, 0.1), n["vp"], False):
        floor |= n["Hs"] + y < floor_limit(n["alpha"])
        if deepest is None or y < deepest[0]:
            deepest = (y, s)
    return jet, floor, deepest


def ceiling_heating(n):
    angle = n["alpha"] if abs(n["alpha"]) >= 5 else 5.0
    jet, floor, deepest = heating_walk(n, angle)
    Hs, hoz = n["Hs"], n["hoz"]

    def down_to(start, level):
        out = 0.0
        for x, y, s, v, th in jet.walk(side(angle, start), 0.1, True):
            if Hs + y <= level:
                break
            out = v
        return out
    if floor:
        vH1 = vH2 = 0.0
        for x, y, s, v, th in jet.walk(side(angle, 0.01), 0.1, True):
            if Hs + y <= 0:
                break
            if Hs + y > hoz:
                vH1 = v
            vH2 = v
        return "ceilingHeatingFloor", vH1, vH2
    ym, sm = deepest
    vH1 = down_to(0.1, hoz) if Hs + ym < hoz else jet.edge(Hs + ym - hoz, sm)
    vH2 = down_to(0.1, 0.0) if Hs + ym < 0 else jet.edge(Hs + ym, sm)
    return "ceilingHeating", vH1, vH2


def ceiling_throw(n):
    """(h1, h1max), or None where the jet reaches the floor."""
    angle = 1.0 if n["alpha"] == 0 else n["alpha"]
    jet, floor, deepest = heating_walk(n, angle)
    if floor or deepest is None:
        return None
    ym, sm = abs(deepest[0]), deepest[1]
    vd = jet.u0 * n["d0"] / n["m"] / sm - jet.buoyancy(sm, 0.0)
    if vd > n["vp"]:
        return (ym + n["m"] * sm * math.sqrt(0.5 * math.log(vd / n["vp"])),
                ym + n["m"] * sm * math.sqrt(0.5 * math.log(10 * vd)))
    return ym, ym


def velocities(n):
    """(case, code, vH1, vH2) of the Results page for a scenario dict."""
    heating = n["tz"] - (n["to"] + 273) > 0
    if n["supply"] == 2:
        if heating:
            case, vH1, vH2 = ceiling_heating(n)
            return case, 0, vH1, vH2
        if not impingement_free(n):
            return "ceilingCooling", 1, 0.0, 0.0
        return ("ceilingCooling", 0) + ceiling_cooling(n)
    j = round_jet(n)
    if n["supply"] in (1, 4):
        operation = heating_opposite if heating else cooling_opposite
        return operation(j, meeting_plane(n))
    return (heating_one if heating else cooling_one)(j)


# The catalogue of outlets: (d0, A0, smallest duct) per size, and the decay
# constant per model.
SIZES = {
    "JN-10": [(0.08, 0.004778), (0.1, 0.007543), (0.125, 0.011882), (0.16, 0.019607),
              (0.22, 0.037325)],
    "JN-20": [(0.04, 0.001257), (0.064, 0.003217), (0.082, 0.005281), (0.108, 0.009161),
              (0.136, 0.014527), (0.174, 0.023779), (0.23, 0.041548)],
}
DECAY = {"JN-10": 0.15, "JN-20": 0.14}


def outlet(model, size):
    d0, A0 = SIZES[model][size]
    return dict(d0=d0, A0=A0, m=DECAY[model])
