#include "diffusers/DiffuserJetModel.h"

#include "model/CatalogueIndex.h"
#include "model/DesignState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace orx::diffusers {

namespace {

float single(double value) {
    return static_cast<float>(value);
}

// x^p of a path length, which is only defined for a positive x.
bool raised(double x, double p, double& result) {
    if (!(x > 0.0)) {
        return false;
    }
    result = std::pow(x, p);
    return std::isfinite(result);
}

// ---------------------------------------------------------------------------
// Regression family

// alpha dt + beta.
struct Linear {
    float alpha = 0.0f;
    float beta = 0.0f;
    double at(double dt) const { return alpha * dt + beta; }
};

// v = F1(s) F2 exp(-k x^p), F1 = a exp(b s) + c, F2 = f2 z^2 + f1 z + f0
// (z = q or the relative flow), k = A exp(-B s) + C, p = D exp(-E s) + F, each
// of A..F linear in dt. Where kLinearInS is set, k = kappa1 s + kappa0
// instead, whatever dt is.
struct VelocityCoefficients {
    float a, b, c;
    float f2, f1, f0;
    Linear A, B, C, D, E, F;
    bool kLinearInS = false;
    float kappa1 = 0.0f;
    float kappa0 = 0.0f;
};

DiffuserValue regressionVelocity(const VelocityCoefficients& k, double dt, double z, double x,
                                 double s) {
    const double F1 = k.a * std::exp(k.b * s) + k.c;
    const double F2 = (k.f2 * z + k.f1) * z + k.f0;
    const float decay = k.kLinearInS ? single(k.kappa1 * s + k.kappa0)
                                     : single(k.A.at(dt) * std::exp(-k.B.at(dt) * s) + k.C.at(dt));
    const float p = single(k.D.at(dt) * std::exp(-k.E.at(dt) * s) + k.F.at(dt));
    double xp = 0.0;
    if (!raised(x, p, xp)) {
        return DiffuserValue::failed();
    }
    return DiffuserValue::finite(F1 * F2 * std::exp(-static_cast<double>(decay) * xp));
}

// The separation point Ld = c q^p (A exp(-k dt) + B) of the CC models.
struct SeparationCoefficients {
    float kL, AL, BL, pL, cL;
};

DiffuserValue ccSeparationPoint(const SeparationCoefficients& c, double q, double dt) {
    if (!(q > 0.0)) {
        return DiffuserValue::failed();
    }
    return DiffuserValue::finite(c.cL * std::pow(q, static_cast<double>(c.pL)) *
                                 (c.AL * std::exp(-c.kL * dt) + c.BL));
}

// The temperature difference exp(-k x^p) Fd 0.1 dt.
DiffuserValue temperatureDifference(double x, float k, float p, double Fd, double dt) {
    double xp = 0.0;
    if (!raised(x, p, xp)) {
        return DiffuserValue::failed();
    }
    return DiffuserValue::finite(std::exp(-static_cast<double>(k) * xp) * Fd * 0.1 * dt);
}

} // namespace

DiffuserValue DiffuserValue::finite(double value) {
    if (!std::isfinite(value) || !std::isfinite(single(value))) {
        return failed();
    }
    return {0, single(value)};
}

DiffuserJetInputs DiffuserJetInputs::of(const model::DesignState& state) {
    const model::DiffuserBlock& d = state.diffuser;
    DiffuserJetInputs in;
    in.type = static_cast<int>(model::catalogueIndex(d.type, kDiffuserModelCount));
    in.size = model::catalogueIndex(d.size, diffuserModel(in.type).sizes.size());
    in.Vol = d.Vol;
    in.q = d.Vol * 3600 * 0.001;
    in.To = state.to + 273;
    in.tz = state.tz;
    in.dt = in.tz - in.To;
    in.H = state.spaceHeight;
    in.h = state.occupiedZoneHeight;
    in.H1 = in.H - in.h;
    in.X1 = d.X1;
    in.X2 = d.X2;
    in.X3 = d.X3;
    in.X4 = d.X4;
    in.dl = d.dl;
    in.db = d.db;
    in.nl = d.nl;
    in.nb = d.nb;
    in.regulation = workingRegulation(in.type, d.regulation);
    return in;
}

NearerWall nearerWall(const DiffuserJetInputs& in) {
    const bool tieToLeft = diffuserModel(in.type).family == DiffuserJetFamily::regression;
    if (in.X1 < in.X2 || (in.X1 == in.X2 && tieToLeft)) {
        return {in.X1, 1};
    }
    return {in.X2, 2};
}

// ---------------------------------------------------------------------------

