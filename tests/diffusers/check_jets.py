#!/usr/bin/env python3
"""Independent check of the formula-based ceiling diffusers.

A second implementation of the regression family (RX-20 CC, RX-30 CC,
RX-70), the wall-jet family (CQ-10, RX-10, RX-30), their pressure drop,
sound power (from the table sources in data/) and the room sound pressure,
written from the model's equations and coefficient tables in plain double
precision, with the single-precision roundings of the stored coefficients,
fields and results done by f32().

It checks two things:

1. jet_scenarios.csv: one scenario per model through every operation; the
   expected values in the file are the ones computed here, and
   DiffuserScenariosTest.cpp checks the C++ operations against the same
   file, so the two implementations cannot drift apart.
2. The key numbers of the example projects' golden texts
   (examples/diffusers-*.diffusers.txt) against this implementation.

    python3 tests/diffusers/check_jets.py           # check
    python3 tests/diffusers/check_jets.py --print   # print the scenario rows

A mismatch names the scenario or example and the value, and makes the
script exit with status 1.
"""

import csv
import math
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def f32s(values):
    return [f32(v) for v in values]


CQ10, RX10, RX20CC, RX30, RX30CC, RX70 = 0, 1, 3, 4, 5, 9
REGRESSION = (RX20CC, RX30CC, RX70)
SIZES = {CQ10: [str(i) for i in range(1, 9)], RX10: [str(i) for i in range(1, 9)],
         RX20CC: ["400", "600"], RX30: ["300", "400", "500", "600", "625"],
         RX30CC: ["300", "400", "500", "600"], RX70: ["160", "200", "250"]}
CODES = {CQ10: "CQ-10", RX10: "RX-10", RX20CC: "RX-20 CC", RX30: "RX-30",
         RX30CC: "RX-30 CC", RX70: "RX-70"}

# --- regression family ------------------------------------------------------
# (a, b, c), (f2, f1, f0), then (alpha, beta) of A, B, C, D, E, F; for the
# RX-20 CC wall velocity A is (kappa1, kappa0) of k = kappa1 s + kappa0 and B,
# C are unused.
RX20CC_VH1 = {
    "400": ((-3.872040592, -0.23021171, 3.554481707), (-1.7666e-5, 0.027259785, -0.513624824),
            [(0.052931268, -2.09095147), (-0.017857881, 0.41924083), (0.01946327, 2.95335921),
             (0.072873465, 1.664865159), (0.026735308, 0.852032381), (0.005325468, 0.37764578)]),
    "600": ((-1.249459344, -0.453592173, 1.551968239), (4.35e-6, 0.00776176, 0.62937936),
            [(-0.052788741, -1.093656104), (0.024193356, 0.853506821),
             (-0.001534289, 2.09302184), (-0.026092164, 0.659557667),
             (-0.015069811, 0.540164268), (-0.001359568, 0.422035822)]),
}
RX20CC_VL = {
    "400": ((0.487126315, 0.690720018, 0.096584191), (-2.4113e-5, 0.046247486, -0.603022524),
            (0.662605822, 1.791671253),
            [(0.012489792, 0.456231351), (0.010327167, 0.34453874), (0.000972072, 0.087456901)]),
    "600": ((1.87637899, 0.330877176, -1.570665058), (5.301e-6, 0.007596966, 0.731736717),
            (0.572245697, 1.174505991),
            [(0.047797309, 0.876400956), (0.059998841, 1.011393344), (0.008135178, 0.205686136)]),
}
RX30CC_VH1 = {
    "300": ((0.09136447, 0.3506219, 0.83219038), (-6.36e-6, 0.01565957, -0.20131258),
            [(-0.000459337, 0.00468085), (-0.007588396, -0.74037204), (0.010306367, 1.32673243),
             (0.035679079, 1.316030382), (-0.000520318, 0.119328171),
             (-0.018255217, -0.116655272)]),
    "400": ((-2.1406553, -0.10231576, 2.782432), (-3.062e-5, 0.02585477, -1.45794607),
            [(0.004760249, 0.298136), (0.001692398, -0.17283794), (-0.002332139, 1.22687919),
             (0.024709053, 1.113692646), (-0.018652433, 0.741669575),
             (0.000137822, 0.488302805)]),
    "500": ((0.71779057, 0.10560487, 0.13476438), (9.86e-6, 0.00368288, 0.83009006),
            [(-0.001399188, 0.01585515), (-0.011554135, -0.53687051), (0.00555959, 1.57439566),
             (0.011628282, 0.686381382), (0.020574868, 0.45685978), (0.019567871, 0.481700319)]),
    "600": ((-2.2388251, -0.32759394, 2.2412279), (-5.12e-6, 0.01365918, -0.3071298),
            [(0.026639139, -1.53200828), (0.007470918, 0.30958187), (-0.019977122, 2.88086688),
             (0.010280579, 1.37093781), (0.016153482, 1.05591187), (0.007499429, 0.41235093)]),
}
RX30CC_VL = {
    "300": ((0.581129946, 0.389532057, 0.172845897), (-5.73e-6, 0.01391384, -0.18738222),
            [(0.064099146, 4.83648976), (0.000835153, -0.06695976), (-0.056843331, -4.14954249),
             (0.013408537, 1.095716688), (-0.029791275, 0.645928186),
             (-0.007113272, 0.296495485)]),
    "400": ((-1.910254599, -0.388429626, 2.339711062), (-2.884e-5, 0.02449479, -1.43393762),
            [(0.005634923, -1.3514543), (0.008115221, 0.58099097), (0.001150244, 2.19884888),
             (0.024965974, 0.994941521), (-0.001713444, 1.262469438),
             (0.002241619, 0.409869904)]),
    "500": ((12.58217761, 0.040596865, -12.05710537), (1.92e-6, 0.00712662, 0.00169004),
            [(-0.031815523, -2.5681627), (-0.011656035, 0.25219706), (0.05319226, 3.19870147),
             (0.023615132, 0.942955863), (-0.000886974, 0.835312744),
             (0.002173738, 0.337917582)]),
    "600": ((13.41332185, 0.090026157, -13.51392052), (-1.65e-6, 0.00821266, -0.0002469),
            [(-0.014599247, -3.85784252), (-0.002435749, 0.46095273), (0.021483739, 3.92513597),
             (0.017976441, 1.013044209), (-0.014822391, 1.082442253),
             (0.001139103, 0.267375801)]),
}
RX70_VH1 = ((0.00013365, 2.00763708, 1.05568903), (-0.81859504, 3.61325207, -0.09208083),
            [(0.000176009, 0.003318988), (0.011512218, -1.205867023), (0.002399307, 1.270874152),
             (0.002617557, -0.111192052), (-0.001946688, -0.370514986),
             (-0.005393898, 1.115681387)])
