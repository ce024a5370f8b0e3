#pragma once

#include "diffusers/DiffuserJetModel.h"

#include <array>

// The fitted coefficients of the diffuser jet models, per model and size, as
// the models were fitted; the jet model (DiffuserJetModel.cpp) evaluates
// them. The values are the models' own to the last digit: every printed
// figure depends on them.
namespace orx::diffusers::coefficients {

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

// The separation point Ld = c q^p (A exp(-k dt) + B) of the CC models.
struct SeparationCoefficients {
    float kL, AL, BL, pL, cL;
};

// By size: the velocity between the diffusers, the velocity by the wall and
// the separation point.
namespace rx20cc {
extern const std::array<VelocityCoefficients, 2> kBetween;
extern const std::array<VelocityCoefficients, 2> kByWall;
extern const std::array<SeparationCoefficients, 2> kSeparation;
} // namespace rx20cc

namespace rx30cc {
extern const std::array<VelocityCoefficients, 4> kBetween;
extern const std::array<VelocityCoefficients, 4> kByWall;
extern const std::array<SeparationCoefficients, 4> kSeparation;
// The flow of each size on the scale of the 400.
extern const std::array<float, 4> kFlowScale;
} // namespace rx30cc

namespace rx70 {
// The same for the three sizes; only the largest flow depends on the size.
extern const VelocityCoefficients kBetween;
extern const VelocityCoefficients kByWall;
// Ld = (AL exp(-kL dt) + BL) (APhi exp(-kPhi phi) + CPhi), phi the relative
// flow.
struct Separation {
    float kL, AL, BL, kPhi, APhi, CPhi;
};
extern const std::array<Separation, 3> kSeparation;
} // namespace rx70

// ---------------------------------------------------------------------------
// Wall-jet family

extern const std::array<WallJetSize, 8> kCq10Sizes;
extern const std::array<WallJetSize, 8> kRx10Sizes;
// Size 625 has the data of size 600.
extern const std::array<WallJetSize, 5> kRx30Sizes;

// tq(x) = At exp(-kt x) + Bt.
struct QuotientCurve {
    float At, kt, Bt;
};
// CQ-10 and RX-10 share them by size.
extern const std::array<QuotientCurve, 8> kSquareAndRoundQuotient;
extern const std::array<QuotientCurve, 5> kRx30Quotient;

// One base-velocity curve Ab exp(-kb H1) + Bb at the parameter value P.
struct BaseCurve {
    float P, Ab, kb, Bb;
};
extern const std::array<BaseCurve, 11> kRx10Base;
extern const std::array<BaseCurve, 11> kCq10Base;
extern const std::array<BaseCurve, 8> kRx30Base;

// One flow breakpoint of an rval function of the RX-30: the curve
// c (1 - e^(k dl - 11)) for db below 4 m and for db from 4 m on.
struct RatioCurve {
    float Vol;
    float cNarrow, kNarrow;
    float cWide, kWide;
};
extern const std::array<RatioCurve, 6> kRatio300;
extern const std::array<RatioCurve, 6> kRatio400;
extern const std::array<RatioCurve, 6> kRatio500;
extern const std::array<RatioCurve, 6> kRatio600;

} // namespace orx::diffusers::coefficients