namespace rx20cc {

namespace {

constexpr std::array<VelocityCoefficients, 2> kBetween{{
    {-3.872040592f,
     -0.23021171f,
     3.554481707f,
     -1.7666e-5f,
     0.027259785f,
     -0.513624824f,
     {0.052931268f, -2.09095147f},
     {-0.017857881f, 0.41924083f},
     {0.01946327f, 2.95335921f},
     {0.072873465f, 1.664865159f},
     {0.026735308f, 0.852032381f},
     {0.005325468f, 0.37764578f}},
    {-1.249459344f,
     -0.453592173f,
     1.551968239f,
     4.35e-6f,
     0.00776176f,
     0.62937936f,
     {-0.052788741f, -1.093656104f},
     {0.024193356f, 0.853506821f},
     {-0.001534289f, 2.09302184f},
     {-0.026092164f, 0.659557667f},
     {-0.015069811f, 0.540164268f},
     {-0.001359568f, 0.422035822f}},
}};

constexpr std::array<VelocityCoefficients, 2> kByWall{{
    {0.487126315f,
     0.690720018f,
     0.096584191f,
     -2.4113e-5f,
     0.046247486f,
     -0.603022524f,
     {},
     {},
     {},
     {0.012489792f, 0.456231351f},
     {0.010327167f, 0.34453874f},
     {0.000972072f, 0.087456901f},
     true,
     0.662605822f,
     1.791671253f},
    {1.87637899f,
     0.330877176f,
     -1.570665058f,
     5.301e-6f,
     0.007596966f,
     0.731736717f,
     {},
     {},
     {},
     {0.047797309f, 0.876400956f},
     {0.059998841f, 1.011393344f},
     {0.008135178f, 0.205686136f},
     true,
     0.572245697f,
     1.174505991f},
}};

constexpr std::array<SeparationCoefficients, 2> kSeparation{{
    {-0.2516922f, 1.2292063f, 0.6507937f, 0.80054104f, 0.03353647f},
    {-0.25313327f, 1.0864285f, 0.69357145f, 0.7810713f, 0.026042111f},
}};

std::size_t sizeOf(const DiffuserJetInputs& in) {
    return model::catalogueIndex(static_cast<int>(in.size), 2);
}

// Both temperature functions, on the equivalent spacing w.
DiffuserValue temperature(const DiffuserJetInputs& in, double x, double w) {
    w = std::clamp(w, 1.8, 4.2);
    const double Qs = sizeOf(in) == 0 ? in.q : 0.57333f * in.q;
    const auto quadratic = [w](float c2, float c1, float c0) {
        return (c2 * w + c1) * w + c0;
    };
    const double k2 = quadratic(-1.0446e-5f, 5.9622e-5f, -5.2499e-5f);
    const double k1 = quadratic(0.006090918f, -0.033287305f, 0.023151544f);
    const double k0 = quadratic(-0.956587824f, 3.995838761f, 4.915461896f);
    const double g2 = quadratic(0.004378738f, -0.050062679f, 0.134099693f);
    const double g1 = quadratic(-3.658145091f, 38.706009256f, -98.804260341f);
    const double g0 = quadratic(808.534625353f, -7985.451489852f, 19479.355793083f);
    const double p = 0.00017532f * std::exp(1.473944019f * w) + 0.098132177f;
    const double k = (k2 * Qs + k1) * Qs + k0;
    const double Fd = (g2 * Qs + g1) * Qs + g0;
    return temperatureDifference(x, single(k), single(p), Fd, in.dt);
}

} // namespace

DiffuserValue Diffuser_Cooling_vH1(const DiffuserJetInputs& in, double x, double s) {
    return regressionVelocity(kBetween[sizeOf(in)], in.dt, in.q, x, s);
}

DiffuserValue Diffuser_Cooling_vL(const DiffuserJetInputs& in, double x, double s) {
    return regressionVelocity(kByWall[sizeOf(in)], in.dt, in.q, x, s);
}

DiffuserValue Diffuser_Cooling_dtH1(const DiffuserJetInputs& in, double x, double s) {
    return temperature(in, x, s);
}

DiffuserValue Diffuser_Cooling_dtL(const DiffuserJetInputs& in, double x, double s) {
    return temperature(in, x, 2.0 * s);
}

DiffuserValue Diffuser_Cooling_Ld(const DiffuserJetInputs& in) {
    return ccSeparationPoint(kSeparation[sizeOf(in)], in.q, in.dt);
}

} // namespace rx20cc

// ---------------------------------------------------------------------------

