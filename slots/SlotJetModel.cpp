#include "slots/SlotJetModel.h"

#include "model/DesignState.h"
#include "model/PhysicalConstants.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orx::slots {

namespace {

// c0 + c1 s + c2 s^2.
struct Quadratic {
    double c0 = 0.0;
    double c1 = 0.0;
    double c2 = 0.0;
    double at(double s) const { return c0 + c1 * s + c2 * s * s; }
};

// P2(s) q^2 + P1(s) q + P0(s): the regressions in the air flow per metre q
// and the clamped distance s. A coefficient linear in q alone has P2 = 0 and
// constant P1, P0.
struct QsPolynomial {
    Quadratic q2;
    Quadratic q1;
    Quadratic q0;
    double at(double q, double s) const { return q2.at(s) * q * q + q1.at(s) * q + q0.at(s); }
};

constexpr QsPolynomial linearInQ(double a1, double a0) {
    return {{}, {a1, 0.0, 0.0}, {a0, 0.0, 0.0}};
}

// One slot count's row of the wall-velocity regression: v = c2 x^2 + c1 x + b.
struct WallRow {
    QsPolynomial b;
    QsPolynomial c1;
    QsPolynomial c2;
};

using Rows = std::array<Quadratic, 4>;

struct ModelConstants {
    double w; // jet width, m
    // vH1 of one- and two-sided supply: b by slot count, k in the clamped s.
    std::array<QsPolynomial, 4> ceilingB;
    Quadratic ceilingK;
    // The SL-40 term of the meeting jets starts at the middle between the
    // diffusers with the velocity there; the SL-50 term from the diffuser
    // with b.
    bool ceilingTermFromMiddle;
    // Alternate-sided supply: b = (a1 q + a0) / sqrt(n); k per regression.
    QsPolynomial alternateB;
    QsPolynomial alternateCeilingK;
    QsPolynomial alternateWallK;
    // The temperature function the alternate vH1 takes its term from.
    bool alternateTermFromAlternate;
    std::array<WallRow, 4> wall;
    double wallF; // f of the vL buoyancy terms
    // Decay coefficients m by slot count.
    Rows dTH1One;
    bool dTH1OneExponential;
    Rows dTH1Alternate;
    Rows dTLOne;
    Rows dTLAlternate;
    // Vertical heating.
    std::array<QsPolynomial, 4> heatingB;
    double heatingK;
    double heatingF;
    double (*heatingDecay)(int slots, double q);
};

constexpr double kCeilingClampLow = 2.9;
constexpr double kCeilingClampHigh = 5.3;
constexpr double kWallClampLow = 0.9;
constexpr double kWallClampHigh = 3.3;
// The wall-velocity regressions hold for paths up to this length, m.
constexpr double kLongestWallPath = 10.0;

double heatingDecaySl40(int slots, double q) {
    switch (slots) {
    case 1:
        return 12.0101512 * std::exp(-0.020667 * q) - 6.1301377;
    case 2:
        return 16.7817156 * std::exp(-0.0150968 * q) - 4.2777151;
    case 3:
        return 10.9489485 * std::exp(-0.0086979 * q) - 3.350174;
    default:
        return 101.9462151 * std::exp(-0.0160183 * q) - 3.4664804;
    }
}

double heatingDecaySl50(int slots, double q) {
    switch (slots) {
    case 1:
        return -0.00012468051 * q * q + 0.0066964 * q - 1.5161725;
    case 2:
        return 5.7970775e-05 * q * q - 0.044249 * q + 4.281834;
    case 3:
        return 2.3671193e-05 * q * q - 0.0260779 * q + 3.8783335;
    default:
        return 1.2542592e-05 * q * q - 0.0178585 * q + 3.5893993;
    }
}

const ModelConstants kSl40Constants{
    0.015,
    {linearInQ(0.01395, -0.1333333), linearInQ(0.00945, 0.0333333), linearInQ(0.006975, 0.0958334),
     linearInQ(0.00645, 0.0583333)},
    {-0.4232986, -0.0451389, 0.0034722},
    true,
    linearInQ(0.0135, -0.1166666),
    {{-0.00031551055, 0.00015865385, -1.8846675e-5},
     {0.0768845, -0.0381466, 0.0044976},
     {-4.1076735, 1.5450554, -0.1722353}},
    {{}, {}, {-1.0170008, 0.3709996, -0.0516918}},
    false,
    {{
        {linearInQ(0.01395, -0.13333),
         {{2.374818e-05, -2.249235e-05, 4.2727501e-06},
          {-0.0099176, 0.0055018, -0.0009246875},
          {0.4001303, -0.2665689, 0.0478785}},
         {{-4.0177007e-06, 3.408075e-06, -6.2662502e-07},
          {0.0013307, -0.00085803744, 0.00014381249},
          {-0.0785813, 0.0478583, -0.0080139}}},
        {linearInQ(0.00945, 0.0333333),
         {{1.1715016e-08, 4.3785309e-06, -1.1294972e-06},
          {-0.0034063, -0.00074364583, 0.00028163194},
          {-0.0528449, 0.1896995, -0.0405983}},
         {{4.5313446e-08, -4.1424753e-07, 1.0433251e-07},
          {0.00025045087, 5.01375e-05, -2.04625e-05},
          {-0.0044247, -0.0146433, 0.0032144}}},
        {linearInQ(0.006975, 0.0958334),
         {{2.5680625e-06, -5.594805e-07, 9.73575e-08},
          {-0.0031511, 0.00073275, -0.00013847222},
          {-0.0383796, 0.0657165, -0.0028912}},
         {{-2.8603125e-07, 1.18125e-07, -2.8125e-08},
          {0.00028490625, -0.000121875, 2.8125e-05},
          {-0.0244766, 0.0107813, -0.0032118}}},
        {linearInQ(0.00645, 0.0583333),
         {{6.4963209e-07, -1.9433045e-06, 5.1276814e-07},
          {-0.0021561, 0.0016706, -0.00038935789},
          {-0.1505251, -0.0291445, 0.0205482}},
         {{-1.1812503e-07, 2.4750001e-07, -6.2500002e-08},
          {0.00022125002, -0.00023000001, 5.2777779e-05},
          {-0.0122395, 0.0140971, -0.0034336}}},
    }},
    0.2,
    {{{2.8333333, -0.1666667, 0.0},
      {2.7333333, -0.1666667, 0.0},
      {2.6333333, -0.1666667, 0.0},
      {2.5333333, -0.1666667, 0.0}}},
    false,
    {{{3.1361972, -0.2265674, 0.0},
      {3.0361972, -0.2265674, 0.0},
      {2.9361972, -0.2265674, 0.0},
      {2.8361972, -0.2265674, 0.0}}},
    {{{3.3344708, -0.8692158, 0.0930107},
      {2.7479413, -0.6007237, 0.0706524},
      {2.7720914, -0.5280103, 0.0191983},
      {2.578753, -0.6728501, 0.0861526}}},
    {{{3.7122013, -1.1299559, 0.1509289},
      {3.5122013, -1.1299559, 0.1509289},
      {3.3122013, -1.1299559, 0.1509289},
      {3.1122013, -1.1299559, 0.1509289}}},
    {linearInQ(0.01395, -0.1333333), linearInQ(0.00945, 0.0333333), linearInQ(0.006975, 0.0958334),
     linearInQ(0.00645, 0.0583333)},
    -0.543934,
    0.25,
    heatingDecaySl40,
};

const ModelConstants kSl50Constants{
    0.0265,
    {QsPolynomial{{4.5639064e-05, -2.7426041e-05, 2.6627226e-06},
                  {-0.0033228, 0.0058268, -0.00057690972},
                  {0.4202778, -0.2944444, 0.0277778}},
     QsPolynomial{{-1.1598652e-05, 5.2755182e-06, -5.8247047e-07},
                  {0.0147468, -0.0049924, 0.00056486111},
                  {-1.4734722, 0.7555556, -0.0972222}},
     QsPolynomial{{9.5088755e-06, -7.0414199e-06, 1.1834319e-06},
                  {-0.0027979, 0.0053845, -0.00096152778},
                  {0.9474306, -0.9347222, 0.1597222}},
     QsPolynomial{{-5.3811671e-06, 3.7781957e-06, -5.3224682e-07},
                  {0.0108165, -0.0046137, 0.00054545139},
                  {-0.9722173, 0.5917431, -0.0749503}}},
    {-0.374401, -0.0901042, 0.0078125},
    false,
    linearInQ(0.0107308, -0.1333333),
    {{}, {}, {-1.5960711, 0.4040081, -0.0395401}},
    {{3.8652951e-06, -3.687697e-06, 5.872234e-07},
     {-0.0017886, 0.0016393, -0.0002449803},
     {-0.8570895, 0.2550251, -0.0377439}},
    true,
    {{
        {linearInQ(0.0104815, 4.4408921e-16),
         {{4.4016196e-07, -8.0884179e-07, 5.9198968e-07},
          {-0.0023298, -1.6520833e-05, -4.5520833e-05},
          {-0.1598808, 0.1198946, -0.0123757}},
         {{-4.2462395e-07, 3.6204365e-07, -1.1473003e-07},
          {0.00025199027, -8.4584127e-05, 2.2199517e-05},
          {-0.0091017, 0.0025806, -0.0015073}}},
        {linearInQ(0.0078629, -0.00033328092),
         {{-3.2097444e-06, 4.3435651e-06, -9.8187871e-07},
          {-0.00026065937, -0.002244, 0.00056725694},
          {-0.4043438, 0.4447917, -0.0913194}},
         {{4.7030321e-07, -5.8912721e-07, 1.3313609e-07},
          {-9.1514408e-05, 0.00027980769, -6.971154e-05},
          {0.0247813, -0.0397917, 0.0086806}}},
        {linearInQ(0.0057692, 0.1333334),
         {{7.4226772e-07, 6.4684161e-07, -1.8867601e-07},
          {-0.0023923, -9.0166667e-05, 9.0694444e-05},
          {0.035275, 0.10792, -0.0214851}},
         {{-1.078206e-07, -1.862795e-08, 9.1678972e-09},
          {0.00024916906, -5.8693265e-05, 5.4618576e-06},
          {-0.0349145, 0.0105983, -0.002005}}},
        {linearInQ(0.0050347, -0.1964657),
         {{-1.8823729e-06, 1.8223298e-06, -4.6806044e-07},
          {0.00036009998, -0.0014666, 0.00041576151},
          {-0.3526196, 0.3736919, -0.088685}},
         {{2.253485e-07, -2.4985331e-07, 6.2936295e-08},
          {-0.00010914218, 0.00020896741, -5.6347672e-05},
          {0.0214107, -0.0407665, 0.0103313}}},
    }},
    0.15,
    {{{4.3279514, -0.8993056, 0.0868056},
      {3.9715278, -0.7777778, 0.0694444},
      {2.6189236, -0.2465278, 0.0173611},
      {1.8644097, 0.0798611, -0.0173611}}},
    true,
    {{{4.3786524, -0.788353, 0.0651501},
      {3.526648, -0.504881, 0.0397965},
      {2.6221875, -0.1895833, 0.0104167},
      {2.0579514, -0.0576389, 0.0034722}}},
    {{{3.3358949, -0.769028, 0.0720852},
      {3.2406466, -0.9110921, 0.1087809},
      {2.5419492, -0.5389732, 0.0486591},
      {3.1859126, -1.1295438, 0.1742078}}},
    {{{3.7840002, -1.071609, 0.1336524},
      {3.4378998, -0.9453618, 0.119431},
      {3.0628125, -0.79375, 0.1006944},
      {2.6975, -0.65, 0.0833333}}},
    {linearInQ(0.0107308, -0.1333333), linearInQ(0.0078629, -0.00033328092),
     linearInQ(0.0057692, 0.1333334), linearInQ(0.0051063, -0.1684005)},
    -0.5648969,
    0.2,
    heatingDecaySl50,
};

std::size_t row(int slots) {
    return static_cast<std::size_t>(std::clamp(slots, 1, 4) - 1);
}

// Two-sided supply divides the slots between the sides: /2 takes the /1
// row, /4 the /2 row.
std::size_t twoSidedRow(int slots) {
    return slots > 2 ? 1 : 0;
}

// The asymmetrical sides: which row a side's jet takes, and its share of the
// air flow, by the jet side and the slot count.
struct AsymmetricalSide {
    std::size_t row;
    double q;
};

AsymmetricalSide asymmetricalSide(const SlotJetInputs& in, bool leftFunction) {
    // The side that receives one slot's share: the left wall for jet side
    // Left (1-2), the right wall for Right (2-1).
    const bool oneSlotSide = leftFunction == (in.jetSide == 0);
    const long double third = 1.0L / 3.0L;
    if (in.slots <= 3) {
        if (oneSlotSide) {
            return {0, static_cast<double>(in.q() * third)};
        }
        return {1, static_cast<double>(third * 0.001L * 2.0L * in.Vol * 3600.0L)};
    }
    if (oneSlotSide) {
        return {0, in.q() * 0.25};
    }
    return {2, 0.001 * 3.0 * in.Vol * 3600.0 * 0.25};
}

// The linear temperature decay: dtL = 0.1 dt0 (m x - 10), zero (negative
// zero) once m x reaches 10.
JetValue linearDecay(const SlotJetInputs& in, double m, double x) {
    const double dt0 = in.dt0();
    if (!(dt0 > 0.0)) {
        return {kJetNotValid, 0.0};
    }
    const double d = m * x - 10.0;
    if (d >= 0.0) {
        return {kJetValid, -0.0};
    }
    return {kJetValid, 0.1 * dt0 * d};
}

// The exponential decay of SL-50's one-sided ceiling jets, evaluated in
// single precision as the regression was.
JetValue exponentialDecay(const SlotJetInputs& in, double m, double x) {
    const double dt0 = in.dt0();
    if (!(dt0 > 0.0)) {
        return {kJetNotValid, 0.0};
    }
    const float E = std::exp(-0.5f * static_cast<float>(m) * static_cast<float>(x));
    return {kJetValid, 0.1 * dt0 * (-10.0 * static_cast<double>(E))};
}

// The buoyancy term of a cooled jet: the excess density of the jet (its
// temperature dtL at the point the temperature function gives) accelerates
// it along the path p beyond where it leaves the surface.
JetValue coolingTerm(const SlotJetInputs& in, double w, double b, const JetValue& dtL, double f,
                     double a, double p, double vRef) {
    if (dtL.status != kJetValid) {
        return {kJetValid, 0.0};
    }
    if (!(p > 0.0)) {
        return {kJetNotValid, 0.0};
    }
    const double dT = in.tz - in.To();
    const double A =
        std::abs((dT * model::kGravity * w / in.To()) / b / b * (dtL.value * f / dT)) / a;
    const double r = std::sqrt(p * a / w);
    const double radicand = A * (2.83 * r - 1.0);
    const double term = std::sqrt(radicand) * vRef;
    if (!(radicand >= 0.0) || !std::isfinite(term)) {
        return {kJetOutsideRange, 0.0};
    }
    return {kJetValid, term};
}

JetValue withTerm(double v, const JetValue& term, int status = kJetValid) {
    if (term.status != kJetValid) {
        return {term.status, 0.0};
    }
    const double value = v + term.value;
    if (!std::isfinite(value)) {
        return {kJetOutsideRange, 0.0};
    }
    return {status, value};
}

// The temperature functions.

JetValue dTH1One(const ModelConstants& c, const SlotJetInputs& in, double x, double s) {
    const double m =
        c.dTH1One[row(in.slots)].at(std::clamp(s, kCeilingClampLow, kCeilingClampHigh));
    return c.dTH1OneExponential ? exponentialDecay(in, m, x) : linearDecay(in, m, x);
}

JetValue dTH1Two(const ModelConstants& c, const SlotJetInputs& in, double x, double s) {
    const double m =
        c.dTH1One[twoSidedRow(in.slots)].at(std::clamp(s, kCeilingClampLow, kCeilingClampHigh));
    return linearDecay(in, m, x);
}

JetValue dTH1Alternate(const ModelConstants& c, const SlotJetInputs& in, double x, double s) {
    const double m =
        c.dTH1Alternate[row(in.slots)].at(std::clamp(s, kCeilingClampLow, kCeilingClampHigh));
    return linearDecay(in, m, x);
}

JetValue dTLRow(const Rows& rows, std::size_t r, const SlotJetInputs& in, double x, double s) {
    return linearDecay(in, rows[r].at(std::clamp(s, kWallClampLow, kWallClampHigh)), x);
}

// The velocity functions.

JetValue vH1OneOrTwo(const ModelConstants& c, const SlotJetInputs& in, double x, double s, double q,
                     std::size_t r) {
    const double sc = std::clamp(s, kCeilingClampLow, kCeilingClampHigh);
    const double b = c.ceilingB[r].at(q, sc);
    const double k = c.ceilingK.at(sc);
    const double v = b * std::exp(k * x);
    const JetValue dtL = dTH1One(c, in, 0.5 * s, s);
    const JetValue term =
        c.ceilingTermFromMiddle
            ? coolingTerm(in, c.w, b, dtL, 0.5, 0.5, x - 0.5 * s, b * std::exp(k * 0.5 * s))
            : coolingTerm(in, c.w, b, dtL, 0.5, 0.5, x, b);
    return withTerm(v, term);
}

JetValue vH1Alternate(const ModelConstants& c, const SlotJetInputs& in, double x, double s) {
    const double q = in.q();
    const double sc = std::clamp(s, kCeilingClampLow, kCeilingClampHigh);
    const double b = c.alternateB.at(q, 0.0) / std::sqrt(static_cast<double>(in.slots));
    const double k = c.alternateCeilingK.at(q, sc);
    const double v = b * std::exp(k * x);
    const JetValue dtL = c.alternateTermFromAlternate ? dTH1Alternate(c, in, 0.5 * s, s)
                                                      : dTH1One(c, in, 0.5 * s, s);
    return withTerm(v,
                    coolingTerm(in, c.w, b, dtL, 0.5, 0.5, x - 0.5 * s, b * std::exp(k * 0.5 * s)));
}

// The jet along the ceiling and down the wall, by the row and air flow of
// its side; its term comes from the one-sided wall temperature function.
JetValue vLPolynomial(const ModelConstants& c, const SlotJetInputs& in, double x, double s,
                      double q, std::size_t r) {
    const int status = x > kLongestWallPath ? kJetNotValid : kJetValid;
    const double sc = std::clamp(s, kWallClampLow, kWallClampHigh);
    const WallRow& w = c.wall[r];
    const double b = w.b.at(q, sc);
    const double v = w.c2.at(q, sc) * x * x + w.c1.at(q, sc) * x + b;
    const JetValue dtL = dTLRow(c.dTLOne, row(in.slots), in, s, s);
    return withTerm(v, coolingTerm(in, c.w, b, dtL, c.wallF, 0.25, x - s, b), status);
}

JetValue vLAlternate(const ModelConstants& c, const SlotJetInputs& in, double x, double s) {
    const double q = in.q();
    const double sc = std::clamp(s, kWallClampLow, kWallClampHigh);
    const double b = c.alternateB.at(q, 0.0) / std::sqrt(static_cast<double>(in.slots));
    const double v = b * std::exp(c.alternateWallK.at(q, sc) * x);
    const JetValue dtL = dTLRow(c.dTLAlternate, row(in.slots), in, s, s);
    return withTerm(v, coolingTerm(in, c.w, b, dtL, c.wallF, 0.25, x - s, b));
}

JetValue vLAsymmetrical(const ModelConstants& c, const SlotJetInputs& in, double x, double s,
                        bool leftFunction) {
    const AsymmetricalSide side = asymmetricalSide(in, leftFunction);
    return vLPolynomial(c, in, x, s, side.q, side.row);
}

JetValue heatingVelocity(const ModelConstants& c, const SlotJetInputs& in, double x) {
    if (!(x > 0.0)) {
        return {kJetNotValid, 0.0};
    }
    const double b = c.heatingB[row(in.slots)].at(in.q(), 0.0);
    const double e = std::exp(b);
    const double v = b * std::exp(c.heatingK * x);
    const double A =
        std::abs(((in.tz - in.To()) * model::kGravity * c.w / in.To()) / e / e * c.heatingF) / 0.2;
    const double r = std::sqrt(x * 0.2 / c.w);
    const double radicand = A * (2.83 * r - 1.0);
    const double term = std::sqrt(radicand) * e;
    if (!(radicand >= 0.0) || !std::isfinite(term)) {
        return {kJetOutsideRange, 0.0};
    }
    return withTerm(v, {kJetValid, -term});
}

JetValue heatingTemperature(const ModelConstants& c, const SlotJetInputs& in, double x) {
    const double E = 10.0 * std::exp(c.heatingDecay(in.slots, in.q()) * x);
    if (!std::isfinite(E)) {
        return {kJetOutsideRange, 0.0};
    }
    if (E <= 0.0) {
        return {kJetValid, 0.0};
    }
    return {kJetValid, 0.1 * ((in.tz - model::kKelvinOffset) - in.to) * E};
}

} // namespace

