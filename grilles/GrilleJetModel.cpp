#include "grilles/GrilleJetModel.h"

#include "grilles/GrilleCatalogue.h"
#include "model/DesignState.h"

namespace orx::grilles {

namespace {

constexpr double kPi = 3.141593;
constexpr double kHalfPi = 3.141593 * 0.5;
constexpr double kGravityConstant = 9.79321;
constexpr float kScanLimit = 0.1f;
constexpr float kBoundaryLimit = 0.2f;
constexpr float kUnbounded = std::numeric_limits<float>::lowest();

// The Coanda exponent starts at 0.15 and is lowered by 0.01 while the jet
// boundary still lies beyond the ceiling (or the floor). Where the clearance
// ratio of the factor K = ratio^c is below 1, a negative exponent bends the
// jet harder and the search ends within a few dozen steps; it is bounded at
// c = -1.0 (115 lowerings). Where the ratio is 1 or more, an exponent below 0
// would only straighten the jet, so the boundary could never come back: the
// search stops at c = 0, the plain trajectory (15 lowerings).
constexpr float kCoandaExponent = 0.15f;
constexpr int kLoweringsToMinusOne = 115;
constexpr int kLoweringsToZero = 15;

constexpr bool kStrict = true;
constexpr bool kAtLeast = false;

// min and max that keep a NaN, so that a wall jet that cannot be computed is
// reported as such instead of being hidden behind its cap.
float cappedBy(float limit, double value) {
    if (std::isnan(value)) {
        return static_cast<float>(value);
    }
    return static_cast<float>(value < limit ? value : limit);
}

float largerOf(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return a > b ? a : b;
}

float halfWidth(const JetStep& step) {
    return 0.5f * JetKernel::radius(step, kScanLimit);
}

// A jet turned into a wall jet along a ceiling or wall, from the reference
// step with half-width b, direction theta and velocity vr.
struct WallJet {
    double b;
    double vr;
    double K1;
    double W;

    // c is the cosine the case names; sign is -1 for the heating wall jet
    // that runs down the opposite wall.
    WallJet(float halfWidthB, float theta, float referenceVelocity, double c, double sign = 1.0)
        : b(halfWidthB)
        , vr(referenceVelocity)
        , K1((b * 0.34) / 0.8 + sign * (0.39 * b * c) / 0.8)
        , W(0.8 * b * (std::cos(static_cast<double>(theta)) * 1.0 + 1.0)) {}

    double spread(double d) const { return (d / W - 1.0) * (b * 0.22 / K1) + 1.0; }
    double at(double d) const { return vr * std::sqrt(W / d) / std::sqrt(spread(d)); }
};

// The falling flow after the collision of the two jets in the middle of the
// space: velocity after a fall of dz from a collision at centreline
// velocity vm.
double fall(double vm, double dz) {
    const auto e = [dz](double k) {
        return std::exp(-k * dz);
    };
    struct Node {
        double v;
        double g;
        double factor; // 1 / spacing to the next node
    };
    const Node nodes[] = {
        {0.2, 0.2 * e(1), 10},
        {0.3, 0.3 * e(1), 10},
        {0.4, 0.4 * e(1), 10},
        {0.5, 0.45224 * e(1.079295867376124) + 0.04763, 10},
        {0.6, 0.55145 * e(0.9781864423359092) + 0.04816, 5},
        {0.8, 0.73255 * e(0.9377784029633799) + 0.06674, 5},
        {1.0, 0.92392 * e(0.88606136861039) + 0.07521, 5},
        {1.2, 1.1157 * e(0.858833532296435) + 0.0831, 3.3333333},
        {1.5, 1.40358 * e(0.7674655983545537) + 0.08977, 2},
        {2.0, 1.9062 * e(0.6238303181534622) + 0.09244, 2},
        {2.5, 2.39104 * e(0.5954046667817783) + 0.10672, 0},
    };
    if (vm < nodes[0].v) {
        return nodes[0].g;
    }
    for (std::size_t i = 0; i + 1 < std::size(nodes); ++i) {
        if (vm < nodes[i + 1].v) {
            return nodes[i].g + (vm - nodes[i].v) * (nodes[i + 1].g - nodes[i].g) * nodes[i].factor;
        }
    }
    return (vm - 0.10896) * e(0.5954046667817783) + 0.10672;
}

JetVelocities finished(JetVelocities result) {
    if (!std::isfinite(result.vH1) || !std::isfinite(result.vH2)) {
        return {1, 0.0f, 0.0f, result.jetCase};
    }
    return result;
}

JetVelocities notComputable() {
    return {1, 0.0f, 0.0f, JetCase::none};
}

// A grille mounted so close to the ceiling that its jet cannot develop
// below it.
bool isLowMounting(const JetInputs& in) {
    return (in.Hs - in.H) - in.Hg * 0.5 < std::sqrt(in.B * in.Hg);
}

// Whether a jet that reaches the ceiling still rises by less than 10 degrees
// somewhere on its way there while it is faster than the permissible
// velocity. The scan follows the jet up to the ceiling whatever its
// velocity.
bool approachesCeilingShallowly(const JetKernel& k) {
    const JetInputs& in = k.inputs();
    bool shallow = false;
    k.scan(kUnbounded, kAtLeast, [&](const JetStep& st) {
        if (in.H + st.y >= in.Hs) {
            return false;
        }
        if (st.v >= in.vp && st.theta * 180 / kPi < 10) {
            shallow = true;
        }
        return true;
    });
    return shallow;
}

// The boundary scan of the Coanda search: the last step at which the jet is
// still at least 0.2 m/s fast, with its direction. It runs many times over,
// so only that one step's direction is computed.
std::optional<JetStep> lastStepAtBoundaryVelocity(const JetKernel& k, float K, float Ar) {
    std::optional<JetStep> last;
    k.scan<false>(kBoundaryLimit, kAtLeast, K, Ar, [&](const JetStep& st) {
        if (st.v >= kBoundaryLimit) {
            last = st;
        }
        return true;
    });
    if (last) {
        last->theta = JetKernel::direction(*last);
    }
    return last;
}

// The Coanda factor of a case: K = ratio^c, or 1 where the case has none.
struct CoandaFactor {
    std::optional<double> ratio;