namespace rx30cc {

namespace {

constexpr std::array<VelocityCoefficients, 4> kBetween{{
    {0.09136447f,
     0.3506219f,
     0.83219038f,
     -6.36e-6f,
     0.01565957f,
     -0.20131258f,
     {-0.000459337f, 0.00468085f},
     {-0.007588396f, -0.74037204f},
     {0.010306367f, 1.32673243f},
     {0.035679079f, 1.316030382f},
     {-0.000520318f, 0.119328171f},
     {-0.018255217f, -0.116655272f}},
    {-2.1406553f,
     -0.10231576f,
     2.782432f,
     -3.062e-5f,
     0.02585477f,
     -1.45794607f,
     {0.004760249f, 0.298136f},
     {0.001692398f, -0.17283794f},
     {-0.002332139f, 1.22687919f},
     {0.024709053f, 1.113692646f},
     {-0.018652433f, 0.741669575f},
     {0.000137822f, 0.488302805f}},
    {0.71779057f,
     0.10560487f,
     0.13476438f,
     9.86e-6f,
     0.00368288f,
     0.83009006f,
     {-0.001399188f, 0.01585515f},
     {-0.011554135f, -0.53687051f},
     {0.00555959f, 1.57439566f},
     {0.011628282f, 0.686381382f},
     {0.020574868f, 0.45685978f},
     {0.019567871f, 0.481700319f}},
    {-2.2388251f,
     -0.32759394f,
     2.2412279f,
     -5.12e-6f,
     0.01365918f,
     -0.3071298f,
     {0.026639139f, -1.53200828f},
     {0.007470918f, 0.30958187f},
     {-0.019977122f, 2.88086688f},
     {0.010280579f, 1.37093781f},
     {0.016153482f, 1.05591187f},
     {0.007499429f, 0.41235093f}},
}};

constexpr std::array<VelocityCoefficients, 4> kByWall{{
    {0.581129946f,
     0.389532057f,
     0.172845897f,
     -5.73e-6f,
     0.01391384f,
     -0.18738222f,
     {0.064099146f, 4.83648976f},
     {0.000835153f, -0.06695976f},
     {-0.056843331f, -4.14954249f},
     {0.013408537f, 1.095716688f},
     {-0.029791275f, 0.645928186f},
     {-0.007113272f, 0.296495485f}},
    {-1.910254599f,
     -0.388429626f,
     2.339711062f,
     -2.884e-5f,
     0.02449479f,
     -1.43393762f,
     {0.005634923f, -1.3514543f},
     {0.008115221f, 0.58099097f},
     {0.001150244f, 2.19884888f},
     {0.024965974f, 0.994941521f},
     {-0.001713444f, 1.262469438f},
     {0.002241619f, 0.409869904f}},
    {12.58217761f,
     0.040596865f,
     -12.05710537f,
     1.92e-6f,
     0.00712662f,
     0.00169004f,
     {-0.031815523f, -2.5681627f},
     {-0.011656035f, 0.25219706f},
     {0.05319226f, 3.19870147f},
     {0.023615132f, 0.942955863f},
     {-0.000886974f, 0.835312744f},
     {0.002173738f, 0.337917582f}},
    {13.41332185f,
     0.090026157f,
     -13.51392052f,
     -1.65e-6f,
     0.00821266f,
     -0.0002469f,
     {-0.014599247f, -3.85784252f},
     {-0.002435749f, 0.46095273f},
     {0.021483739f, 3.92513597f},
     {0.017976441f, 1.013044209f},
     {-0.014822391f, 1.082442253f},
     {0.001139103f, 0.267375801f}},
}};

constexpr std::array<SeparationCoefficients, 4> kSeparation{{
    {-0.18656401f, 1.0056757f, 0.60432434f, 0.57833397f, 0.11959986f},
    {-0.22520225f, 1.0952f, 0.6448f, 0.65173119f, 0.06246534f},
    {-0.33552924f, 1.1190541f, 0.79094595f, 0.63458222f, 0.06053049f},
    {-0.2598566f, 1.36125f, 0.62875003f, 0.70561415f, 0.03361439f},
}};

// The flow of each size on the scale of the 400.
constexpr std::array<float, 4> kFlowScale{1.44076f, 1.0f, 0.82069f, 0.61224f};

std::size_t sizeOf(const DiffuserJetInputs& in) {
    return model::catalogueIndex(static_cast<int>(in.size), 4);
}

DiffuserValue temperature(const DiffuserJetInputs& in, double x, double w) {
    const double Qs = in.q * kFlowScale[sizeOf(in)];
    const double Fd = ((-5.92e-5f * Qs + 0.04875665f) * Qs + 4.90703352f) *
                      (8.461e-5f * std::exp(2.135704983f * w) + 0.33758137f);
    const double p = 1.336242578f * std::exp(-0.393662773f * w) - 0.058324946f;
    const double k = 0.041143838f * std::exp(0.829207307f * w) + 0.375656138f;
    return temperatureDifference(x, single(k), single(p), Fd, in.dt);
}

} // namespace

DiffuserValue Diffuser_Cooling_vH1(const DiffuserJetInputs& in, double x, double s) {
    return regressionVelocity(kBetween[sizeOf(in)], in.dt, in.q, x, s);
}

DiffuserValue Diffuser_Cooling_vL(const DiffuserJetInputs& in, double x, double s) {
    return regressionVelocity(kByWall[sizeOf(in)], in.dt, in.q, x, s);
}

DiffuserValue Diffuser_Cooling_dtH1(const DiffuserJetInputs& in, double x, double s) {
    return temperature(in, x, std::clamp(s, 1.2, 6.0));
}

DiffuserValue Diffuser_Cooling_dtL(const DiffuserJetInputs& in, double x, double s) {
    return temperature(in, x, std::clamp(2.0 * s, 1.2, 9.0));
}

DiffuserValue Diffuser_Cooling_Ld(const DiffuserJetInputs& in) {
    return ccSeparationPoint(kSeparation[sizeOf(in)], in.q, in.dt);
}

} // namespace rx30cc

