"""Second, independent implementation of the SL-40 and SL-50 jet model, and of
their pressure drop and sound power from the table sources in data/.

Written from the model's equations in plain double precision, apart from the
single-precision exponential of SL-50's one-sided ceiling temperature. Used by
check_jet_scenarios.py (the scenarios that SlotJetModelTest.cpp checks the C++
functions against) and check_examples.py (the key numbers of the example
projects' golden texts).
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "support", "python"))
from orx_checks import A_WEIGHTING, f32, table

G = 9.79321

VALID, NOT_VALID, OUTSIDE = 0, 1, 2


def clamp(value, low, high):
    return min(max(value, low), high)


def poly_s(c, s):
    return c[0] + c[1] * s + c[2] * s * s


def poly_qs(p, q, s):
    """p = (q^2 coefficients, q coefficients, constants), each (a0, a1, a2) in s."""
    return poly_s(p[0], s) * q * q + poly_s(p[1], s) * q + poly_s(p[2], s)


def lin(a1, a0):
    return ((0, 0, 0), (a1, 0, 0), (a0, 0, 0))


SL40 = {
    "w": 0.015,
    "ceiling_b": {1: lin(0.01395, -0.1333333), 2: lin(0.00945, 0.0333333),
                  3: lin(0.006975, 0.0958334), 4: lin(0.00645, 0.0583333)},
    "ceiling_k": (-0.4232986, -0.0451389, 0.0034722),
    "alt_b": (0.0135, -0.1166666),
    "alt_ceiling_k": ((-0.00031551055, 0.00015865385, -1.8846675e-5),
                      (0.0768845, -0.0381466, 0.0044976),
                      (-4.1076735, 1.5450554, -0.1722353)),
    "alt_wall_k": ((0, 0, 0), (0, 0, 0), (-1.0170008, 0.3709996, -0.0516918)),
    "wall": {
        1: (lin(0.01395, -0.13333),
            ((2.374818e-05, -2.249235e-05, 4.2727501e-06), (-0.0099176, 0.0055018, -0.0009246875),
             (0.4001303, -0.2665689, 0.0478785)),
            ((-4.0177007e-06, 3.408075e-06, -6.2662502e-07),
             (0.0013307, -0.00085803744, 0.00014381249), (-0.0785813, 0.0478583, -0.0080139))),
        2: (lin(0.00945, 0.0333333),
            ((1.1715016e-08, 4.3785309e-06, -1.1294972e-06),
             (-0.0034063, -0.00074364583, 0.00028163194), (-0.0528449, 0.1896995, -0.0405983)),
            ((4.5313446e-08, -4.1424753e-07, 1.0433251e-07),
             (0.00025045087, 5.01375e-05, -2.04625e-05), (-0.0044247, -0.0146433, 0.0032144))),
        3: (lin(0.006975, 0.0958334),
            ((2.5680625e-06, -5.594805e-07, 9.73575e-08),
             (-0.0031511, 0.00073275, -0.00013847222), (-0.0383796, 0.0657165, -0.0028912)),
            ((-2.8603125e-07, 1.18125e-07, -2.8125e-08), (0.00028490625, -0.000121875, 2.8125e-05),
             (-0.0244766, 0.0107813, -0.0032118))),
        4: (lin(0.00645, 0.0583333),
            ((6.4963209e-07, -1.9433045e-06, 5.1276814e-07),
             (-0.0021561, 0.0016706, -0.00038935789), (-0.1505251, -0.0291445, 0.0205482)),
            ((-1.1812503e-07, 2.4750001e-07, -6.2500002e-08),
             (0.00022125002, -0.00023000001, 5.2777779e-05), (-0.0122395, 0.0140971, -0.0034336))),
    },
    "wall_f": 0.2,
    "m_dTH1_one": {n: (2.8333333 - 0.1 * (n - 1), -0.1666667, 0) for n in (1, 2, 3, 4)},
    "m_dTH1_alt": {n: (3.1361972 - 0.1 * (n - 1), -0.2265674, 0) for n in (1, 2, 3, 4)},
    "m_dTL_one": {1: (3.3344708, -0.8692158, 0.0930107), 2: (2.7479413, -0.6007237, 0.0706524),
                  3: (2.7720914, -0.5280103, 0.0191983), 4: (2.578753, -0.6728501, 0.0861526)},
    "m_dTL_alt": {n: (3.7122013 - 0.2 * (n - 1), -1.1299559, 0.1509289) for n in (1, 2, 3, 4)},
    "heat_b": {1: (0.01395, -0.1333333), 2: (0.00945, 0.0333333),
               3: (0.006975, 0.0958334), 4: (0.00645, 0.0583333)},
    "heat_k": -0.543934,
    "heat_f": 0.25,
}


def sl40_heat_c(n, q):
    return {1: 12.0101512 * math.exp(-0.020667 * q) - 6.1301377,
            2: 16.7817156 * math.exp(-0.0150968 * q) - 4.2777151,
            3: 10.9489485 * math.exp(-0.0086979 * q) - 3.350174,
            4: 101.9462151 * math.exp(-0.0160183 * q) - 3.4664804}[n]


def sl50_heat_c(n, q):
    a, b, c = {1: (-0.00012468051, 0.0066964, -1.5161725),
               2: (5.7970775e-05, -0.044249, 4.281834),
               3: (2.3671193e-05, -0.0260779, 3.8783335),
               4: (1.2542592e-05, -0.0178585, 3.5893993)}[n]
    return a * q * q + b * q + c


SL40["heat_c"] = sl40_heat_c

SL50 = {
    "w": 0.0265,
    "ceiling_b": {
        1: ((4.5639064e-05, -2.7426041e-05, 2.6627226e-06), (-0.0033228, 0.0058268, -0.00057690972),
            (0.4202778, -0.2944444, 0.0277778)),
        2: ((-1.1598652e-05, 5.2755182e-06, -5.8247047e-07), (0.0147468, -0.0049924, 0.00056486111),
            (-1.4734722, 0.7555556, -0.0972222)),
        3: ((9.5088755e-06, -7.0414199e-06, 1.1834319e-06), (-0.0027979, 0.0053845, -0.00096152778),
            (0.9474306, -0.9347222, 0.1597222)),
        4: ((-5.3811671e-06, 3.7781957e-06, -5.3224682e-07), (0.0108165, -0.0046137, 0.00054545139),
            (-0.9722173, 0.5917431, -0.0749503)),
    },
    "ceiling_k": (-0.374401, -0.0901042, 0.0078125),
    "alt_b": (0.0107308, -0.1333333),
    "alt_ceiling_k": ((0, 0, 0), (0, 0, 0), (-1.5960711, 0.4040081, -0.0395401)),
    "alt_wall_k": ((3.8652951e-06, -3.687697e-06, 5.872234e-07),
                   (-0.0017886, 0.0016393, -0.0002449803),
                   (-0.8570895, 0.2550251, -0.0377439)),
    "wall": {
        1: (lin(0.0104815, 4.4408921e-16),
            ((4.4016196e-07, -8.0884179e-07, 5.9198968e-07),
             (-0.0023298, -1.6520833e-05, -4.5520833e-05), (-0.1598808, 0.1198946, -0.0123757)),
            ((-4.2462395e-07, 3.6204365e-07, -1.1473003e-07),
             (0.00025199027, -8.4584127e-05, 2.2199517e-05), (-0.0091017, 0.0025806, -0.0015073))),
        2: (lin(0.0078629, -0.00033328092),
            ((-3.2097444e-06, 4.3435651e-06, -9.8187871e-07),
             (-0.00026065937, -0.002244, 0.00056725694), (-0.4043438, 0.4447917, -0.0913194)),
            ((4.7030321e-07, -5.8912721e-07, 1.3313609e-07),
             (-9.1514408e-05, 0.00027980769, -6.971154e-05), (0.0247813, -0.0397917, 0.0086806))),
        3: (lin(0.0057692, 0.1333334),
            ((7.4226772e-07, 6.4684161e-07, -1.8867601e-07),
             (-0.0023923, -9.0166667e-05, 9.0694444e-05), (0.035275, 0.10792, -0.0214851)),
            ((-1.078206e-07, -1.862795e-08, 9.1678972e-09),
             (0.00024916906, -5.8693265e-05, 5.4618576e-06), (-0.0349145, 0.0105983, -0.002005))),
        4: (lin(0.0050347, -0.1964657),
            ((-1.8823729e-06, 1.8223298e-06, -4.6806044e-07),
             (0.00036009998, -0.0014666, 0.00041576151), (-0.3526196, 0.3736919, -0.088685)),
            ((2.253485e-07, -2.4985331e-07, 6.2936295e-08),
             (-0.00010914218, 0.00020896741, -5.6347672e-05), (0.0214107, -0.0407665, 0.0103313))),
    },
    "wall_f": 0.15,
    "m_dTH1_one": {1: (4.3279514, -0.8993056, 0.0868056), 2: (3.9715278, -0.7777778, 0.0694444),
                   3: (2.6189236, -0.2465278, 0.0173611), 4: (1.8644097, 0.0798611, -0.0173611)},
    "m_dTH1_alt": {1: (4.3786524, -0.788353, 0.0651501), 2: (3.526648, -0.504881, 0.0397965),
                   3: (2.6221875, -0.1895833, 0.0104167), 4: (2.0579514, -0.0576389, 0.0034722)},
    "m_dTL_one": {1: (3.3358949, -0.769028, 0.0720852), 2: (3.2406466, -0.9110921, 0.1087809),
                  3: (2.5419492, -0.5389732, 0.0486591), 4: (3.1859126, -1.1295438, 0.1742078)},
    "m_dTL_alt": {1: (3.7840002, -1.071609, 0.1336524), 2: (3.4378998, -0.9453618, 0.119431),
                  3: (3.0628125, -0.79375, 0.1006944), 4: (2.6975, -0.65, 0.0833333)},
    "heat_b": {1: (0.0107308, -0.1333333), 2: (0.0078629, -0.00033328092),
               3: (0.0057692, 0.1333334), 4: (0.0051063, -0.1684005)},
    "heat_k": -0.5648969,
    "heat_f": 0.2,
    "heat_c": sl50_heat_c,
}

MODELS = {"SL-40": SL40, "SL-50": SL50}


class Design:
    """One design: model, slots n, jet side (0 or 1), Vol, to, tz (K), dl."""

    def __init__(self, model, n, side, Vol, to, tz, dl):
        self.name = model
        self.c = MODELS[model]
        self.n, self.side, self.Vol, self.to, self.tz, self.dl = n, side, Vol, to, tz, dl
        self.q = Vol * 3600 * 0.001
        self.To = to + 273
        self.dt0 = to - (tz - 273)

    # Temperatures.
    def decay(self, m, x):
        if self.dt0 <= 0:
            return NOT_VALID, 0.0
        d = m * x - 10
        return VALID, (0.0 if d >= 0 else 0.1 * self.dt0 * d)

    def dTH1_OneSided(self, x, s, n=None):
        n = n or self.n
        m = poly_s(self.c["m_dTH1_one"][n], clamp(s, 2.9, 5.3))
        if self.name == "SL-50":
            if self.dt0 <= 0:
                return NOT_VALID, 0.0
            e = f32(math.exp(f32(-0.5 * f32(m) * f32(x))))
            return VALID, 0.1 * self.dt0 * (-10 * e)
        return self.decay(m, x)

    def dTH1_TwoSided(self, x, s):
        m = poly_s(self.c["m_dTH1_one"][1 if self.n <= 2 else 2], clamp(s, 2.9, 5.3))
        return self.decay(m, x)

    def dTH1_AlternateSided(self, x, s):
        return self.decay(poly_s(self.c["m_dTH1_alt"][self.n], clamp(s, 2.9, 5.3)), x)

    def dTL_row(self, table, row, x, s):
        return self.decay(poly_s(self.c[table][row], clamp(s, 0.9, 3.3)), x)

    def dTL_OneSided(self, x, s):
        return self.dTL_row("m_dTL_one", self.n, x, s)

    def dTL_TwoSided(self, x, s):
        return self.dTL_row("m_dTL_one", 1 if self.n <= 2 else 2, x, s)

    def dTL_AlternateSided(self, x, s):
        return self.dTL_row("m_dTL_alt", self.n, x, s)

    def asym(self, left):
        one_slot = (left and self.side == 0) or (not left and self.side == 1)
        if self.n == 3:
            return (1, self.q / 3) if one_slot else (2, (1 / 3) * 0.001 * 2 * self.Vol * 3600)
        return (1, self.q * 0.25) if one_slot else (3, 0.001 * 3 * self.Vol * 3600 * 0.25)

    def dTL_Asymmetrical_Left(self, x, s):
        return self.dTL_row("m_dTL_one", self.asym(True)[0], x, s)

    def dTL_Asymmetrical_Right(self, x, s):
        return self.dTL_row("m_dTL_one", self.asym(False)[0], x, s)

    # Velocities.
    def term(self, b, temperature, f, a, p, vref):
        status, dtL = temperature
        if status != VALID:
            return VALID, 0.0
        if p <= 0:
            return NOT_VALID, 0.0
        dT = self.tz - self.To
        w = self.c["w"]
        A = abs((dT * G * w / self.To) / b / b * (dtL * f / dT)) / a
        radicand = A * (2.83 * math.sqrt(p * a / w) - 1)
        if radicand < 0:
            return OUTSIDE, 0.0
        return VALID, math.sqrt(radicand) * vref

    @staticmethod
    def plus(v, term, status=VALID):
        return (term[0], 0.0) if term[0] != VALID else (status, v + term[1])

    def vH1(self, x, s, q, row):
        sc = clamp(s, 2.9, 5.3)
        b = poly_qs(self.c["ceiling_b"][row], q, sc)
        k = poly_s(self.c["ceiling_k"], sc)
        temperature = self.dTH1_OneSided(0.5 * s, s)
        if self.name == "SL-40":
            term = self.term(b, temperature, 0.5, 0.5, x - 0.5 * s, b * math.exp(k * 0.5 * s))
        else:
            term = self.term(b, temperature, 0.5, 0.5, x, b)
        return self.plus(b * math.exp(k * x), term)

    def vH1_OneSided(self, x, s):
        return self.vH1(x, s, self.q, self.n)

    def vH1_TwoSided(self, x, s):
        return self.vH1(x, s, self.Vol * 3600 * 0.001 * 0.5, 1 if self.n <= 2 else 2)

    def vH1_AlternateSided(self, x, s):
        sc = clamp(s, 2.9, 5.3)
        a1, a0 = self.c["alt_b"]
        b = (a1 * self.q + a0) / math.sqrt(self.n)
        k = poly_qs(self.c["alt_ceiling_k"], self.q, sc)
        temperature = (self.dTH1_AlternateSided(0.5 * s, s) if self.name == "SL-50"
                       else self.dTH1_OneSided(0.5 * s, s))
        term = self.term(b, temperature, 0.5, 0.5, x - 0.5 * s, b * math.exp(k * 0.5 * s))
        return self.plus(b * math.exp(k * x), term)

    def vL(self, x, s, q, row):
        sc = clamp(s, 0.9, 3.3)
        bp, c1, c2 = self.c["wall"][row]
        b = poly_qs(bp, q, sc)
        v = poly_qs(c2, q, sc) * x * x + poly_qs(c1, q, sc) * x + b
        term = self.term(b, self.dTL_OneSided(s, s), self.c["wall_f"], 0.25, x - s, b)
        return self.plus(v, term, NOT_VALID if x > 10 else VALID)

    def vL_OneSided(self, x, s):
        return self.vL(x, s, self.q, self.n)

    def vL_TwoSided(self, x, s):
        return self.vL(x, s, self.Vol * 3600 * 0.001 * 0.5, 1 if self.n <= 2 else 2)

    def vL_Asymmetrical_Left(self, x, s):
        row, q = self.asym(True)
        return self.vL(x, s, q, row)

    def vL_Asymmetrical_Right(self, x, s):
        row, q = self.asym(False)
        return self.vL(x, s, q, row)

    def vL_AlternateSided(self, x, s):
        sc = clamp(s, 0.9, 3.3)
        a1, a0 = self.c["alt_b"]
        b = (a1 * self.q + a0) / math.sqrt(self.n)
        k = poly_qs(self.c["alt_wall_k"], self.q, sc)
        term = self.term(b, self.dTL_AlternateSided(s, s), self.c["wall_f"], 0.25, x - s, b)
        return self.plus(b * math.exp(k * x), term)

    def Heating_vH1_Vertical(self, x):
        if x <= 0:
            return NOT_VALID, 0.0
        a1, a0 = self.c["heat_b"][self.n]
        b = a1 * self.q + a0
        e = math.exp(b)
        w = self.c["w"]
        A = abs(((self.tz - self.To) * G * w / self.To) / e / e * self.c["heat_f"]) / 0.2
        radicand = A * (2.83 * math.sqrt(x * 0.2 / w) - 1)
        if radicand < 0:
            return OUTSIDE, 0.0
        return VALID, b * math.exp(self.c["heat_k"] * x) - math.sqrt(radicand) * e

    def Heating_dT_Vertical(self, x):
        E = 10 * math.exp(self.c["heat_c"](self.n, self.q) * x)
        return VALID, (0.0 if E <= 0 else 0.1 * ((self.tz - 273) - self.to) * E)


# Pressure drop and sound power from the table sources.

def at_length(values, ls):
    i = 0 if ls < 1.0 else (1 if ls < 1.5 else 2)
    return values[i] + (values[i + 1] - values[i]) * (ls - (0.5 + 0.5 * i)) * 2


def blend(reg, open_value, closed_value):
    return open_value + 0.01 * (100 - reg) * (closed_value - open_value)


def pressure_drop(model, n, heating, ls, Vol, reg):
    Q = ls * Vol * 3600 * 0.001
    if model == "SL-40" and not heating:
        r = table("SLdpt", "SL40_dpt_cooling")[n - 1]
        f = blend(reg, at_length(r[8:12], ls), at_length(r[12:16], ls))
        return Q ** at_length(r[4:8], ls) * at_length(r[0:4], ls) * f
    if model == "SL-40":
        r = table("SLdpt", "SL40_dpt_heating")[n - 1]
        f = blend(reg, at_length(r[0:4], ls), at_length(r[4:8], ls))
        return ((Q * 0.6 / ls) / n) ** 2 * (f * 0.00475)
    r = table("SLdpt", "SL50_dpt")[(4 if heating else 0) + n - 1]
    a, b = blend(reg, r[0], r[1]), blend(reg, r[2], r[3])
    f = blend(reg, at_length(r[4:8], ls), at_length(r[8:12], ls))
    return (a * ls * 1000 + b) * f * Q * Q


SHARES = [7.68414004034303e-09, 0.00134702982259991, 0.0113839688122068, 0.0908850356459707,
          0.192179984319362, 0.456270639922389, 0.21423047225139, 0.0335531992457937]


def sound_power(model, n, heating, ls, Vol, reg, inc):
    """Band levels (increment added once) and LwA of the bands."""
    Q = ls * Vol * 3600 * 0.001
    row = (4 if heating else 0) + n - 1
    if model == "SL-40":
        r = table("SLlp", "SL40_lw")[row]
        i = max(k for k, threshold in enumerate([0.19999, 1.0, 1.5, 2.0]) if ls >= threshold)
        A, c = r[2 * i], r[2 * i + 1]
        corr = blend(reg, at_length(r[8:12], ls), at_length(r[12:16], ls))
    else:
        r = table("SLlp", "SL50_lw")[row]
        A, c = blend(reg, r[0], r[1]), blend(reg, r[2], r[3])
        corr = blend(reg, at_length(r[4:8], ls), at_length(r[8:12], ls))
    lwa = 10 * math.log10(10 * ls * 10 ** (0.1 * A * (1 - math.exp(0.1 * c * Q / ls)))) + corr
    bands = [max(0.0, 10 * math.log10(10 ** (0.1 * lwa) * s) - a + inc)
             for s, a in zip(SHARES, A_WEIGHTING)]
    total = 10 * math.log10(sum(10 ** (0.1 * max(0.0, level + a))
                                for level, a in zip(bands, A_WEIGHTING)))
    return bands, total
