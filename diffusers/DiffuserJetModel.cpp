#include "diffusers/DiffuserJetModel.h"

#include "diffusers/DiffuserJetCoefficients.h"
#include "model/CatalogueIndex.h"
#include "model/DesignState.h"
#include "model/PhysicalConstants.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace orx::diffusers {

using coefficients::BaseCurve;
using coefficients::QuotientCurve;
using coefficients::RatioCurve;
using coefficients::SeparationCoefficients;
using coefficients::VelocityCoefficients;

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

// The separation point of a CC model; fails without an air flow.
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
    static_cast<placement::CeilingGrid&>(in) = placement::ceilingGridOf(d);
    in.type = static_cast<int>(model::catalogueIndex(d.type, kDiffuserModelCount));
    in.size = model::catalogueIndex(d.size, diffuserModel(in.type).sizes.size());
    in.Vol = d.Vol;
    in.q = d.Vol * 3600 * 0.001;
    in.To = state.to + model::kKelvinOffset;
    in.tz = state.tz;
    in.dt = in.tz - in.To;
    in.H = state.spaceHeight;
    in.h = state.occupiedZoneHeight;
    in.H1 = in.H - in.h;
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

using coefficients::rx20cc::kBetween;
using coefficients::rx20cc::kByWall;
using coefficients::rx20cc::kSeparation;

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

using coefficients::rx30cc::kBetween;
using coefficients::rx30cc::kByWall;
using coefficients::rx30cc::kFlowScale;
using coefficients::rx30cc::kSeparation;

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

using coefficients::rx70::kBetween;
using coefficients::rx70::kByWall;
using coefficients::rx70::kSeparation;
using coefficients::rx70::Separation;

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

using coefficients::kCq10Base;
using coefficients::kCq10Sizes;
using coefficients::kRatio300;
using coefficients::kRatio400;
using coefficients::kRatio500;
using coefficients::kRatio600;
using coefficients::kRx10Base;
using coefficients::kRx10Sizes;
using coefficients::kRx30Base;
using coefficients::kRx30Quotient;
using coefficients::kRx30Sizes;
using coefficients::kSquareAndRoundQuotient;

constexpr double kBuoyancyFactor = 2.83;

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
    return static_cast<double>(single(in.dt)) * model::kGravity * b0 /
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
    const double radicand = std::cos(model::kTabulatedPi / 6) * r0 * b0 / x / (x - r0);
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

// The ratio r at the air flow Vol, interpolated between the breakpoints
// around it; fails outside them.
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