RX70_VL = ((0.00040154, 1.93884304, 1.02676788), (-0.12703512, 2.22135393, 0.18961934),
           [(-3.2818e-5, 0.0005631), (-0.009064473, -1.732867951), (0.009675474, 0.828571429),
            (0.00012727, -0.025784298), (-0.002406465, -0.696551779),
            (0.005233714, 0.95883286)])
RX70_QMAX = {"160": (0.19222288, 0.086035535, -0.18884756),
             "200": (0.20975716, 0.098990455, -0.21071309),
             "250": (0.090369470, 0.13315812, -0.15994538)}
LD_CC = {(RX20CC, "400"): (-0.2516922, 1.2292063, 0.6507937, 0.80054104, 0.03353647),
         (RX20CC, "600"): (-0.25313327, 1.0864285, 0.69357145, 0.7810713, 0.026042111),
         (RX30CC, "300"): (-0.18656401, 1.0056757, 0.60432434, 0.57833397, 0.11959986),
         (RX30CC, "400"): (-0.22520225, 1.0952, 0.6448, 0.65173119, 0.06246534),
         (RX30CC, "500"): (-0.33552924, 1.1190541, 0.79094595, 0.63458222, 0.06053049),
         (RX30CC, "600"): (-0.2598566, 1.36125, 0.62875003, 0.70561415, 0.03361439)}
LD_RX70 = {"160": (-0.22273003, 0.99755555, 0.67244446, 1.530782, -4.248452, 4.2484574),
           "200": (-0.27725887, 1.44, 0.64, 1.2431859, -4.308569, 4.3064442),
           "250": (-0.25370228, 1.3356521, 0.62434781, 0.84961045, -5.3627014, 5.3590713)}


def linear(pair, dt):
    alpha, beta = f32s(pair)
    return alpha * dt + beta


def regression_velocity(coefficients, dt, z, x, s, k_linear=None):
    (a, b, c), (f2, f1, f0), terms = coefficients[0], coefficients[1], coefficients[-1]
    a, b, c, f2, f1, f0 = f32s((a, b, c, f2, f1, f0))
    F1 = a * math.exp(b * s) + c
    F2 = (f2 * z + f1) * z + f0
    if k_linear is not None:
        k1, k0 = f32s(k_linear)
        k = f32(k1 * s + k0)
        D, E, F = terms
    else:
        A, B, C, D, E, F = terms
        k = f32(linear(A, dt) * math.exp(-linear(B, dt) * s) + linear(C, dt))
    p = f32(linear(D, dt) * math.exp(-linear(E, dt) * s) + linear(F, dt))
    if x <= 0:
        return None
    return f32(F1 * F2 * math.exp(-k * x ** p))


def rx70_phi(d):
    a, b, c = RX70_QMAX[d["size"]]
    qmax = c * math.exp(-0.25 * a * d["regulation"]) + b
    return (d["q"] / 3600) / qmax


def quadratic(c2, c1, c0, w):
    c2, c1, c0 = f32s((c2, c1, c0))
    return (c2 * w + c1) * w + c0


def temperature(k, p, Fd, x, dt):
    return f32(math.exp(-f32(k) * x ** f32(p)) * Fd * 0.1 * dt)


def rx20cc_temperature(d, x, w):
    w = min(max(w, 1.8), 4.2)
    Qs = d["q"] if d["size"] == "400" else f32(0.57333) * d["q"]
    k = (quadratic(-1.0446e-5, 5.9622e-5, -5.2499e-5, w) * Qs
         + quadratic(0.006090918, -0.033287305, 0.023151544, w)) * Qs \
        + quadratic(-0.956587824, 3.995838761, 4.915461896, w)
    Fd = (quadratic(0.004378738, -0.050062679, 0.134099693, w) * Qs
          + quadratic(-3.658145091, 38.706009256, -98.804260341, w)) * Qs \
        + quadratic(808.534625353, -7985.451489852, 19479.355793083, w)
    p = f32(0.00017532) * math.exp(f32(1.473944019) * w) + f32(0.098132177)
    return temperature(k, p, Fd, x, d["dt"])