SlotJetInputs slotJetInputs(const model::DesignState& state) {
    return slotJetInputs(state, slotSelection(state.slot));
}

SlotJetInputs slotJetInputs(const model::DesignState& state, const SlotSelection& selection) {
    SlotJetInputs in;
    in.Vol = state.slot.Vol;
    in.to = state.to;
    in.tz = state.tz;
    in.H = state.spaceHeight;
    in.H1 = state.spaceHeight - state.occupiedZoneHeight;
    in.dl = state.slot.dl;
    in.X1 = state.slot.X1;
    in.X2 = state.slot.X2;
    in.nl = state.slot.nl;
    in.slots = selection.slots;
    in.supply = selection.supply;
    in.jetSide = selection.jetSide;
    return in;
}

double jetWidth(int type) {
    return model::catalogueIndex(type, kSlotModelCount) == kSl50 ? kSl50Constants.w
                                                                 : kSl40Constants.w;
}

bool isCooling(const SlotJetInputs& in) {
    return in.To() >= in.tz;
}

} // namespace orx::slots

namespace orx::slots::sl40 {

JetValue Diffuser_Cooling_vH1_OneSided(const SlotJetInputs& in, double x, double s) {
    return vH1OneOrTwo(kSl40Constants, in, x, s, in.q(), row(in.slots));
}

JetValue Diffuser_Cooling_vH1_TwoSided(const SlotJetInputs& in, double x, double s) {
    return vH1OneOrTwo(kSl40Constants, in, x, s, in.Vol * 3600.0 * 0.001 * 0.5,
                       twoSidedRow(in.slots));
}

JetValue Diffuser_Cooling_vH1_AlternateSided(const SlotJetInputs& in, double x, double s) {
    return vH1Alternate(kSl40Constants, in, x, s);
}

JetValue Diffuser_Cooling_vL_OneSided(const SlotJetInputs& in, double x, double s) {
    return vLPolynomial(kSl40Constants, in, x, s, in.q(), row(in.slots));
}

JetValue Diffuser_Cooling_vL_TwoSided(const SlotJetInputs& in, double x, double s) {
    return vLPolynomial(kSl40Constants, in, x, s, in.Vol * 3600.0 * 0.001 * 0.5,
                        twoSidedRow(in.slots));
}

JetValue Diffuser_Cooling_vL_AlternateSided(const SlotJetInputs& in, double x, double s) {
    return vLAlternate(kSl40Constants, in, x, s);
}

JetValue Diffuser_Cooling_vL_Asymmetrical_Left(const SlotJetInputs& in, double x, double s) {
    return vLAsymmetrical(kSl40Constants, in, x, s, true);
}

JetValue Diffuser_Cooling_vL_Asymmetrical_Right(const SlotJetInputs& in, double x, double s) {
    return vLAsymmetrical(kSl40Constants, in, x, s, false);
}

JetValue Diffuser_Cooling_dTH1_OneSided(const SlotJetInputs& in, double x, double s) {
    return dTH1One(kSl40Constants, in, x, s);
}

JetValue Diffuser_Cooling_dTH1_TwoSided(const SlotJetInputs& in, double x, double s) {
    return dTH1Two(kSl40Constants, in, x, s);
}

JetValue Diffuser_Cooling_dTH1_AlternateSided(const SlotJetInputs& in, double x, double s) {
    return dTH1Alternate(kSl40Constants, in, x, s);
}

JetValue Diffuser_Cooling_dTL_OneSided(const SlotJetInputs& in, double x, double s) {
    return dTLRow(kSl40Constants.dTLOne, row(in.slots), in, x, s);
}

JetValue Diffuser_Cooling_dTL_TwoSided(const SlotJetInputs& in, double x, double s) {
    return dTLRow(kSl40Constants.dTLOne, twoSidedRow(in.slots), in, x, s);
}

JetValue Diffuser_Cooling_dTL_AlternateSided(const SlotJetInputs& in, double x, double s) {
    return dTLRow(kSl40Constants.dTLAlternate, row(in.slots), in, x, s);
}

JetValue Diffuser_Cooling_dTL_Asymmetrical_Left(const SlotJetInputs& in, double x, double s) {
    return dTLRow(kSl40Constants.dTLOne, asymmetricalSide(in, true).row, in, x, s);
}

JetValue Diffuser_Cooling_dTL_Asymmetrical_Right(const SlotJetInputs& in, double x, double s) {
    return dTLRow(kSl40Constants.dTLOne, asymmetricalSide(in, false).row, in, x, s);
}

JetValue Diffuser_Heating_vH1_Vertical(const SlotJetInputs& in, double x) {
    return heatingVelocity(kSl40Constants, in, x);
}

JetValue Diffuser_Heating_dT_Vertical(const SlotJetInputs& in, double x) {
    return heatingTemperature(kSl40Constants, in, x);
}

} // namespace orx::slots::sl40