// ---------------------------------------------------------------------------

namespace rx70 {

namespace {

// The same for the three sizes; only the largest flow depends on the size.
constexpr VelocityCoefficients kBetween{0.00013365f,
                                        2.00763708f,
                                        1.05568903f,
                                        -0.81859504f,
                                        3.61325207f,
                                        -0.09208083f,
                                        {0.000176009f, 0.003318988f},
                                        {0.011512218f, -1.205867023f},
                                        {0.002399307f, 1.270874152f},
                                        {0.002617557f, -0.111192052f},
                                        {-0.001946688f, -0.370514986f},
                                        {-0.005393898f, 1.115681387f}};

constexpr VelocityCoefficients kByWall{0.00040154f,
                                       1.93884304f,
                                       1.02676788f,
                                       -0.12703512f,
                                       2.22135393f,
                                       0.18961934f,
                                       {-3.2818e-5f, 0.0005631f},
                                       {-0.009064473f, -1.732867951f},
                                       {0.009675474f, 0.828571429f},
                                       {0.00012727f, -0.025784298f},
                                       {-0.002406465f, -0.696551779f},
                                       {0.005233714f, 0.95883286f}};

struct Separation {
    float kL, AL, BL, kPhi, APhi, CPhi;
};
constexpr std::array<Separation, 3> kSeparation{{
    {-0.22273003f, 0.99755555f, 0.67244446f, 1.530782f, -4.248452f, 4.2484574f},
    {-0.27725887f, 1.44f, 0.64f, 1.2431859f, -4.308569f, 4.3064442f},
    {-0.25370228f, 1.3356521f, 0.62434781f, 0.84961045f, -5.3627014f, 5.3590713f},
}};

// Fd, p and k of the temperature functions; wFd is the spacing the flow
// factor takes, w the clamped one of p and k.
DiffuserValue temperature(const DiffuserJetInputs& in, double x, double w, double wFd) {
    const double phi = relativeFlow(in);
    const double Fd = (2.163758757f * std::exp(-0.586061458f * wFd) + 0.245407795f) *
                      ((-4.798904821f * phi + 7.641831039f) * phi + 14.177079607f);
    const double p = 0.009254733f * std::exp(0.686205276f * w) + 0.281223332f;
    const double k = 3.412057734f * std::exp(-0.317583071f * w) + 0.094835438f;
    return temperatureDifference(x, single(k), single(p), Fd, in.dt);
}

} // namespace

double relativeFlow(const DiffuserJetInputs& in) {
    const double Qmax = rx70MaximumFlow(static_cast<int>(in.size), in.regulation);
    return (in.q / 3600) / Qmax;
}

DiffuserValue Diffuser_Cooling_vH1(const DiffuserJetInputs& in, double x, double s) {
    return regressionVelocity(kBetween, in.dt, relativeFlow(in), x, s);
}

DiffuserValue Diffuser_Cooling_vL(const DiffuserJetInputs& in, double x, double s) {
    return regressionVelocity(kByWall, in.dt, relativeFlow(in), x, s);
}

DiffuserValue Diffuser_Cooling_dtH1(const DiffuserJetInputs& in, double x, double s) {
    return temperature(in, x, std::clamp(s, 1.2, 6.0), s);
}

DiffuserValue Diffuser_Cooling_dtL(const DiffuserJetInputs& in, double x, double s) {
    const double w = std::clamp(2.0 * s, 1.2, 9.0);
    return temperature(in, x, w, w);
}

DiffuserValue Diffuser_Cooling_Ld(const DiffuserJetInputs& in) {
    const Separation& c = kSeparation[model::catalogueIndex(static_cast<int>(in.size), 3)];
    const double phi = relativeFlow(in);
    return DiffuserValue::finite((c.AL * std::exp(-c.kL * in.dt) + c.BL) *
                                 (c.APhi * std::exp(-c.kPhi * phi) + c.CPhi));
}

} // namespace rx70

// ---------------------------------------------------------------------------
// Wall-jet family