def rx30cc_temperature(d, x, w):
    scale = {"300": 1.44076, "400": 1.0, "500": 0.82069, "600": 0.61224}[d["size"]]
    Qs = d["q"] * f32(scale)
    c = f32s((-5.92e-5, 0.04875665, 4.90703352, 8.461e-5, 2.135704983, 0.33758137,
              1.336242578, 0.393662773, 0.058324946, 0.041143838, 0.829207307, 0.375656138))
    Fd = ((c[0] * Qs + c[1]) * Qs + c[2]) * (c[3] * math.exp(c[4] * w) + c[5])
    p = c[6] * math.exp(-c[7] * w) - c[8]
    k = c[9] * math.exp(c[10] * w) + c[11]
    return temperature(k, p, Fd, x, d["dt"])


def rx70_temperature(d, x, w, w_fd):
    phi = rx70_phi(d)
    c = f32s((2.163758757, 0.586061458, 0.245407795, -4.798904821, 7.641831039, 14.177079607,
              0.009254733, 0.686205276, 0.281223332, 3.412057734, 0.317583071, 0.094835438))
    Fd = (c[0] * math.exp(-c[1] * w_fd) + c[2]) * ((c[3] * phi + c[4]) * phi + c[5])
    p = c[6] * math.exp(c[7] * w) + c[8]
    k = c[9] * math.exp(-c[10] * w) + c[11]
    return temperature(k, p, Fd, x, d["dt"])


def regression(d):
    """vH1, vL at H1 and H, dtH1, dtL at H1 and H, Ld of a regression model."""
    t, size, dt, q = d["type"], d["size"], d["dt"], d["q"]
    X = d["X1"] if d["X1"] <= d["X2"] else d["X2"]
    xb, xz, xf = 0.5 * d["dl"] + d["H1"], X + d["H1"], X + d["H"]
    if t == RX20CC:
        vh1 = lambda x, s: regression_velocity(RX20CC_VH1[size], dt, q, x, s)
        vl = lambda x, s: regression_velocity(RX20CC_VL[size], dt, q, x, s, RX20CC_VL[size][2])
        dth1 = lambda x, s: rx20cc_temperature(d, x, s)
        dtl = lambda x, s: rx20cc_temperature(d, x, 2 * s)
    elif t == RX30CC:
        vh1 = lambda x, s: regression_velocity(RX30CC_VH1[size], dt, q, x, s)
        vl = lambda x, s: regression_velocity(RX30CC_VL[size], dt, q, x, s)
        dth1 = lambda x, s: rx30cc_temperature(d, x, min(max(s, 1.2), 6.0))
        dtl = lambda x, s: rx30cc_temperature(d, x, min(max(2 * s, 1.2), 9.0))
    else:
        phi = rx70_phi(d)
        vh1 = lambda x, s: regression_velocity(RX70_VH1, dt, phi, x, s)
        vl = lambda x, s: regression_velocity(RX70_VL, dt, phi, x, s)
        dth1 = lambda x, s: rx70_temperature(d, x, min(max(s, 1.2), 6.0), s)
        dtl = lambda x, s: rx70_temperature(d, x, min(max(2 * s, 1.2), 9.0),
                                            min(max(2 * s, 1.2), 9.0))
    if t == RX70:
        kL, AL, BL, kP, AP, CP = f32s(LD_RX70[size])
        Ld = f32((AL * math.exp(-kL * dt) + BL) * (AP * math.exp(-kP * rx70_phi(d)) + CP))
    else:
        kL, AL, BL, pL, cL = f32s(LD_CC[(t, size)])
        Ld = f32(cL * q ** pL * (AL * math.exp(-kL * dt) + BL))
    between = d["nl"] > 1
    return dict(vH1=vh1(xb, d["dl"]) if between else None, vL_zone=vl(xz, X),
                vL_floor=vl(xf, X), t_between=dth1(xb, d["dl"]) if between else None,
                t_zone=dtl(xz, X), t_floor=dtl(xf, X), Ld=Ld if Ld >= 1.5 else None)


# --- wall-jet family ----------------------------------------------------------
# per size: 1/Aeff, Aeff, r0, b0 (vH1), b0 (vL)
WALL_SIZES = {
    CQ10: list(zip([96.153846, 54.054054, 35.842294, 22.727273, 15.923567, 13.736264, 8.5106383,
                    7.8125],
                   [0.0104, 0.0185, 0.0279, 0.044, 0.0628, 0.0728, 0.1175, 0.128],
                   [0.066, 0.094, 0.122, 0.149, 0.177, 0.194, 0.244, 0.257],
                   [0.032, 0.04, 0.044, 0.056, 0.065, 0.074, 0.087, 0.096],
                   [0.032, 0.04, 0.044, 0.056, 0.065, 0.074, 0.087, 0.096])),
    RX10: list(zip([117.64706, 63.694268, 38.910506, 26.246719, 18.656716, 13.69863, 10.471204,
                    8.6956522],
                   [0.0085, 0.0157, 0.0257, 0.0381, 0.0536, 0.073, 0.0955, 0.115],
                   [0.068, 0.096, 0.124, 0.152, 0.18, 0.208, 0.236, 0.264],
                   [0.013, 0.016, 0.02, 0.024, 0.029, 0.034, 0.04, 0.046],
                   [0.013, 0.016, 0.02, 0.024, 0.029, 0.034, 0.04, 0.046])),
    RX30: list(zip([92.592593, 51.813472, 35.714286, 25.0, 25.0],
                   [0.0108, 0.0193, 0.028, 0.04, 0.04],
                   [0.127, 0.168, 0.22, 0.265, 0.265],
                   [0.03, 0.039, 0.041, 0.055, 0.055],
                   [0.024, 0.032, 0.033, 0.054, 0.054])),
}
TQ_SQUARE_ROUND = [(0.98405, 2.0415246, 0.01572), (0.97366, 1.7900295, 0.02564),
                   (0.98395, 1.1169939, 0.01595), (0.97775, 0.98624192, 0.02179),
                   (0.97148, 0.8850419, 0.02732), (0.9636, 0.81964525, 0.03451),
                   (0.97717, 0.61438647, 0.02208), (0.97432, 0.60213396, 0.02475)]