namespace orx::slots::sl50 {

JetValue Diffuser_Cooling_vH1_OneSided(const SlotJetInputs& in, double x, double s) {
    return vH1OneOrTwo(kSl50Constants, in, x, s, in.q(), row(in.slots));
}

JetValue Diffuser_Cooling_vH1_TwoSided(const SlotJetInputs& in, double x, double s) {
    return vH1OneOrTwo(kSl50Constants, in, x, s, in.Vol * 3600.0 * 0.001 * 0.5,
                       twoSidedRow(in.slots));
}

JetValue Diffuser_Cooling_vH1_AlternateSided(const SlotJetInputs& in, double x, double s) {
    return vH1Alternate(kSl50Constants, in, x, s);
}

JetValue Diffuser_Cooling_vL_OneSided(const SlotJetInputs& in, double x, double s) {
    return vLPolynomial(kSl50Constants, in, x, s, in.q(), row(in.slots));
}

JetValue Diffuser_Cooling_vL_TwoSided(const SlotJetInputs& in, double x, double s) {
    return vLPolynomial(kSl50Constants, in, x, s, in.Vol * 3600.0 * 0.001 * 0.5,
                        twoSidedRow(in.slots));
}

JetValue Diffuser_Cooling_vL_AlternateSided(const SlotJetInputs& in, double x, double s) {
    return vLAlternate(kSl50Constants, in, x, s);
}

JetValue Diffuser_Cooling_vL_Asymmetrical_Left(const SlotJetInputs& in, double x, double s) {
    return vLAsymmetrical(kSl50Constants, in, x, s, true);
}

JetValue Diffuser_Cooling_vL_Asymmetrical_Right(const SlotJetInputs& in, double x, double s) {
    return vLAsymmetrical(kSl50Constants, in, x, s, false);
}

JetValue Diffuser_Cooling_dTH1_OneSided(const SlotJetInputs& in, double x, double s) {
    return dTH1One(kSl50Constants, in, x, s);
}

JetValue Diffuser_Cooling_dTH1_TwoSided(const SlotJetInputs& in, double x, double s) {
    return dTH1Two(kSl50Constants, in, x, s);
}

JetValue Diffuser_Cooling_dTH1_AlternateSided(const SlotJetInputs& in, double x, double s) {
    return dTH1Alternate(kSl50Constants, in, x, s);
}

JetValue Diffuser_Cooling_dTL_OneSided(const SlotJetInputs& in, double x, double s) {
    return dTLRow(kSl50Constants.dTLOne, row(in.slots), in, x, s);
}

JetValue Diffuser_Cooling_dTL_TwoSided(const SlotJetInputs& in, double x, double s) {
    return dTLRow(kSl50Constants.dTLOne, twoSidedRow(in.slots), in, x, s);
}

JetValue Diffuser_Cooling_dTL_AlternateSided(const SlotJetInputs& in, double x, double s) {
    return dTLRow(kSl50Constants.dTLAlternate, row(in.slots), in, x, s);
}

JetValue Diffuser_Cooling_dTL_Asymmetrical_Left(const SlotJetInputs& in, double x, double s) {
    return dTLRow(kSl50Constants.dTLOne, asymmetricalSide(in, true).row, in, x, s);
}

JetValue Diffuser_Cooling_dTL_Asymmetrical_Right(const SlotJetInputs& in, double x, double s) {
    return dTLRow(kSl50Constants.dTLOne, asymmetricalSide(in, false).row, in, x, s);
}

JetValue Diffuser_Heating_vH1_Vertical(const SlotJetInputs& in, double x) {
    return heatingVelocity(kSl50Constants, in, x);
}

JetValue Diffuser_Heating_dT_Vertical(const SlotJetInputs& in, double x) {
    return heatingTemperature(kSl50Constants, in, x);
}

} // namespace orx::slots::sl50