namespace {

constexpr double kPi = 3.141593;
constexpr double kGravityConstant = 9.79321;
constexpr double kBuoyancyFactor = 2.83;

constexpr std::array<WallJetSize, 8> kCq10Sizes{{
    {96.153846f, 0.0104f, 0.066f, 0.032f, 0.032f},
    {54.054054f, 0.0185f, 0.094f, 0.04f, 0.04f},
    {35.842294f, 0.0279f, 0.122f, 0.044f, 0.044f},
    {22.727273f, 0.044f, 0.149f, 0.056f, 0.056f},
    {15.923567f, 0.0628f, 0.177f, 0.065f, 0.065f},
    {13.736264f, 0.0728f, 0.194f, 0.074f, 0.074f},
    {8.5106383f, 0.1175f, 0.244f, 0.087f, 0.087f},
    {7.8125f, 0.128f, 0.257f, 0.096f, 0.096f},
}};

constexpr std::array<WallJetSize, 8> kRx10Sizes{{
    {117.64706f, 0.0085f, 0.068f, 0.013f, 0.013f},
    {63.694268f, 0.0157f, 0.096f, 0.016f, 0.016f},
    {38.910506f, 0.0257f, 0.124f, 0.02f, 0.02f},
    {26.246719f, 0.0381f, 0.152f, 0.024f, 0.024f},
    {18.656716f, 0.0536f, 0.18f, 0.029f, 0.029f},
    {13.69863f, 0.073f, 0.208f, 0.034f, 0.034f},
    {10.471204f, 0.0955f, 0.236f, 0.04f, 0.04f},
    {8.6956522f, 0.115f, 0.264f, 0.046f, 0.046f},
}};

// Size 625 has the data of size 600.
constexpr std::array<WallJetSize, 5> kRx30Sizes{{
    {92.592593f, 0.0108f, 0.127f, 0.03f, 0.024f},
    {51.813472f, 0.0193f, 0.168f, 0.039f, 0.032f},
    {35.714286f, 0.028f, 0.22f, 0.041f, 0.033f},
    {25.0f, 0.04f, 0.265f, 0.055f, 0.054f},
    {25.0f, 0.04f, 0.265f, 0.055f, 0.054f},
}};

// tq(x) = At exp(-kt x) + Bt.
struct QuotientCurve {
    float At, kt, Bt;
};

// CQ-10 and RX-10 share them by size.
constexpr std::array<QuotientCurve, 8> kSquareAndRoundQuotient{{
    {0.98405f, 2.0415246f, 0.01572f},
    {0.97366f, 1.7900295f, 0.02564f},
    {0.98395f, 1.1169939f, 0.01595f},
    {0.97775f, 0.98624192f, 0.02179f},
    {0.97148f, 0.8850419f, 0.02732f},
    {0.9636f, 0.81964525f, 0.03451f},
    {0.97717f, 0.61438647f, 0.02208f},
    {0.97432f, 0.60213396f, 0.02475f},
}};

constexpr std::array<QuotientCurve, 5> kRx30Quotient{{
    {0.358f, 0.92878969f, 0.02252f},
    {0.40318f, 0.75377263f, 0.02548f},
    {0.50491f, 0.81629321f, 0.0325f},
    {0.55231f, 0.76968074f, 0.03606f},
    {0.55231f, 0.76968074f, 0.03606f},
}};

// One base-velocity curve Ab exp(-kb H1) + Bb at the parameter value P.
struct BaseCurve {
    float P, Ab, kb, Bb;
};

constexpr std::array<BaseCurve, 11> kRx10Base{{
    {0.2f, 0.59097f, 2.7690859f, 0.05167f},
    {0.3f, 0.58838f, 1.5302453f, 0.02524f},
    {0.4f, 0.79115f, 1.5998464f, 0.05067f},
    {0.5f, 0.94961f, 1.5529638f, 0.07176f},
    {0.6f, 1.11046f, 1.4381661f, 0.07696f},
    {0.7f, 1.19653f, 1.2782656f, 0.07918f},
    {0.8f, 1.3524f, 1.2335932f, 0.08066f},
    {0.9f, 1.505f, 1.1875497f, 0.08066f},
    {1.0f, 1.6576f, 1.1448197f, 0.08066f},
    {1.1f, 1.8102f, 1.1050578f, 0.08066f},
    {1.2f, 1.9628f, 1.0679653f, 0.08066f},
}};

constexpr std::array<BaseCurve, 11> kCq10Base{{
    {0.2f, 0.53155f, 2.2102867f, 0.04311f},
    {0.3f, 0.67025f, 1.9677292f, 0.05862f},
    {0.4f, 0.80895f, 1.773144f, 0.07413f},
    {0.5f, 0.94297f, 1.558312f, 0.07619f},
    {0.6f, 1.10244f, 1.4592788f, 0.08535f},
    {0.7f, 1.19171f, 1.3088149f, 0.08746f},
    {0.8f, 1.36375f, 1.2705673f, 0.08964f},
    {0.9f, 1.50245f, 1.186493f, 0.08964f},
    {1.0f, 1.64115f, 1.1128546f, 0.08964f},
    {1.1f, 1.77985f, 1.0478226f, 0.08964f},
    {1.2f, 1.91855f, 0.98997159f, 0.08964f},
}};

constexpr std::array<BaseCurve, 8> kRx30Base{{
    {0.03f, 0.78338f, 1.6128512f, 0.0f},
    {0.05f, 1.00984f, 1.6502195f, 0.0055f},
    {0.07f, 1.50485f, 1.9327406f, 0.02346f},
    {0.1f, 1.56973f, 1.7290269f, 0.03559f},
    {0.15f, 2.31065f, 1.7572222f, 0.06795f},
    {0.2f, 2.77797f, 1.7062226f, 0.09879f},
    {0.25f, 2.46738f, 1.4240349f, 0.10201f},
    {0.3f, 3.38803f, 1.4704801f, 0.11937f},
}};

// What sets the three wall-jet models apart.
struct WallJetModel {
    std::span<const WallJetSize> sizes;
    std::span<const QuotientCurve> quotient;
    std::span<const BaseCurve> base;
    double cj;          // velocity factor of the wall jet
    double cm;          // buoyancy constant
    double cw;          // drop constant by the wall
    double leastTqPath; // tq fails below this path length, m (0: never)
};

const WallJetModel kCq10Jet{kCq10Sizes, kSquareAndRoundQuotient, kCq10Base, 3.1, 0.3, 0.1, 0.0};
const WallJetModel kRx10Jet{kRx10Sizes, kSquareAndRoundQuotient, kRx10Base, 2.1, 0.3, 0.1, 0.0};
const WallJetModel kRx30Jet{kRx30Sizes, kRx30Quotient, kRx30Base, 2.1, 0.35, 0.25, 0.1};

const WallJetModel& wallJetModel(int type) {
    switch (type) {
    case kCq10:
        return kCq10Jet;
    case kRx10:
        return kRx10Jet;
    default:
        return kRx30Jet;
    }
}

template <typename T> const T& bySize(std::span<const T> table, std::size_t size) {
    return table[model::catalogueIndex(static_cast<int>(size), table.size())];
}

DiffuserValue quotient(const WallJetModel& m, const DiffuserJetInputs& in, double x) {
    if (x < m.leastTqPath) {
        return DiffuserValue::failed();
    }
    const QuotientCurve& c = bySize(m.quotient, in.size);
    return DiffuserValue::finite(c.At * std::exp(-c.kt * x) + c.Bt);
}

// Ar = dt g b0 / To / u0^2, with dt and To in single precision.
double archimedes(const DiffuserJetInputs& in, double b0, double u0) {
    return static_cast<double>(single(in.dt)) * kGravityConstant * b0 /
           static_cast<double>(single(in.To)) / (u0 * u0);
}

// The base velocity of the curve set at the drop y for the parameter P.
double baseVelocity(std::span<const BaseCurve> curves, double y, double P) {
    const auto at = [y](const BaseCurve& c) {
        return static_cast<double>(single(c.Ab * std::exp(-c.kb * y) + c.Bb));
    };
    if (P < curves.front().P) {
        return at(curves.front());
    }
    for (std::size_t i = 0; i + 1 < curves.size(); ++i) {
        if (P < curves[i + 1].P) {
            const double below = at(curves[i]);
            return below + (at(curves[i + 1]) - below) * (P - curves[i].P) /
                               (curves[i + 1].P - curves[i].P);
        }
    }
    return at(curves.back());
}

// u(x) in full precision; none for x <= r0, no outlet velocity or a negative
// radicand.
std::optional<double> jetVelocity(const DiffuserJetInputs& in, double x, double b0) {
    const WallJetModel& m = wallJetModel(in.type);
    const double u0 = effectiveVelocity(in);
    const double r0 = bySize(m.sizes, in.size).r0;
    if (!(u0 > 0.0) || !(x > r0)) {
        return std::nullopt;
    }
    const double radicand = std::cos(kPi / 6) * r0 * b0 / x / (x - r0);
    if (!(radicand >= 0.0)) {
        return std::nullopt;
    }
    const double u = m.cj * u0 * std::sqrt(radicand);
    if (!std::isfinite(u)) {
        return std::nullopt;
    }
    return u;
}

// The buoyancy term sqrt((2.83 sqrt(y cm / c) - 1) |Ar tq| / cm), rounded to
// single precision; fails where the radicand is negative.
DiffuserValue buoyancy(double y, double cm, double c, double Ar, double tq) {
    if (!(y >= 0.0)) {
        return DiffuserValue::failed();
    }
    const double radicand =
        (kBuoyancyFactor * std::sqrt(y * cm / c) - 1.0) * std::abs(Ar * tq) / cm;
    if (!(radicand >= 0.0)) {
        return DiffuserValue::failed();
    }
    return DiffuserValue::finite(std::sqrt(radicand));
}

DiffuserValue betweenVelocity(const WallJetModel& m, const DiffuserJetInputs& in,
                              std::optional<double> (*parameter)(const DiffuserJetInputs&)) {
    const double u0 = effectiveVelocity(in);
    const double b0 = bySize(m.sizes, in.size).b0;
    const std::optional<double> uHalf = jetVelocity(in, 0.5 * in.dl, b0);
    const DiffuserValue tq = quotient(m, in, 0.5 * in.dl);
    const std::optional<double> P = parameter(in);
    if (!uHalf || !tq.valid() || !P) {
        return DiffuserValue::failed();
    }
    const DiffuserValue lift = buoyancy(in.H1, m.cm, 0.1, archimedes(in, b0, u0), tq.value);
    if (!lift.valid()) {
        return DiffuserValue::failed();
    }
    return DiffuserValue::finite(baseVelocity(m.base, in.H1, *P) +
                                 static_cast<double>(lift.value) * *uHalf);
}

DiffuserValue wallVelocity(const WallJetModel& m, const DiffuserJetInputs& in, double X, double y) {
    const double u0 = effectiveVelocity(in);
    const double b0 = bySize(m.sizes, in.size).b0Wall;
    const std::optional<double> uPath = jetVelocity(in, X + y, b0);
    const std::optional<double> uWall = jetVelocity(in, X, b0);
    const DiffuserValue tq = quotient(m, in, X);
    if (!uPath || !uWall || !tq.valid()) {
        return DiffuserValue::failed();
    }
    const DiffuserValue lift = buoyancy(y, m.cm, m.cw, archimedes(in, b0, u0), tq.value);
    if (!lift.valid()) {
        return DiffuserValue::failed();
    }
    return DiffuserValue::finite(static_cast<double>(single(*uPath)) +
                                 static_cast<double>(lift.value) * *uWall);
}

// CQ-10 and RX-10 read their base curves at the jet velocity u(dl/2).
std::optional<double> halfSpacingVelocity(const DiffuserJetInputs& in) {
    return jetVelocity(in, 0.5 * in.dl, bySize(wallJetModel(in.type).sizes, in.size).b0);
}

// RX-30: the ratio r of the size's rval function.
DiffuserValue rx30SizeRatio(const DiffuserJetInputs& in) {
    switch (model::catalogueIndex(static_cast<int>(in.size), kRx30Sizes.size())) {
    case 1:
        return rx30::Diffuser_400_rval(in.Vol, in.dl, in.db);
    case 2:
        return rx30::Diffuser_500_rval(in.Vol, in.dl, in.db);
    case 3:
    case 4:
        return rx30::Diffuser_600_rval(in.Vol, in.dl, in.db);
    default:
        return rx30::Diffuser_300_rval(in.Vol, in.dl, in.db);
    }
}

std::optional<double> rx30Ratio(const DiffuserJetInputs& in) {
    const DiffuserValue r = rx30SizeRatio(in);
    if (!r.valid()) {
        return std::nullopt;
    }
    return r.value;
}

// One flow breakpoint of an rval function: the curve c (1 - e^(k dl - 11))
// for db below 4 m and for db from 4 m on.
struct RatioCurve {
    float Vol;
    float cNarrow, kNarrow;
    float cWide, kWide;
};

DiffuserValue ratio(std::span<const RatioCurve> curves, double Vol, double dl, double db) {
    if (!(Vol >= curves.front().Vol) || !(Vol <= curves.back().Vol)) {
        return DiffuserValue::failed();
    }
    // No spacing across the room (db = 0) counts as a wide one.
    const bool wide = db >= 4.0 || db == 0.0;
    const auto at = [dl, wide](const RatioCurve& c) {
        const double cj = wide ? c.cWide : c.cNarrow;
        const double kj = wide ? c.kWide : c.kNarrow;
        return cj * (1.0 - std::pow(2.71828, kj * dl - 11.0));
    };
    for (std::size_t j = 0; j + 1 < curves.size(); ++j) {
        if (Vol <= curves[j + 1].Vol) {
            const double below = at(curves[j]);
            return DiffuserValue::finite(below + (at(curves[j + 1]) - below) *
                                                     (Vol - curves[j].Vol) /
                                                     (curves[j + 1].Vol - curves[j].Vol));
        }
    }
    return DiffuserValue::finite(at(curves.back()));
}

constexpr std::array<RatioCurve, 6> kRatio300{{
    {40, 0.07f, 2.49f, 0.03f, 2.49f},
    {50, 0.095f, 2.37f, 0.056f, 2.21f},
    {60, 0.125f, 2.12f, 0.079f, 2.02f},
    {70, 0.147f, 1.96f, 0.095f, 1.84f},
    {90, 0.195f, 1.82f, 0.133f, 1.81f},
    {110, 0.259f, 1.71f, 0.179f, 1.77f},
}};
constexpr std::array<RatioCurve, 6> kRatio400{{
    {60, 0.081f, 2.5f, 0.07f, 1.82f},
    {80, 0.121f, 2.35f, 0.103f, 1.8f},
    {100, 0.159f, 2.11f, 0.136f, 1.78f},
    {125, 0.204f, 1.97f, 0.18f, 1.76f},
    {150, 0.25f, 1.81f, 0.22f, 1.74f},
    {175, 0.295f, 1.73f, 0.26f, 1.71f},
}};
constexpr std::array<RatioCurve, 6> kRatio500{{
    {70, 0.078f, 2.45f, 0.04f, 2.41f},
    {90, 0.11f, 2.24f, 0.07f, 2.16f},
    {125, 0.16f, 2.09f, 0.111f, 1.99f},
    {150, 0.2f, 1.93f, 0.138f, 1.83f},
    {180, 0.25f, 1.81f, 0.174f, 1.8f},
    {210, 0.305f, 1.73f, 0.213f, 1.76f},
}};
constexpr std::array<RatioCurve, 6> kRatio600{{
    {100, 0.104f, 2.41f, 0.061f, 2.39f},
    {125, 0.135f, 2.17f, 0.087f, 2.18f},
    {150, 0.165f, 2.03f, 0.112f, 2.0f},
    {200, 0.23f, 1.83f, 0.154f, 1.83f},
    {250, 0.3f, 1.8f, 0.2f, 1.79f},
    {300, 0.383f, 1.76f, 0.253f, 1.76f},
}};

} // namespace