TQ_RX30 = [(0.358, 0.92878969, 0.02252), (0.40318, 0.75377263, 0.02548),
           (0.50491, 0.81629321, 0.0325), (0.55231, 0.76968074, 0.03606),
           (0.55231, 0.76968074, 0.03606)]
BASE = {
    RX10: [(0.2, 0.59097, 2.7690859, 0.05167), (0.3, 0.58838, 1.5302453, 0.02524),
           (0.4, 0.79115, 1.5998464, 0.05067), (0.5, 0.94961, 1.5529638, 0.07176),
           (0.6, 1.11046, 1.4381661, 0.07696), (0.7, 1.19653, 1.2782656, 0.07918),
           (0.8, 1.3524, 1.2335932, 0.08066), (0.9, 1.505, 1.1875497, 0.08066),
           (1.0, 1.6576, 1.1448197, 0.08066), (1.1, 1.8102, 1.1050578, 0.08066),
           (1.2, 1.9628, 1.0679653, 0.08066)],
    CQ10: [(0.2, 0.53155, 2.2102867, 0.04311), (0.3, 0.67025, 1.9677292, 0.05862),
           (0.4, 0.80895, 1.773144, 0.07413), (0.5, 0.94297, 1.558312, 0.07619),
           (0.6, 1.10244, 1.4592788, 0.08535), (0.7, 1.19171, 1.3088149, 0.08746),
           (0.8, 1.36375, 1.2705673, 0.08964), (0.9, 1.50245, 1.186493, 0.08964),
           (1.0, 1.64115, 1.1128546, 0.08964), (1.1, 1.77985, 1.0478226, 0.08964),
           (1.2, 1.91855, 0.98997159, 0.08964)],
    RX30: [(0.03, 0.78338, 1.6128512, 0.0), (0.05, 1.00984, 1.6502195, 0.0055),
           (0.07, 1.50485, 1.9327406, 0.02346), (0.1, 1.56973, 1.7290269, 0.03559),
           (0.15, 2.31065, 1.7572222, 0.06795), (0.2, 2.77797, 1.7062226, 0.09879),
           (0.25, 2.46738, 1.4240349, 0.10201), (0.3, 3.38803, 1.4704801, 0.11937)],
}
RVAL = {  # Vol_j, (c, k) for db < 4, (c, k) for db >= 4
    "300": [(40, (0.07, 2.49), (0.03, 2.49)), (50, (0.095, 2.37), (0.056, 2.21)),
            (60, (0.125, 2.12), (0.079, 2.02)), (70, (0.147, 1.96), (0.095, 1.84)),
            (90, (0.195, 1.82), (0.133, 1.81)), (110, (0.259, 1.71), (0.179, 1.77))],
    "400": [(60, (0.081, 2.5), (0.07, 1.82)), (80, (0.121, 2.35), (0.103, 1.8)),
            (100, (0.159, 2.11), (0.136, 1.78)), (125, (0.204, 1.97), (0.18, 1.76)),
            (150, (0.25, 1.81), (0.22, 1.74)), (175, (0.295, 1.73), (0.26, 1.71))],
    "500": [(70, (0.078, 2.45), (0.04, 2.41)), (90, (0.11, 2.24), (0.07, 2.16)),
            (125, (0.16, 2.09), (0.111, 1.99)), (150, (0.2, 1.93), (0.138, 1.83)),
            (180, (0.25, 1.81), (0.174, 1.8)), (210, (0.305, 1.73), (0.213, 1.76))],
    "600": [(100, (0.104, 2.41), (0.061, 2.39)), (125, (0.135, 2.17), (0.087, 2.18)),
            (150, (0.165, 2.03), (0.112, 2.0)), (200, (0.23, 1.83), (0.154, 1.83)),
            (250, (0.3, 1.8), (0.2, 1.79)), (300, (0.383, 1.76), (0.253, 1.76))],
}


def wall_size(d):
    return [f32(v) for v in WALL_SIZES[d["type"]][d["index"]]]


def u0_of(d):
    return d["Vol"] / 1000 * wall_size(d)[0]


def jet_u(d, x, b0):
    cj = 3.1 if d["type"] == CQ10 else 2.1
    r0 = wall_size(d)[2]
    u0 = u0_of(d)
    if u0 <= 0 or x <= r0:
        return None
    return cj * u0 * math.sqrt(math.cos(3.141593 / 6) * r0 * b0 / x / (x - r0))