namespace orx::slots {

const SlotJetFunctions& slotJetFunctions(int type) {
    static const SlotJetFunctions sl40Functions{
        sl40::Diffuser_Cooling_vH1_OneSided,          sl40::Diffuser_Cooling_vH1_TwoSided,
        sl40::Diffuser_Cooling_vH1_AlternateSided,    sl40::Diffuser_Cooling_vL_OneSided,
        sl40::Diffuser_Cooling_vL_TwoSided,           sl40::Diffuser_Cooling_vL_AlternateSided,
        sl40::Diffuser_Cooling_vL_Asymmetrical_Left,  sl40::Diffuser_Cooling_vL_Asymmetrical_Right,
        sl40::Diffuser_Cooling_dTH1_OneSided,         sl40::Diffuser_Cooling_dTH1_TwoSided,
        sl40::Diffuser_Cooling_dTH1_AlternateSided,   sl40::Diffuser_Cooling_dTL_OneSided,
        sl40::Diffuser_Cooling_dTL_TwoSided,          sl40::Diffuser_Cooling_dTL_AlternateSided,
        sl40::Diffuser_Cooling_dTL_Asymmetrical_Left, sl40::Diffuser_Cooling_dTL_Asymmetrical_Right,
        sl40::Diffuser_Heating_vH1_Vertical,          sl40::Diffuser_Heating_dT_Vertical,
    };
    static const SlotJetFunctions sl50Functions{
        sl50::Diffuser_Cooling_vH1_OneSided,          sl50::Diffuser_Cooling_vH1_TwoSided,
        sl50::Diffuser_Cooling_vH1_AlternateSided,    sl50::Diffuser_Cooling_vL_OneSided,
        sl50::Diffuser_Cooling_vL_TwoSided,           sl50::Diffuser_Cooling_vL_AlternateSided,
        sl50::Diffuser_Cooling_vL_Asymmetrical_Left,  sl50::Diffuser_Cooling_vL_Asymmetrical_Right,
        sl50::Diffuser_Cooling_dTH1_OneSided,         sl50::Diffuser_Cooling_dTH1_TwoSided,
        sl50::Diffuser_Cooling_dTH1_AlternateSided,   sl50::Diffuser_Cooling_dTL_OneSided,
        sl50::Diffuser_Cooling_dTL_TwoSided,          sl50::Diffuser_Cooling_dTL_AlternateSided,
        sl50::Diffuser_Cooling_dTL_Asymmetrical_Left, sl50::Diffuser_Cooling_dTL_Asymmetrical_Right,
        sl50::Diffuser_Heating_vH1_Vertical,          sl50::Diffuser_Heating_dT_Vertical,
    };
    return model::catalogueIndex(type, kSlotModelCount) == kSl50 ? sl50Functions : sl40Functions;
}

} // namespace orx::slots