const WallJetSize& wallJetSize(int type, std::size_t size) {
    return bySize(wallJetModel(type).sizes, size);
}

double effectiveVelocity(const DiffuserJetInputs& in) {
    return (in.Vol / 1000) * wallJetSize(in.type, in.size).inverseAeff;
}

DiffuserValue wallJetVelocity(const DiffuserJetInputs& in, double x, double b0) {
    const std::optional<double> u = jetVelocity(in, x, b0);
    return u ? DiffuserValue::finite(*u) : DiffuserValue::failed();
}

namespace cq10 {
DiffuserValue Diffuser_tq(const DiffuserJetInputs& in, double x) {
    return quotient(kCq10Jet, in, x);
}
DiffuserValue Diffuser_Cooling_vH1(const DiffuserJetInputs& in) {
    return betweenVelocity(kCq10Jet, in, halfSpacingVelocity);
}
DiffuserValue Diffuser_Cooling_vL(const DiffuserJetInputs& in, double X, double y) {
    return wallVelocity(kCq10Jet, in, X, y);
}
} // namespace cq10

namespace rx10 {
DiffuserValue Diffuser_tq(const DiffuserJetInputs& in, double x) {
    return quotient(kRx10Jet, in, x);
}
DiffuserValue Diffuser_Cooling_vH1(const DiffuserJetInputs& in) {
    return betweenVelocity(kRx10Jet, in, halfSpacingVelocity);
}
DiffuserValue Diffuser_Cooling_vL(const DiffuserJetInputs& in, double X, double y) {
    return wallVelocity(kRx10Jet, in, X, y);
}
} // namespace rx10