def tq_of(d, x):
    if d["type"] == RX30:
        if x < 0.1:
            return None
        At, kt, Bt = f32s(TQ_RX30[d["index"]])
    else:
        At, kt, Bt = f32s(TQ_SQUARE_ROUND[d["index"]])
    return f32(At * math.exp(-kt * x) + Bt)


def rval(d):
    curves = RVAL[{"625": "600"}.get(d["size"], d["size"])]
    vol = d["Vol"]
    if vol < curves[0][0] or vol > curves[-1][0]:
        return None
    wide = d["db"] >= 4.0 or d["db"] == 0.0

    def at(curve):
        c, k = f32s(curve[2] if wide else curve[1])
        return c * (1 - 2.71828 ** (k * d["dl"] - 11))

    for lower, upper in zip(curves, curves[1:]):
        if vol <= upper[0]:
            return f32(at(lower) + (at(upper) - at(lower)) * (vol - lower[0]) / (upper[0] - lower[0]))
    return f32(at(curves[-1]))


def base_velocity(d, y, P):
    curves = [tuple(f32s(c)) for c in BASE[d["type"]]]
    value = lambda c: f32(c[1] * math.exp(-c[2] * y) + c[3])
    if P < curves[0][0]:
        return value(curves[0])
    for lower, upper in zip(curves, curves[1:]):
        if P < upper[0]:
            return value(lower) + (value(upper) - value(lower)) * (P - lower[0]) / (upper[0] - lower[0])
    return value(curves[-1])


def lift(d, y, c, Ar, tq):
    cm = 0.35 if d["type"] == RX30 else 0.3
    radicand = (2.83 * math.sqrt(y * cm / c) - 1) * abs(Ar * tq) / cm
    return f32(math.sqrt(radicand)) if radicand >= 0 else None


def archimedes(d, b0):
    return f32(d["dt"]) * 9.79321 * b0 / f32(d["To"]) / u0_of(d) ** 2


def wall_jet(d):
    _, aeff, r0, b0, b0_wall = wall_size(d)
    X = d["X1"] if d["X1"] < d["X2"] else d["X2"]
    cw = 0.25 if d["type"] == RX30 else 0.1
    result = dict(u0=f32(u0_of(d)))
    vh1 = None
    u_half = jet_u(d, 0.5 * d["dl"], b0)
    tq_half = tq_of(d, 0.5 * d["dl"])
    P = rval(d) if d["type"] == RX30 else u_half
    if d["nl"] > 1 and u_half is not None and tq_half is not None and P is not None:
        term = lift(d, d["H1"], 0.1, archimedes(d, b0), tq_half)
        if term is not None:
            vh1 = f32(base_velocity(d, d["H1"], P) + term * u_half)
    result["vH1"] = vh1

    def vl(y):
        u_path, u_wall, tq = jet_u(d, X + y, b0_wall), jet_u(d, X, b0_wall), tq_of(d, X)
        if u_path is None or u_wall is None or tq is None:
            return None
        term = lift(d, y, cw, archimedes(d, b0_wall), tq)
        return None if term is None else f32(f32(u_path) + term * u_wall)

    result["vL_zone"], result["vL_floor"] = vl(d["H1"]), vl(d["H"])
    result["t_between"] = tq_of(d, 0.5 * d["dl"] + d["H1"]) if d["nl"] > 1 else None
    result["t_zone"], result["t_floor"] = tq_of(d, X + d["H1"]), tq_of(d, X + d["H"])
    result["Ld"] = None
    return result


# --- pressure drop ----------------------------------------------------------------