    float at(float c) const {
        return ratio ? static_cast<float>(std::pow(*ratio, static_cast<double>(c))) : 1.0f;
    }
    int mostLowerings() const {
        return ratio && *ratio < 1.0 ? kLoweringsToMinusOne : kLoweringsToZero;
    }
};

// Lowers the Coanda exponent while the boundary at 0.2 m/s still lies
// beyond the surface the jet clings to, and returns the final factor.
// `beyond(K, Ar)` runs one boundary scan; the first one uses `Ar`, the
// repeated ones `laterAr`. A repetition that would scan the very same
// trajectory again (the same K and Ar, or no buoyancy at all, where K has no
// effect) cannot change the answer, and ends the search.
template <typename Beyond>
float lowerCoandaExponent(Beyond beyond, const CoandaFactor& factor, float Ar, float laterAr) {
    float c = kCoandaExponent;
    float K = factor.at(c);
    float usedAr = Ar;
    for (int lowered = 0; lowered < factor.mostLowerings() && beyond(K, usedAr); ++lowered) {
        const float nextC = static_cast<float>(c - 0.01);
        const float nextK = factor.at(nextC);
        const bool sameTrajectory =
            laterAr == usedAr && (nextK == K || (laterAr == 0.0f && usedAr == 0.0f));
        if (sameTrajectory) {
            break;
        }
        c = nextC;
        K = nextK;
        usedAr = laterAr;
    }
    return K;
}

} // namespace

JetInputs jetInputs(const model::DesignState& state) {
    const GrilleDimensions dims = grilleDimensions(state.grille.type, state.grille.size);
    JetInputs in;
    in.L = state.spaceLength;
    in.Hs = state.spaceHeight;
    in.hoz = state.occupiedZoneHeight;
    in.H = state.grille.H;
    in.B = dims.B;
    in.Hg = dims.Hg;
    in.Aeff = dims.Aeff;
    in.Vol = state.grille.Vol;
    in.alpha = state.grille.jetAngle;
    in.to = state.to;
    in.tz = state.tz;
    in.vp = state.vH1;
    return in;
}

JetKernel::JetKernel(const JetInputs& in)
    : in_(in) {
    u0_ = static_cast<float>(0.001 * in.Vol / in.Aeff);
    To_ = static_cast<float>(in.to + model::kKelvinOffset);
    dT_ = static_cast<float>(in.tz - To_);
    sqrtAeff_ = std::sqrt(in.Aeff);
    Ar_ = static_cast<float>(sqrtAeff_ * kGravityConstant * dT_ / To_ / u0_ / u0_);
    a_ = static_cast<float>(in.alpha * 3.141593 * (1.0 / 180));
    x0_ = static_cast<float>(0.05 * std::ceil((in.Hg / kJetSpread) * 6.6666667));
    tanA_ = std::tan(static_cast<double>(a_));
    cosA_ = std::cos(static_cast<double>(a_));
    velocityFactor_ = (in.Hg / kJetSpread) * std::sqrt(in.B / in.Hg);
}

bool JetKernel::isValid() const {
    return std::isfinite(u0_) && u0_ > 0.0f && std::isfinite(Ar_) && std::isfinite(x0_) &&
           std::isfinite(velocityFactor_) && in_.Hg > 0.0 && std::isfinite(in_.vp) && in_.vp > 0.0;
}

float JetKernel::trajectory(float x, float K, float Ar) const {
    const double reach = x / sqrtAeff_ / cosA_;
    return static_cast<float>(x * tanA_ + K * 0.04056 * Ar * sqrtAeff_ * reach * reach * reach);
}

float JetKernel::radius(const JetStep& step, float vb) {
    if (!(step.v > vb)) {
        return 0.0f;
    }
    return static_cast<float>(kJetSpread * step.s *
                              std::sqrt(0.5 * std::log(static_cast<double>(step.v) / vb)));
}

float JetKernel::edgeVelocity(double d, double s) const {
    const double q = d / kJetSpread / s;
    return static_cast<float>(std::exp(-2.0 * q * q) * u0_ * velocityFactor_ / s);
}

namespace {

// Velocities at the occupied zone level (vH1) and at the floor (vH2).
struct ZoneVelocities {
    float vH1 = 0.0f;
    float vH2 = 0.0f;
};

// The first surface the centreline of a cooled jet reaches: the ceiling or
// the floor within the space, or the opposite wall between them.
struct SurfaceReached {
    bool ceiling = false;
    bool floor = false;
    bool wall = false;
};

SurfaceReached firstSurfaceReached(const JetKernel& k) {
    const JetInputs& in = k.inputs();
    SurfaceReached reached;
    k.scan(kScanLimit, kAtLeast, [&](const JetStep& st) {
        const double z = in.H + st.y;
        reached.ceiling = z > in.Hs && st.x < in.L;
        reached.floor = z < 0.0 && st.x < in.L;
        reached.wall = z > 0.0 && z < in.Hs && st.x > in.L;
        return !(reached.ceiling || reached.floor || reached.wall);
    });
    return reached;
}

// Whether the boundary of the jet at 0.2 m/s rises above the ceiling
// anywhere within the space.
bool boundaryTouchesCeiling(const JetKernel& k) {
    const JetInputs& in = k.inputs();
    bool contact = false;
    k.scan(kScanLimit, kAtLeast, [&](const JetStep& st) {
        if (st.v >= kBoundaryLimit) {
            const double r = JetKernel::radius(st, kBoundaryLimit);
            if (in.H + st.y + r * std::cos(st.theta) > in.Hs &&
                st.x - r * std::sin(st.theta) < in.L) {
                contact = true;
            }
        }
        return true;
    });
    return contact;
}

// A jet at the ceiling is C1, or C4 where it approaches the ceiling
// shallowly below 20 degrees; a jet at the opposite wall is C2 where its
// boundary touches the ceiling on the way, C3 otherwise; a jet that falls
// to the floor is C6. A grille mounted close to the ceiling gives C5, in a
// space shorter than 3 m only the wall cases.
JetCase coolingJetCase(const JetKernel& k) {
    const JetInputs& in = k.inputs();
    const SurfaceReached reached = firstSurfaceReached(k);
    const bool contact = boundaryTouchesCeiling(k);
    const bool shallow = reached.ceiling && approachesCeilingShallowly(k);
    const bool low = isLowMounting(in);

    JetCase jetCase = JetCase::none;
    if (!low) {
        if (in.alpha < 20) {
            if (reached.ceiling) {
                jetCase = shallow ? JetCase::C4 : JetCase::C1;
            }
        } else if (reached.ceiling) {
            jetCase = JetCase::C1;
        }
        if (reached.wall) {
            jetCase = contact ? JetCase::C2 : JetCase::C3;
        } else if (reached.floor) {
            jetCase = JetCase::C6;
        }
    } else if (in.L < 3) {
        if (reached.wall) {
            jetCase = contact ? JetCase::C2 : JetCase::C3;
        }
    } else {
        jetCase = JetCase::C5;
    }
    return jetCase;
}

// The reference step of a jet attached to the ceiling: the last step
// before the centreline reaches the ceiling.
struct CeilingReference {
    float b = 0.0f;
    float x = 0.0f;
    float theta = 0.0f;
    float v = 0.0f;
};

CeilingReference ceilingReference(const JetKernel& k) {
    const JetInputs& in = k.inputs();
    CeilingReference ref;
    k.scan(kScanLimit, kAtLeast, [&](const JetStep& st) {
        if (in.H + st.y >= in.Hs) {
            return false;
        }
        if (st.v >= kScanLimit) {
            ref = {halfWidth(st), st.x, st.theta, st.v};
        }
        return true;
    });
    return ref;
}

// The last step before the opposite wall, where the jet turns down it.
struct WallReference {
    float b = 0.0f;
    double z = 0.0;
    float theta = 0.0f;
    float v = 0.0f;
};

WallReference wallReference(const JetKernel& k, bool strict, float K, float Ar) {
    const JetInputs& in = k.inputs();
    WallReference ref;
    k.scan(kScanLimit, strict, K, Ar, [&](const JetStep& st) {
        if (st.v >= kScanLimit && st.x < in.L) {
            ref = {halfWidth(st), in.H + st.y, st.theta, st.v};
        }
        return true;
    });
    return ref;
}

// The velocity of the last step at or above a height.
float lastVelocityAtOrAbove(const JetKernel& k, double height, bool strict, float K, float Ar) {
    const double H = k.inputs().H;
    float v = 0.0f;
    k.scan(kScanLimit, strict, K, Ar, [&](const JetStep& st) {
        if (H + st.y >= height) {
            v = st.v;
        }
        return true;
    });
    return v;
}

// Boundary scan: is the lower boundary of the last step at 0.2 m/s above
// the ceiling?
bool lowerBoundaryAboveCeiling(const JetKernel& k, float K, float Ar) {
    float yl = 0.0f;
    if (const auto last = lastStepAtBoundaryVelocity(k, K, Ar)) {
        yl = static_cast<float>(last->y -
                                std::cos(last->theta) * JetKernel::radius(*last, kBoundaryLimit));
    }
    return k.inputs().H + yl > k.inputs().Hs;
}

// C1: the jet runs along the ceiling and turns down the opposite wall.
ZoneVelocities coolingJetC1AlongCeiling(const JetKernel& k) {
    const JetInputs& in = k.inputs();
    const CeilingReference ref = ceilingReference(k);
    const WallJet wj(ref.b, ref.theta, ref.v, std::cos(ref.theta));
    const double D = in.L + 0.76 * 0.8 * ref.b * std::cos(ref.theta) - ref.x;
    const double H1 = in.Hs - in.hoz;
    return {static_cast<float>(1.5 * wj.at(H1 + D)), static_cast<float>(1.5 * wj.at(in.Hs + D))};
}

// C2: the jet reaches the opposite wall with its boundary touching the
// ceiling on the way, is drawn to the ceiling (the Coanda effect) and turns
// down the wall.
ZoneVelocities coolingJetC2DownWallAfterCeiling(const JetKernel& k) {
    const JetInputs& in = k.inputs();
    bool apex = false;
    float ra = 0.0f;
    float ya = 0.0f;
    k.scan(kBoundaryLimit, kAtLeast, [&](const JetStep& st) {
        if (st.v >= kBoundaryLimit && in.alpha > 0 && st.theta <= 0) {
            ra = JetKernel::radius(st, kBoundaryLimit);
            ya = st.y;
            apex = true;
            return false;
        }
        return true;
    });
    CoandaFactor factor;
    if (const double clearance = in.Hs - in.H - ya;
        in.alpha > 0 && apex && clearance > 0 && ra > 0) {
        factor.ratio = clearance / ra;
    }
    const auto beyond = [&k](float K, float Ar) {
        return lowerBoundaryAboveCeiling(k, K, Ar);
    };
    const float Ar = k.Ar();
    const float K = lowerCoandaExponent(beyond, factor, Ar, Ar);
    const WallReference ref = wallReference(k, kStrict, K, Ar);
    const WallJet wj(ref.b, ref.theta, ref.v, std::cos(kHalfPi - std::fabs(ref.theta)));
    ZoneVelocities out;
    out.vH1 = ref.z <= in.hoz ? lastVelocityAtOrAbove(k, in.hoz, kStrict, K, Ar)
                              : cappedBy(ref.v, wj.at(ref.z - in.hoz));
    out.vH2 = ref.z <= 0.0 ? lastVelocityAtOrAbove(k, 0.0, kStrict, K, Ar)
                           : cappedBy(ref.v, wj.at(ref.z));
    return out;
}

// C3: the jet reaches the opposite wall free of the ceiling and turns down
// the wall.
ZoneVelocities coolingJetC3DownWall(const JetKernel& k) {
    const JetInputs& in = k.inputs();
    const WallReference ref = wallReference(k, kAtLeast, 1.0f, k.Ar());
    const WallJet wj(ref.b, ref.theta, ref.v, std::cos(kHalfPi - std::fabs(ref.theta)));
    ZoneVelocities out;
    out.vH1 = ref.z <= in.hoz ? lastVelocityAtOrAbove(k, in.hoz, kAtLeast, 1.0f, k.Ar())
                              : cappedBy(ref.v, wj.at(ref.z - in.hoz));
    if (ref.z > 0.0) {
        out.vH2 = cappedBy(ref.v, wj.at(ref.z));
    }
    return out;
}

// C4: the jet approaches the ceiling shallowly and is drawn to it (the
// Coanda effect), then turns down the opposite wall.
ZoneVelocities coolingJetC4ShallowAlongCeiling(const JetKernel& k) {
    const JetInputs& in = k.inputs();
    const CeilingReference ref = ceilingReference(k);
    CoandaFactor factor;
    if (in.alpha > 0) {
        factor.ratio = 0.01;
    }
    // An isothermal jet would not bend at all; after the first boundary
    // scan it is bent as a slightly cooled one, in the repeated boundary
    // scans and in the final scan alike.
    const float laterAr = k.dT() == 0.0f
                              ? static_cast<float>(-kGravityConstant * 0.5 * std::sqrt(in.Aeff) /
                                                   k.To() / k.u0() / k.u0())
                              : k.Ar();
    const auto beyond = [&k](float K, float Ar) {
        return lowerBoundaryAboveCeiling(k, K, Ar);
    };
    const float K = lowerCoandaExponent(beyond, factor, k.Ar(), laterAr);
    float xd = 0.0f;
    k.scan(kScanLimit, kStrict, K, laterAr, [&](const JetStep& st) {
        if (st.v >= in.vp) {
            const double rp = JetKernel::radius(st, static_cast<float>(in.vp));
            if (st.x + rp * std::sin(st.theta) < in.L && st.theta >= 0) {
                xd = st.x;
            }
        }
        return true;
    });
    const WallJet wj(ref.b, ref.theta, ref.v, std::cos(ref.theta));
    const double D = (in.L - xd) + 0.76 * 0.8 * ref.b * std::cos(ref.theta);
    const double H1 = in.Hs - in.hoz;
    return {cappedBy(ref.v, wj.at(H1 + D)), cappedBy(ref.v, wj.at(in.Hs + D))};
}

// C5: a grille mounted close to the ceiling in a space of 3 m or more; the
// jet runs along the ceiling from the grille on and turns down the opposite
// wall.
ZoneVelocities coolingJetC5LowMounting(const JetKernel& k) {
    const JetInputs& in = k.inputs();
    const double L = in.L;
    const double shape = std::sqrt(in.B / in.Hg);
    const double vl = 1.35 * k.u0() * (in.Hg / kJetSpread) / L * shape;
    const double wl = 3.0 * in.Hg * 0.25 / kJetSpread / L * shape;
    ZoneVelocities out;
    if (vl > 0.1) {
        const float b =
            static_cast<float>(0.5 * kJetSpread * L * std::sqrt(0.5 * std::log(10 * vl)));
        const WallJet wj(b, 0.0f, static_cast<float>(vl), std::cos(kHalfPi));
        const auto velocity = [&](double d) {
            return static_cast<float>(
                wj.at(d) +
                0.25 * vl *
                    std::sqrt((std::fabs(k.Ar() * wl) / kJetSpread) *
                              (2.83 * std::sqrt(d * kJetSpread / std::sqrt(in.Aeff)) - 1)));
        };
        out.vH1 = velocity(in.Hs - in.hoz);
        out.vH2 = velocity(in.Hs);
    }
    return out;
}

// C6: the jet falls to the floor before it reaches a wall.
ZoneVelocities coolingJetC6ToFloor(const JetKernel& k) {
    const JetInputs& in = k.inputs();
    ZoneVelocities out;
    k.scan(kScanLimit, kStrict, [&](const JetStep& st) {
        if (in.H + st.y > in.hoz) {
            out.vH1 = st.v;
        }
        if (in.H + st.y > 0.0) {
            out.vH2 = st.v;
        }
        return true;
    });
    return out;
}

ZoneVelocities coolingJetVelocities(const JetKernel& k, JetCase jetCase) {
    switch (jetCase) {
    case JetCase::C1:
        return coolingJetC1AlongCeiling(k);
    case JetCase::C2:
        return coolingJetC2DownWallAfterCeiling(k);
    case JetCase::C3:
        return coolingJetC3DownWall(k);
    case JetCase::C4:
        return coolingJetC4ShallowAlongCeiling(k);
    case JetCase::C5:
        return coolingJetC5LowMounting(k);
    case JetCase::C6:
        return coolingJetC6ToFloor(k);
    default:
        return {};
    }
}

} // namespace

JetVelocities Calculate_Cooling_vel(const JetInputs& in) {
    const JetKernel k(in);
    if (!k.isValid()) {
        return notComputable();
    }
    const JetCase jetCase = coolingJetCase(k);
    const ZoneVelocities v = coolingJetVelocities(k, jetCase);
    return finished({0, v.vH1, v.vH2, jetCase});
}

JetVelocities Calculate_Cooling_OppJets_vel(const JetInputs& in) {
    const JetKernel k(in);
    if (!k.isValid()) {
        return notComputable();
    }
    const double half = 0.5 * in.L;
    const double H = in.H;
    const double hoz = in.hoz;

    bool middle = false;
    bool ceiling = false;
    k.scan(kScanLimit, kAtLeast, [&](const JetStep& st) {
        if (st.x > half && H + st.y >= 0.0) {
            middle = true;
        }
        if (st.x < half && H + st.y >= in.Hs) {
            ceiling = true;
        }
        return true;
    });

    JetVelocities out;
    if (middle && ceiling) {
        out.code = 1;
        out.jetCase = JetCase::oppositeJetsReachCeiling;
        return out;
    }
    if (middle) {
        out.jetCase = JetCase::oppositeJetsMeetAboveFloor;
        double zm = 0.0;
        float vm = 0.0f;
        k.scan(kScanLimit, kAtLeast, [&](const JetStep& st) {
            if (st.v >= kScanLimit && st.x <= half) {
                zm = H + st.y;
                vm = st.v;
            }
            return true;
        });
        if (zm <= hoz) {
            k.scan(kScanLimit, kAtLeast, [&](const JetStep& st) {
                if (H + st.y >= hoz) {
                    out.vH1 = st.v;
                }
                return true;
            });
        } else {
            out.vH1 = static_cast<float>(fall(vm, zm - hoz));
        }
        if (zm > 0.0) {
            out.vH2 = static_cast<float>(fall(vm, zm));
        }
        return finished(out);
    }
    out.jetCase = JetCase::oppositeJetsFall;
    k.scan(kScanLimit, kStrict, [&](const JetStep& st) {
        if (H + st.y > hoz) {
            out.vH1 = st.v;
        }
        if (H + st.y > 0.0) {
            out.vH2 = st.v;
        }
        return true;
    });
    return finished(out);
}

namespace {

// The deepest point of a heating jet that dips before it rises: the last
// step where it still moves away from the grille's level, before the first
// where it comes back.
struct DeepestPoint {
    float x = 0.0f;
    float y = 0.0f;
    float s = 0.0f;
};

bool comesBack(const JetStep& st) {
    return std::fabs(st.y) - std::fabs(st.yp) < 0;
}
bool movesAway(const JetStep& st) {
    return std::fabs(st.y) - std::fabs(st.yp) > 0;
}

} // namespace

JetVelocities Calculate_Heating_vel(const JetInputs& in) {
    const JetKernel k(in);
    if (!k.isValid()) {
        return notComputable();
    }
    const double L = in.L;
    const double Hs = in.Hs;
    const double H = in.H;
    const double hoz = in.hoz;
    const float vp = static_cast<float>(in.vp);

    bool upperCeiling = false;
    bool lowerCeiling = false;
    bool upperFloor = false;
    bool lowerFloor = false;
    bool centreCeiling = false;
    bool low = false;
    k.scan(kScanLimit, kAtLeast, [&](const JetStep& st) {
        if (st.v >= vp) {
            const double rp = JetKernel::radius(st, vp);
            const double ux = st.x - rp * std::sin(st.theta);
            const double uy = st.y + rp * std::cos(st.theta);
            const double dx = st.x + rp * std::sin(st.theta);
            const double dy = st.y - rp * std::cos(st.theta);
            upperCeiling = upperCeiling || (H + uy > Hs && ux < L);
            lowerCeiling = lowerCeiling || (H + dy > Hs && dx < L);
            upperFloor = upperFloor || (H + uy < 0.0 && ux < L);
            lowerFloor = lowerFloor || (H + dy < 0.0 && dx < L);
        }
        if (st.v >= kScanLimit) {
            centreCeiling = centreCeiling || (H + st.y > Hs && st.x < L);
            low = low || H + st.y < 0.35;
        }
        return true;
    });

    JetVelocities out;

    // A jet that falls to the floor: velocities down to where it ends.
    const auto toTheFloor = [&](double endHeight, JetCase jetCase) {
        out.jetCase = jetCase;
        k.scan(kScanLimit, kStrict, [&](const JetStep& st) {
            if (H + st.y <= endHeight) {
                return false;
            }
            if (H + st.y > hoz) {
                out.vH1 = st.v;
            }
            out.vH2 = st.v;
            return true;
        });
    };
    // The dip of the jet: velocity at the occupied zone level while it falls,
    // and its deepest point.
    const auto dip = [&](float K, bool withinSpace, float& g1) {
        DeepestPoint deepest;
        k.scan(kScanLimit, kStrict, K, k.Ar(), [&](const JetStep& st) {
            if (comesBack(st)) {
                return false;
            }
            if (H + st.y > hoz && (!withinSpace || st.x < L)) {
                g1 = st.v;
            }
            if (movesAway(st)) {
                deepest = {st.x, st.y, st.s};
            }
            return true;
        });
        return deepest;
    };

    if (lowerFloor && upperFloor && low) {
        toTheFloor(0.0, JetCase::H1);
    }
    if (lowerFloor && !upperFloor && low) {
        toTheFloor(0.35, JetCase::H2);
    }
    if (lowerFloor && !upperFloor && !centreCeiling && !low) {
        out.jetCase = JetCase::H3;
        bool apex = false;
        float ra = 0.0f;
        float ya = 0.0f;
        k.scan(kBoundaryLimit, kAtLeast, [&](const JetStep& st) {
            if (st.v >= kBoundaryLimit && in.alpha < 0 && st.theta >= 0) {
                ra = JetKernel::radius(st, kBoundaryLimit);
                ya = st.y;
                apex = true;
                return false;
            }
            return true;
        });
        CoandaFactor factor;
        if (const double clearance = H + ya; in.alpha < 0 && apex && clearance > 0 && ra > 0) {
            factor.ratio = clearance / ra;
        }
        const auto upperBoundaryBelowFloor = [&](float K, float Ar) {
            float yu = 0.0f;
            if (const auto last = lastStepAtBoundaryVelocity(k, K, Ar)) {
                yu = static_cast<float>(last->y + std::cos(last->theta) *
                                                      JetKernel::radius(*last, kBoundaryLimit));
            }
            return H + yu < 0.0;
        };
        const float K = lowerCoandaExponent(upperBoundaryBelowFloor, factor, k.Ar(), k.Ar());
        float g1 = out.vH1;
        const DeepestPoint deepest = dip(K, true, g1);
        out.vH1 = g1;
        out.vH2 = k.edgeVelocity(std::fabs(H + deepest.y), deepest.s);
    }
    const bool anyBoundary = lowerCeiling || upperCeiling || lowerFloor || upperFloor;
    if ((!lowerCeiling && upperCeiling && !low &&
         (!lowerFloor || upperFloor || centreCeiling || low)) ||
        !anyBoundary) {
        out.jetCase = JetCase::H4;
        float b = 0.0f;
        double zw = 0.0;
        float thetaW = 0.0f;
        float vw = 0.0f;
        k.scan(kScanLimit, kAtLeast, [&](const JetStep& st) {
            if (st.v >= kScanLimit && st.x < L) {
                b = halfWidth(st);
                zw = H + st.y;
                thetaW = st.theta;
                vw = st.v;
            }
            return true;
        });
        // The warm jet runs down the opposite wall against its buoyancy, so
        // the entrainment term counts against the spread.
        const WallJet wj(b, thetaW, vw, std::cos(kHalfPi - std::fabs(thetaW)), -1.0);
        out.vH1 = 0.0f;
        out.vH2 = 0.0f;
        if (zw > hoz && wj.spread(zw - hoz) > 0) {
            out.vH1 = cappedBy(vw, wj.at(zw - hoz));
        }
        if (zw > 0.0 && wj.spread(zw) > 0) {
            out.vH2 = cappedBy(vw, wj.at(zw));
        }
        float g1 = 0.0f;
        const DeepestPoint deepest = dip(1.0f, false, g1);
        if (H + deepest.y > hoz) {
            g1 = k.edgeVelocity(std::fabs(H + deepest.y - hoz), deepest.s);
        }
        out.vH1 = largerOf(out.vH1, g1);
        out.vH2 = largerOf(out.vH2, k.edgeVelocity(std::fabs(H + deepest.y), deepest.s));
    }
    if (centreCeiling && !low) {
        out.jetCase = JetCase::H5;
        float g1 = 0.0f;
        const DeepestPoint deepest = dip(1.0f, false, g1);
        out.vH1 = g1;
        if (H + deepest.y > hoz) {
            out.vH1 = k.edgeVelocity(std::fabs(H + deepest.y - hoz), deepest.s);
        }
        out.vH2 = k.edgeVelocity(std::fabs(H + deepest.y), deepest.s);
    }
    return finished(out);
}

JetVelocities Calculate_Heating_OppJets_vel(const JetInputs& in) {
    const JetKernel k(in);
    if (!k.isValid()) {
        return notComputable();
    }
    const double half = 0.5 * in.L;
    const double H = in.H;
    const double hoz = in.hoz;

    bool floor = false;
    bool ceiling = false;
    k.scan(kScanLimit, kAtLeast, [&](const JetStep& st) {
        if (st.x < half && H + st.y < 0.0) {
            floor = true;
        }
        if (st.x < half && H + st.y >= in.Hs) {
            ceiling = true;
        }
        return true;
    });

    JetVelocities out;
    if (ceiling) {
        out.code = 1;
        out.jetCase = JetCase::oppositeHeatingCeiling;
        return out;
    }
    if (floor) {
        out.jetCase = JetCase::oppositeHeatingFloor;
        k.scan(kScanLimit, kStrict, [&](const JetStep& st) {
            if (H + st.y <= 0.0) {
                return false;
            }
            if (H + st.y > hoz) {
                out.vH1 = st.v;
            }
            out.vH2 = st.v;
            return true;
        });
        return finished(out);
    }

    out.jetCase = JetCase::oppositeHeatingFree;
    DeepestPoint deepest;
    k.scan(kScanLimit, kStrict, [&](const JetStep& st) {
        if (comesBack(st)) {
            return false;
        }
        if (movesAway(st)) {
            deepest = {st.x, st.y, st.s};
        }
        return true;
    });
    const bool beforeMiddle = deepest.x < half;
    if (beforeMiddle && H + deepest.y > hoz) {
        out.vH1 = k.edgeVelocity(std::fabs(H + deepest.y - hoz), deepest.s);
    }
    if (H + deepest.y < hoz) {
        float g = 0.0f;
        float previous = 0.0f;
        k.scan(kScanLimit, kStrict, [&](const JetStep& st) {
            if (H + st.y < hoz) {
                g = previous;
                return false;
            }
            previous = st.v;
            return true;
        });
        out.vH1 = largerOf(out.vH1, g);
    }
    double zm = 0.0;
    float vm = 0.0f;
    k.scan(kScanLimit, kStrict, [&](const JetStep& st) {
        if (st.x < half) {
            zm = H + st.y;
            vm = st.v;
        }
        return true;
    });
    if (zm > hoz) {
        out.vH1 = largerOf(out.vH1, static_cast<float>(fall(vm, zm - hoz)));
    }
    if (beforeMiddle) {
        out.vH2 = k.edgeVelocity(std::fabs(H + deepest.y), deepest.s);
    }
    if (zm > 0.0) {
        out.vH2 = largerOf(out.vH2, static_cast<float>(fall(vm, zm)));
    }
    return finished(out);
}

JetVelocities calculateJetVelocities(const JetInputs& in, int supply) {
    const bool cooling = JetKernel(in).dT() <= 0.0f;
    if (supply == 1) {
        return cooling ? Calculate_Cooling_OppJets_vel(in) : Calculate_Heating_OppJets_vel(in);
    }
    return cooling ? Calculate_Cooling_vel(in) : Calculate_Heating_vel(in);
}

bool coolingJetRunsAlongCeiling(const JetInputs& in) {
    const JetKernel k(in);
    if (!k.isValid() || !(k.dT() < 0.0f)) {
        return false;
    }
    const double H = in.H;
    const double Hs = in.Hs;
    const float vp = static_cast<float>(in.vp);
    bool centreAbove = false;
    bool boundaryAbove = false;
    k.scan(kScanLimit, kAtLeast, [&](const JetStep& st) {
        centreAbove = centreAbove || H + st.y > Hs;
        if (st.v >= vp) {
            const double r = JetKernel::radius(st, vp);
            boundaryAbove = boundaryAbove || (H + st.y + r * std::cos(st.theta) > Hs &&
                                              st.x - r * std::sin(st.theta) < in.L);
        }
        return true;
    });
    if (!centreAbove || !boundaryAbove) {
        return false;
    }
    if (isLowMounting(in)) {
        return false;
    }
    return in.alpha >= 20 || !approachesCeilingShallowly(k);
}

std::optional<float> separationPoint(const JetInputs& in) {
    const JetKernel k(in);
    if (!k.isValid() || !(k.dT() < 0.0f)) {
        return std::nullopt;
    }
    const double Ld = (std::sqrt(2.0) * 1.6 * 1.13 * 4.1 * k.u0() * in.Aeff) /
                      std::pow(in.Aeff, 0.75) / std::sqrt(std::fabs(k.dT()));
    return static_cast<float>(Ld);
}

} // namespace orx::grilles