namespace rx30 {
DiffuserValue Diffuser_tq(const DiffuserJetInputs& in, double x) {
    return quotient(kRx30Jet, in, x);
}
DiffuserValue Diffuser_Cooling_vH1(const DiffuserJetInputs& in) {
    return betweenVelocity(kRx30Jet, in, rx30Ratio);
}
DiffuserValue Diffuser_Cooling_vL(const DiffuserJetInputs& in, double X, double y) {
    return wallVelocity(kRx30Jet, in, X, y);
}
DiffuserValue Diffuser_300_rval(double Vol, double dl, double db) {
    return ratio(kRatio300, Vol, dl, db);
}
DiffuserValue Diffuser_400_rval(double Vol, double dl, double db) {
    return ratio(kRatio400, Vol, dl, db);
}
DiffuserValue Diffuser_500_rval(double Vol, double dl, double db) {
    return ratio(kRatio500, Vol, dl, db);
}
DiffuserValue Diffuser_600_rval(double Vol, double dl, double db) {
    return ratio(kRatio600, Vol, dl, db);
}
} // namespace rx30

const RegressionOperations& regressionOperations(int type) {
    static constexpr RegressionOperations kRx20CcOperations{
        rx20cc::Diffuser_Cooling_vH1, rx20cc::Diffuser_Cooling_vL, rx20cc::Diffuser_Cooling_dtH1,
        rx20cc::Diffuser_Cooling_dtL, rx20cc::Diffuser_Cooling_Ld};
    static constexpr RegressionOperations kRx30CcOperations{
        rx30cc::Diffuser_Cooling_vH1, rx30cc::Diffuser_Cooling_vL, rx30cc::Diffuser_Cooling_dtH1,
        rx30cc::Diffuser_Cooling_dtL, rx30cc::Diffuser_Cooling_Ld};
    static constexpr RegressionOperations kRx70Operations{
        rx70::Diffuser_Cooling_vH1, rx70::Diffuser_Cooling_vL, rx70::Diffuser_Cooling_dtH1,
        rx70::Diffuser_Cooling_dtL, rx70::Diffuser_Cooling_Ld};
    switch (type) {
    case kRx20Cc:
        return kRx20CcOperations;
    case kRx30Cc:
        return kRx30CcOperations;
    default:
        return kRx70Operations;
    }
}

const WallJetOperations& wallJetOperations(int type) {
    static constexpr WallJetOperations kCq10Operations{
        cq10::Diffuser_tq, cq10::Diffuser_Cooling_vH1, cq10::Diffuser_Cooling_vL};
    static constexpr WallJetOperations kRx10Operations{
        rx10::Diffuser_tq, rx10::Diffuser_Cooling_vH1, rx10::Diffuser_Cooling_vL};
    static constexpr WallJetOperations kRx30Operations{
        rx30::Diffuser_tq, rx30::Diffuser_Cooling_vH1, rx30::Diffuser_Cooling_vL};
    switch (type) {
    case kCq10:
        return kCq10Operations;
    case kRx10:
        return kRx10Operations;
    default:
        return kRx30Operations;
    }
}

} // namespace orx::diffusers