def pressure_drop(d):
    t, r, q, side = d["type"], d["regulation"], d["q"], d["entry"] == 1
    if t == RX20CC:
        a, b, c = f32s({("V", "400"): (8.5865736, 0.00046234101, 0.0017639780),
                        ("V", "600"): (7.4884748, 0.00010592100, 0.00091213500),
                        ("S", "400"): (8.6109819, 0.00047378999, 0.0028584469),
                        ("S", "600"): (7.6345286, 0.00011293300, 0.0013883630)}[
            ("S" if side else "V", d["size"])])
        return f32((c * math.exp(-a * r / 100) + b) * q * q)
    if t == RX30CC:
        table = {"V": [(1.1662923, 0.099575743, 0.0071830450), (1.0135924, 0.16014984, 0.0027479580),
                       (0.68527740, 0.29496294, 0.0024545100), (0.48152104, 0.38417175, 0.0011847800)],
                 "S": [(0.95900410, 0.17293145, 0.0083256760), (0.89143407, 0.21590658, 0.0037764270),
                       (0.49711785, 0.37731698, 0.0031259900), (0.43573174, 0.41538894, 0.0014319850)]}
        a, b, c = f32s(table["S" if side else "V"][d["index"]])
        return f32(c * math.exp(-a * r ** b) * q * q)
    if t == RX70:
        a, b, c = f32s([(-9.87865, -0.30828205, 2.2161e-5), (-10.743611, -0.24095424, 2.948e-6),
                        (-11.384112, -0.61937505, 5.1579e-5)][d["index"]])
        return f32(c * math.exp(-a * (0.25 * r) ** b) * q * q)
    if t == RX30:
        rows = {"V": [(42.67031, 0.011357739, 54.21335, 30, 2.6, 1.5, 1.1, 0.1),
                      (30.84865, 0.0071544381, 38.83833, 50, 3.1, 1.7, 1.4, 0.4),
                      (43.46481, 0.0050271476, 55.30058, 70, 4.1, 2.7, 1.4, 0.4),
                      (59.54331, 0.0030770118, 73.30503, 100, 3.2, 1.8, 1.4, 0.4)],
                "S": [(38.16438, 0.011628541, 48.18964, 30, 2.0, 0.8, 1.2, 0.2),
                      (27.45786, 0.0083668019, 36.34576, 50, 2.5, 1.2, 1.3, 0.3),
                      (39.28828, 0.0054190215, 49.45915, 60, 3.8, 2.3, 1.5, 0.5),
                      (51.37454, 0.0032935889, 64.83494, 80, 3.8, 2.3, 1.5, 0.5)]}
        A, k, B, least, c0, c1, c2, c3 = f32s(rows["S" if side else "V"][min(d["index"], 3)])
        if d["Vol"] < least:
            return None
        d100 = A * math.exp(k * d["Vol"]) - B
        return f32(d100 * ((c0 - r * c1 * 0.02) if r < 50 else (c2 - (r - 50) * c3 * 0.02)))
    # RX-10 and CQ-10 by register: E set or J set
    E = [(29.94347, 0.31606661, 38.51984), (22.8345, 0.1949523, 29.88649),
         (21.87751, 0.17584489, 27.79012)]
    J = [(30.25887, 0.19388675, 38.79245), (23.95594, 0.16278638, 30.65505),
         (20.37099, 0.15074771, 26.83952)]
    reg = d["register"]
    curves = {CQ10: {0: E, 2: J, 3: J}, RX10: {1: E, 4: J}}[t].get(reg)
    if curves is None or not 25 <= r <= 100:
        return None
    u0 = u0_of(d)
    d25, d50, d100 = (max(0.0, A * math.exp(k * u0) - B) for A, k, B in (f32s(c) for c in curves))
    if r < 50:
        return f32(d25 + (d50 - d25) * (r - 25) * 0.04)
    if r == 50:
        return f32(d50)
    if r < 100:
        return f32(d50 + (d100 - d50) * (r - 50) * 0.02)
    return f32(d100)


# --- sound --------------------------------------------------------------------------

A_WEIGHTING = [-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1]
NR = [(35.4, 0.79), (22.0, 0.87), (12.0, 0.93), (4.8, 0.974), (0, 1.0), (-3.5, 1.015),
      (-6.1, 1.025), (-8.0, 1.03)]
FREQUENCIES = [63, 125, 250, 500, 1000, 2000, 4000, 8000]
STEPPED_Q = [(30, 2.0), (40, 2.1), (50, 2.2), (70, 2.3), (80, 2.4), (100, 2.5), (200, 2.6),
             (300, 3.0), (400, 3.3), (500, 3.5), (700, 3.6), (900, 3.7), (2000, 3.8),
             (3000, 3.9)]


def table(database, name):
    with open(os.path.join(ROOT, "data", database, name + ".csv"), encoding="utf-8") as source:
        rows = list(csv.reader(line for line in source if not line.startswith("#")))
    return [[f32(float(v)) for v in row] for row in rows[1:]]


def velocity_table(database, name, grid, v):
    if v > grid[-1]:
        return None
    rows = table(database, name)
    v = max(v, grid[0])
    k = 0
    while k + 1 < len(grid) and v >= grid[k + 1]:
        k += 1
    if v == grid[k] or k + 1 == len(grid):
        return rows[k][:8]
    t = (v - grid[k]) / (grid[k + 1] - grid[k])
    return [f32(a + t * (b - a)) for a, b in zip(rows[k][:8], rows[k + 1][:8])]


def raw_sound(d):
    t, q, r = d["type"], d["q"], d["regulation"]
    if t in (RX20CC, RX30CC):
        name = ("RX20" if t == RX20CC else "RX30") + ("S" if d["entry"] == 1 else "V") + \
               ("I19" if d["insulation"] else "") + "_" + d["size"]
        rows = table("RX20CClw" if t == RX20CC else "RX30CClw", name)
        levels = []
        for f in rows:
            P = [(f[3 * i] * r + f[3 * i + 1]) * r + f[3 * i + 2] for i in range(4)]
            levels.append(f32(((P[0] * q + P[1]) * q + P[2]) * q + P[3] - 3))
        return levels
    if t == RX70:
        A, B, k1, k2, k3 = f32s([(-78.184082, 78.262535, 0.021054668, 0.042460173, 0.00286503),
                                 (-76.758995, 76.806557, 0.01067994, 0.027447008, 0.001715857),
                                 (-78.563438, 78.543419, 0.008451831, 0.019518631, 0.000759762)]
                                [d["index"]])
        w = f32s([[0.007, 0.027, 0.075, 0.288, 0.444, 0.118, 0.015, 0.026],
                  [0.006, 0.012, 0.076, 0.29, 0.483, 0.106, 0.011, 0.016],
                  [0.005, 0.026, 0.095, 0.315, 0.366, 0.145, 0.038, 0.01]][d["index"]])
        k = k1 * math.exp(-k2 * r) + k3
        lwa = A * math.exp(-k * q) + B
        return [f32(10 * math.log10(10 ** (0.1 * lwa) * wi) - a) for wi, a in zip(w, A_WEIGHTING)]
    u0 = u0_of(d)
    if t == RX30:
        size = {"625": "600"}.get(d["size"], d["size"])
        grid = [1.5, 3.1, 4.6, 6.2, 7.7, 9.3] if size == "300" else [1.5, 3.0, 4.5, 6.0, 7.5, 9.0]
        return velocity_table("RX30lp", "RX30" + size + ("h" if d["entry"] == 1 else "v") + "_rel",
                              grid, u0)
    grid = [1, 2, 3, 4, 5, 6, 8, 10]
    if t == RX10:
        return velocity_table("RX10lp", "RX10V" + d["size"] + "_rel", grid, u0)
    return velocity_table("CQ10lp", "CQ10_rel", grid, u0)


def rating(levels):
    for n in range(1, 151):
        if all(l < a + b * n for l, (a, b) in zip(levels, NR)):
            return n
    return None


def stepped_q(x):
    for limit, q in STEPPED_Q:
        if x < limit:
            return q
    return 4.0


def directivity_area(d):
    t = d["type"]
    if t == RX20CC:
        return 0.018 if d["size"] == "400" else 0.0295
    if t == RX70:
        diameter = {"160": 0.16, "200": 0.2, "250": 0.25}[d["size"]]
        return 3.1415927 * diameter ** 2 / 4
    if t == RX30CC:
        return f32(WALL_SIZES[RX30][d["index"]][1])
    return wall_size(d)[1]


def centres(first, step, count, side):
    result = []
    for i in range(count):
        c = first + i * step
        if c > side or (i > 0 and not c > result[-1]):
            break
        result.append(c)
    return result


def sound(d):
    raw = raw_sound(d)
    if raw is None:
        return {}
    lw = [max(0.0, f32(level + 0.0 + d["inc"])) for level in raw]
    lwa = f32(10 * math.log10(sum(10 ** (0.1 * max(0.0, l + a)) for l, a in zip(lw, A_WEIGHTING))))
    room = 4 * d["rt"] / (0.163 * d["L"] * d["W"] * d["H"])
    sqrt_s = math.sqrt(directivity_area(d))
    sums = [0.0] * 8
    for x in centres(d["X1"], d["dl"], d["nl"], d["L"]):
        for y in centres(d["X3"], d["db"], d["nb"], d["W"]):
            r = max(0.01, math.dist((x, y, d["H"]), (d["L"] / 2, d["W"] / 2, d["h"])))
            for k in range(8):
                level = lw[k] + 10 * math.log10(stepped_q(FREQUENCIES[k] * sqrt_s)
                                                / (4 * 3.1415927 * r * r) + room)
                if level > 0:
                    sums[k] += 10 ** (0.1 * level)
    lp = [f32(10 * math.log10(s)) if s > 1 else 0.0 for s in sums]
    total = sum(10 ** (0.1 * (l + a)) for l, a in zip(lp, A_WEIGHTING) if l + a > 0)
    lpa = f32(10 * math.log10(total)) if total > 1 else 0.0
    return dict(LwA=lwa, NR_Lw=rating(lw), LpA=lpa, NR_Lp=rating(lp), Lw=lw, Lp=lp)


# --- scenarios ------------------------------------------------------------------------

INPUTS = ["name", "type", "size", "L", "W", "H", "h", "to", "tz", "Vol", "nl", "nb", "X1", "X2",
          "X3", "X4", "dl", "db", "entry", "register", "insulation", "regulation", "rt", "inc"]
OUTPUTS = ["u0", "vH1", "vL_zone", "vL_floor", "t_between", "t_zone", "t_floor", "Ld", "dpt",
           "LwA", "NR_Lw", "LpA", "NR_Lp"]


def design(row):
    d = {}
    for key in INPUTS:
        value = row[key]
        d[key] = value if key in ("name", "size") else float(value)
    for key in ("type", "nl", "nb", "entry", "register", "insulation"):
        d[key] = int(d[key])
    d["index"] = SIZES[d["type"]].index(d["size"])
    d["q"] = d["Vol"] * 3600 * 0.001
    d["To"] = d["to"] + 273
    d["dt"] = d["tz"] - d["To"]
    d["H1"] = d["H"] - d["h"]
    return d


def compute(d):
    values = regression(d) if d["type"] in REGRESSION else wall_jet(d)
    values.setdefault("u0", None)
    values["dpt"] = pressure_drop(d)
    acoustic = sound(d)
    for key in ("LwA", "NR_Lw", "LpA", "NR_Lp"):
        values[key] = acoustic.get(key)
    return values, acoustic


def read_scenarios():
    with open(os.path.join(HERE, "jet_scenarios.csv"), encoding="utf-8") as source:
        return list(csv.DictReader(line for line in source if not line.startswith("#")))


def close(expected, actual):
    if expected is None or actual is None:
        return expected is None and actual is None
    return abs(expected - actual) <= 1e-5 * max(1.0, abs(expected))


def text(value):
    if value is None:
        return ""
    return str(value) if isinstance(value, int) else f"{value:.7g}"


def check_scenarios():
    failures = []
    for row in read_scenarios():
        values, _ = compute(design(row))
        for key in OUTPUTS:
            expected = None if row[key] == "" else float(row[key])
            if not close(expected, values[key]):
                failures.append(f"scenario {row['name']}: {key} is {text(values[key])}, "
                                f"the file says {row[key]!r}")
    return failures


def print_scenarios():
    rows = read_scenarios()
    writer = csv.writer(sys.stdout, lineterminator="\n")
    writer.writerow(INPUTS + OUTPUTS)
    for row in rows:
        values, _ = compute(design(row))
        writer.writerow([row[k] for k in INPUTS] + [text(values[k]) for k in OUTPUTS])


# --- example projects -----------------------------------------------------------------

def project(path):
    with open(path, encoding="utf-8") as source:
        lines = source.read().split("\n")
    numbers = lambda n: lines[n - 1].split()
    criteria, space, diffuser = numbers(6), numbers(12), numbers(14)
    acoustics, velocity = numbers(11), numbers(7)
    d = dict(name=os.path.basename(path), type=int(diffuser[5]), L=float(space[0]),
             W=float(space[1]), H=float(space[2]), h=float(space[5]), to=float(criteria[6]),
             tz=float(diffuser[0]), Vol=float(diffuser[4]), dl=float(diffuser[7]),
             db=float(diffuser[8]), X1=float(diffuser[9]), X2=float(diffuser[10]),
             X3=float(diffuser[11]), X4=float(diffuser[12]), nl=int(diffuser[13]),
             nb=int(diffuser[14]), entry=int(diffuser[15]), register=int(diffuser[16]),
             insulation=int(diffuser[17]), regulation=float(diffuser[18]),
             rt=float(acoustics[5]), inc=float(acoustics[4]), vp=float(velocity[3]))
    d["size"] = SIZES[d["type"]][int(diffuser[6])]
    d["index"] = int(diffuser[6])
    d["q"] = d["Vol"] * 3600 * 0.001
    d["To"] = d["to"] + 273
    d["dt"] = d["tz"] - d["To"]
    d["H1"] = d["H"] - d["h"]
    return d


def expected_lines(d):
    """The key lines of the golden text, worked out here."""
    values, acoustic = compute(d)
    regression_model = d["type"] in REGRESSION
    X1_wall = d["X1"] < d["X2"] or (d["X1"] == d["X2"] and regression_model)
    X = d["X1"] if X1_wall else d["X2"]
    wall = "X1" if X1_wall else "X2"
    speed = lambda v: "< 0.10 m/s" if v < 0.1 else f"= {v:.2f} m/s"
    lines = [f"Diffuser type : {CODES[d['type']]} {d['size']}",
             f"Mean air velocity between the diffusers at the distance H1 ( H1={d['H1']:.1f}m ) "
             f": vH1 {speed(values['vH1'])}",
             f"Mean air velocity by the wall at the occupied zone level ( L={X + d['H1']:.1f}m ) "
             f": vL {speed(values['vL_zone'])}",
             f"Mean air velocity by the wall at the floor level ( L={X + d['H']:.1f}m ) "
             f": vL {speed(values['vL_floor'])}",
             f"Pressure drop on the diffuser ( regulation={d['regulation']:.0f}% ) : "
             f"dpt = {values['dpt']:.1f} Pa"]
    dtz = d["tz"] - 273 - d["to"]
    paths = [("dl/2+H1", 0.5 * d["dl"] + d["H1"], values["t_between"]),
             (wall + "+H1", X + d["H1"], values["t_zone"]), (wall + "+H", X + d["H"],
                                                             values["t_floor"])]
    for label, L, value in paths:
        if regression_model:
            lines.append(f"Temperature difference at the distance L={label} ( L={L:.1f}m ) : "
                         f"dtL = {value:.1f} K")
        else:
            lines.append(f"Temperature quotient at the distance L={label} ( L={L:.1f}m ) : "
                         f"dtL/dtz = {value:.3f}   dtL = {value * dtz:.1f} K")
    if regression_model and values["Ld"] is not None:
        lines.append("Estimated separation point of a cooled jet from a ceiling : "
                     f"Ld = {values['Ld']:.1f} m")
    if not regression_model:
        lines.append(f"Effective diffuser velocity : veff = {values['u0']:.2f} m/s")
    lw, lp = acoustic["Lw"], acoustic["Lp"]
    lwa = f"{acoustic['LwA']:.0f}" if regression_model else f"{acoustic['LwA']:.1f}"
    lines.append("Lw2000 = {:.0f} dB   Lw4000 = {:.0f} dB   Lw8000 = {:.0f} dB   LwA = {} dB(A)"
                 "   NR = {}".format(lw[5], lw[6], lw[7], lwa, acoustic["NR_Lw"]))
    lines.append("Lp63 = {:.0f} dB   Lp125 = {:.0f} dB   Lp250 = {:.0f} dB   Lp500 = {:.0f} dB"
                 "   Lp1000 = {:.0f} dB".format(*lp[:5]))
    lines.append("Lp2000 = {:.0f} dB   Lp4000 = {:.0f} dB   Lp8000 = {:.0f} dB   LpA = {:.1f} "
                 "dB(A)   NR = {}".format(lp[5], lp[6], lp[7], acoustic["LpA"], acoustic["NR_Lp"]))
    return lines


def check_examples():
    failures = []
    for name in ("diffusers-office", "diffusers-meeting-room"):
        d = project(os.path.join(ROOT, "examples", name + ".orx"))
        with open(os.path.join(ROOT, "examples", name + ".diffusers.txt"), encoding="utf-8") as g:
            golden = g.read().split("\n")
        for line in expected_lines(d):
            if line not in golden:
                failures.append(f"example {name}: the golden text lacks {line!r}")
    return failures


def main():
    if "--print" in sys.argv:
        print_scenarios()
        return 0
    failures = check_scenarios() + check_examples()
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
