#include "nozzles/NozzleJetModel.h"

#include "engine/JetCases.h"
#include "model/PhysicalConstants.h"
#include "nozzles/NozzleCatalogue.h"

#include <cmath>

namespace orx::nozzles {

using engine::JetKernel;
using engine::JetStep;
using engine::ZoneVelocities;

namespace {

constexpr double kDegree = model::kTabulatedPi * (1.0 / 180);
constexpr float kScanLimit = engine::kJetScanLimit;
constexpr float kBoundaryLimit = engine::kJetBoundaryLimit;

} // namespace

NozzleJetInputs nozzleJetInputs(const model::DesignState& state) {
    const model::NozzleBlock& n = state.nozzle;
    const NozzleDimensions dims = nozzleDimensions(n.type, n.size);
    NozzleJetInputs in;
    engine::takeRoomAndClimate(in, state);
    in.supply = supplyArrangement(n.supply);
    in.H = n.H;
    in.d0 = dims.d0;
    in.A0 = dims.A0;
    in.m = dims.m;
    in.Vol = n.Vol;
    in.alpha = n.jetAngle;
    in.beta = n.installationAngle;
    in.D = ductDiameter(n.ductDiameterIndex);
    in.X1 = n.X1;
    in.ductGap = n.opposedDistance;
    return in;
}

engine::JetSetting roundJetSetting(const NozzleJetInputs& in) {
    engine::JetSetting setting = engine::wallJetSetting(in, in.A0, {in.m, in.d0, 1.0});
    if (isDuctSupply(in.supply)) {
        const double beta = in.beta * kDegree;
        setting.outletX = in.X1 + 0.5 * in.D * std::cos(beta);
        setting.H = in.H + 0.5 * in.D * std::sin(beta);
        setting.angle = in.beta + in.alpha;
    }
    return setting;
}

double meetingPlane(const NozzleJetInputs& in) {
    return isDuctSupply(in.supply) ? in.X1 + 0.5 * in.ductGap : 0.5 * in.L;
}

bool isHeating(const NozzleJetInputs& in) {
    return in.tz - (in.to + model::kKelvinOffset) > 0.0;
}

NozzleJetVelocities Calculate_Cooling_vel(const NozzleJetInputs& in) {
    const JetKernel k(roundJetSetting(in));
    if (!k.isValid()) {
        return NozzleJetVelocities::notComputable();
    }
    const engine::JetSetting& jet = k.setting();
    // A nozzle this close to the ceiling throws its jet along it from the
    // outlet on, however long the space.
    if ((jet.Hs - jet.H) - in.d0 * 0.5 < in.d0) {
        return NozzleJetVelocities::of(engine::coolingJetFromLowMounting(k, jet.L - jet.outletX),
                                       NozzleJetCase::lowMounting);
    }
    const engine::SurfaceReached reached = engine::firstSurfaceReached(k);
    if (reached.wall) {
        return engine::boundaryTouchesCeiling(k)
                   ? NozzleJetVelocities::of(engine::coolingJetDownWallAfterCeiling(k),
                                             NozzleJetCase::downWallAfterCeiling)
                   : NozzleJetVelocities::of(engine::coolingJetDownWall(k),
                                             NozzleJetCase::downWall);
    }
    if (reached.floor) {
        return NozzleJetVelocities::of(engine::fallingJet(k), NozzleJetCase::toFloor);
    }
    if (reached.ceiling) {
        // A long-throw jet attached to the ceiling runs beyond what the
        // model covers.
        return {1, 0.0f, 0.0f, NozzleJetCase::reachesCeiling};
    }
    return NozzleJetVelocities::of({}, NozzleJetCase::none);
}

NozzleJetVelocities Calculate_Cooling_OppJets_vel(const NozzleJetInputs& in) {
    const JetKernel k(roundJetSetting(in));
    if (!k.isValid()) {
        return NozzleJetVelocities::notComputable();
    }
    const double meeting = meetingPlane(in);
    const engine::OpposedJetsReach reach = engine::opposedCoolingJetsReach(k, meeting);
    if (reach.meet && reach.ceiling) {
        return {1, 0.0f, 0.0f, NozzleJetCase::opposedReachCeiling};
    }
    if (reach.meet) {
        return NozzleJetVelocities::of(engine::fallAfterCollision(k, meeting),
                                       NozzleJetCase::opposedMeet);
    }
    return NozzleJetVelocities::of(engine::fallingJet(k), NozzleJetCase::opposedFall);
}

NozzleJetVelocities Calculate_Heating_vel(const NozzleJetInputs& in) {
    const JetKernel k(roundJetSetting(in));
    if (!k.isValid()) {
        return NozzleJetVelocities::notComputable();
    }
    const engine::JetSetting& jet = k.setting();
    const engine::SurfaceReached reached = engine::firstSurfaceReached(k);
    bool lowerFloor = false;
    k.scan<false>(kScanLimit, false, [&](const JetStep& st) {
        // Only a boundary that may reach below the floor sets the flag.
        if (st.v >= kBoundaryLimit && !(k.height(st) - k.radiusBound(st, kBoundaryLimit) >= 0.0)) {
            const double r = k.radius(st, kBoundaryLimit);
            const float theta = JetKernel::direction(st);
            lowerFloor = lowerFloor || (k.height(st) - r * std::cos(theta) < 0.0 &&
                                        k.roomX(st) + r * std::sin(theta) < jet.L);
        }
        return !lowerFloor;
    });
    if (reached.floor) {
        return {1, 0.0f, 0.0f, NozzleJetCase::heatingReachesFloor};
    }
    if (reached.wall && lowerFloor) {
        // The warm jet aimed down is drawn to the floor and runs along it;
        // it is followed in coarser steps up to the opposite wall.
        const float K = engine::floorCoandaFactor(k);
        ZoneVelocities v;
        k.scanInSteps<false>(0.05, kScanLimit, true, K, k.Ar(), [&](const JetStep& st) {
            if (!(k.roomX(st) < jet.L)) {
                return false;
            }
            if (k.height(st) > jet.hoz) {
                v.vH1 = st.v;
            }
            if (k.height(st) > 0.0) {
                v.vH2 = st.v;
            }
            return true;
        });
        return NozzleJetVelocities::of(v, NozzleJetCase::heatingAlongFloor);
    }
    if (reached.wall) {
        return NozzleJetVelocities::of(engine::heatingJetDownOppositeWall(k),
                                       NozzleJetCase::heatingDownWall);
    }
    if (reached.ceiling) {
        return NozzleJetVelocities::of(engine::heatingJetUnderCeiling(k),
                                       NozzleJetCase::heatingUnderCeiling);
    }
    return NozzleJetVelocities::of({}, NozzleJetCase::none);
}

NozzleJetVelocities Calculate_Heating_OppJets_vel(const NozzleJetInputs& in) {
    const JetKernel k(roundJetSetting(in));
    if (!k.isValid()) {
        return NozzleJetVelocities::notComputable();
    }
    const double meeting = meetingPlane(in);
    bool floor = false;
    bool ceiling = false;
    k.scan<false>(kScanLimit, false, [&](const JetStep& st) {
        // The steps go forward in x: none beyond the meeting plane counts.
        if (!(k.roomX(st) < meeting)) {
            return false;
        }
        floor = floor || k.height(st) < 0.0;
        ceiling = ceiling || k.height(st) >= in.Hs;
        return true;
    });
    if (floor || ceiling) {
        return {1, 0.0f, 0.0f, NozzleJetCase::opposedHeatingBlocked};
    }
    return NozzleJetVelocities::of(engine::fallAfterCollision(k, meeting),
                                   NozzleJetCase::opposedHeatingMeet);
}

namespace {

// The jet blown down from a ceiling nozzle. Buoyancy speeds a cooled jet up
// and slows a warm one down, so the centreline velocity is the momentum
// decay of the round jet plus or minus a buoyancy term that grows with the
// path length. The trajectory is the kernel's with the jet turned down by
// 270 degrees and its angle measured from the vertical.
class CeilingJet {
public:
    // angle: degrees from the vertical; K: the factor of the buoyant bend;
    // a negative buoyancy weight slows the jet (heating).
    CeilingJet(const NozzleJetInputs& in, double angle, double K, double buoyancyWeight)
        : in_(in)
        , K_(K)
        , buoyancyWeight_(buoyancyWeight) {
        u0_ = static_cast<float>(0.001 * in.Vol / in.A0);
        To_ = static_cast<float>(in.to + model::kKelvinOffset);
        dT_ = static_cast<float>(in.tz - To_);
        sqrtA0_ = std::sqrt(in.A0);
        Ar_ = static_cast<float>(sqrtA0_ * engine::kJetGravityConstant * dT_ / To_ / u0_ / u0_);
        const double a = static_cast<float>((angle + 270.0) * kDegree);
        tanA_ = std::tan(a);
        cosA_ = std::cos(a);
    }

    float u0() const { return u0_; }
    float Ar() const { return Ar_; }

    bool isValid() const {
        return std::isfinite(u0_) && u0_ > 0.0f && std::isfinite(Ar_) && in_.d0 > 0.0 &&
               in_.m > 0.0 && std::isfinite(in_.vp) && in_.vp > 0.0;
    }

    // The buoyancy term at path length s; it follows the path only where the
    // logarithm lets it and otherwise keeps the value it had, which is 0 at
    // the start of every walk along the jet.
    struct Buoyancy {
        double value = 0.0;
    };
    double buoyancy(double s, Buoyancy& b) const {
        const double log = std::log(2 * s * in_.m / in_.d0);
        if (log > -1) {
            const double ar = buoyancyWeight_ < 0 ? static_cast<double>(Ar_) : std::fabs(Ar_);
            b.value = std::fabs(buoyancyWeight_) * std::sqrt((ar / in_.m) * (log + 1));
        }
        return b.value;
    }
    // Centreline velocity at path length s.
    float velocity(double s, Buoyancy& b) const {
        const double momentum = u0_ * in_.d0 / in_.m / s;
        const double sign = buoyancyWeight_ < 0 ? -1.0 : 1.0;
        return static_cast<float>(momentum + sign * buoyancy(s, b));
    }

    float trajectory(double x) const {
        const double reach = x / sqrtA0_ / cosA_;
        return static_cast<float>(tanA_ * x + reach * reach * reach * sqrtA0_ * K_ * 0.04056 * Ar_);
    }

    // Walks along the jet from x = start in steps of +-0.01 m in x (the
    // sign of start), while the velocity of the previous step is at least
    // `threshold` (above it for a strict scan); onStep returns false to end
    // the walk.
    template <typename OnStep>
    void scan(double start, float threshold, bool strict, OnStep&& onStep) const {
        const double step = start < 0 ? -0.01 : 0.01;
        CeilingJetPoint p;
        float xp = 0.0f;
        float yp = 0.0f;
        p.x = static_cast<float>(start);
        p.v = u0_;
        Buoyancy b;
        for (int n = 0; n < JetKernel::kMaxSteps; ++n) {
            if (!(strict ? p.v > threshold : p.v >= threshold)) {
                return;
            }
            p.y = trajectory(p.x);
            const double dx = static_cast<double>(p.x) - xp;
            const double dy = static_cast<double>(p.y) - yp;
            p.s = static_cast<float>(p.s + std::sqrt(dx * dx + dy * dy));
            p.v = velocity(p.s, b);
            p.theta = static_cast<float>(std::atan2(dy, dx));
            if (!onStep(static_cast<const CeilingJetPoint&>(p))) {
                return;
            }
            xp = p.x;
            yp = p.y;
            p.x = static_cast<float>(p.x + step);
        }
    }

    // The straight jet of a nozzle pointing straight down: the path length
    // runs 0.5, 0.6, 0.7, ... m.
    template <typename OnStep> void scanStraightDown(OnStep&& onStep) const {
        CeilingJetPoint p;
        p.v = u0_;
        p.theta = static_cast<float>(-0.5 * model::kTabulatedPi);
        Buoyancy b;
        for (int n = 0; n < JetKernel::kMaxSteps; ++n) {
            if (!(p.v > kScanLimit)) {
                return;
            }
            p.s = static_cast<float>(0.5 + 0.1 * n);
            p.y = -p.s;
            p.v = velocity(p.s, b);
            if (!onStep(static_cast<const CeilingJetPoint&>(p))) {
                return;
            }
        }
    }

    // Radius of the boundary at velocity vb.
    double radius(const CeilingJetPoint& p, double vb) const {
        if (!(p.v > vb)) {
            return 0.0;
        }
        return in_.m * p.s * std::sqrt(0.5 * std::log(p.v / vb));
    }

    // The velocity at the deepest point (ys, s) of a warm jet, a distance d
    // off its centre line: the Gaussian profile of the decayed jet.
    float edgeVelocity(double d, double s) const {
        Buoyancy b;
        const double centre = u0_ * in_.d0 / in_.m / s - buoyancy(s, b);
        const double q = d / (in_.m * s);
        // A jet already stopped by its buoyancy brings no air there.
        return static_cast<float>(centre > 0 ? std::exp(-2 * q * q) * centre : 0.0);
    }

private:
    NozzleJetInputs in_;
    double K_;
    double buoyancyWeight_;
    float u0_ = 0.0f;
    float To_ = 0.0f;
    float dT_ = 0.0f;
    float Ar_ = 0.0f;
    double sqrtA0_ = 0.0;
    double tanA_ = 0.0;
    double cosA_ = 1.0;
};

constexpr double kCoolingBuoyancy = 1.0;  // w(s), speeding the cooled jet up
constexpr double kHeatingBuoyancy = -3.0; // B(s), slowing the warm jet down

// The start of the walks of the heating jet and of the one of the cooled
// jet, one step from the outlet on the side the jet is aimed at.
double startOf(double angle, double distance) {
    return angle > 0 ? distance : -distance;
}

// The depth below the ceiling beyond which a warm jet counts as reaching
// the floor: a jet aimed off the vertical reaches a little further before
// it spreads on the floor.
double floorLimit(double alpha) {
    const double a = std::fabs(alpha);
    if (a <= 1) {
        return -0.1;
    }
    if (a <= 10) {
        return -0.2;
    }
    if (a <= 20) {
        return -0.45;
    }
    if (a <= 30) {
        return -0.59;
    }
    return 0.0;
}

CeilingJet heatingJet(const NozzleJetInputs& in, double angle) {
    const double bend = 1.5 * std::cos(std::fabs(in.alpha) * kDegree) + 1.0;
    return CeilingJet(in, angle, bend, kHeatingBuoyancy);
}

double heatingVelocityAngle(const NozzleJetInputs& in) {
    return std::fabs(in.alpha) >= 5 ? in.alpha : 5.0;
}

double heatingThrowAngle(const NozzleJetInputs& in) {
    return in.alpha == 0 ? 1.0 : in.alpha;
}

// The main walk of the warm jet while it is at least the permissible
// velocity: whether it gets below the floor limit, and its deepest point.
struct HeatingReach {
    bool floor = false;
    bool any = false;
    CeilingJetPoint deepest;
};

HeatingReach heatingReach(const NozzleJetInputs& in, const CeilingJet& jet, double angle) {
    HeatingReach reach;
    const double limit = floorLimit(in.alpha);
    jet.scan(startOf(angle, 0.1), static_cast<float>(in.vp), false, [&](const CeilingJetPoint& p) {
        if (in.Hs + p.y < limit) {
            reach.floor = true;
        }
        if (!reach.any || p.y < reach.deepest.y) {
            reach.deepest = p;
            reach.any = true;
        }
        return true;
    });
    return reach;
}

// The velocity of every step of the warm jet down to the first step at or
// below a level (which ends the walk).
float lastVelocityAbove(const NozzleJetInputs& in, const CeilingJet& jet, double start,
                        double level) {
    float v = 0.0f;
    jet.scan(start, kScanLimit, true, [&](const CeilingJetPoint& p) {
        if (in.Hs + p.y <= level) {
            return false;
        }
        v = p.v;
        return true;
    });
    return v;
}

} // namespace

namespace ceiling {

NozzleJetVelocities Calculate_Cooling_vel(const NozzleJetInputs& in) {
    const CeilingJet jet(in, in.alpha, 1.0, kCoolingBuoyancy);
    if (!jet.isValid()) {
        return NozzleJetVelocities::notComputable();
    }
    ZoneVelocities v;
    const auto record = [&](const CeilingJetPoint& p) {
        if (in.Hs + p.y <= 0) {
            return false;
        }
        if (in.Hs + p.y > in.hoz) {
            v.vH1 = p.v;
        }
        v.vH2 = p.v;
        return true;
    };
    if (in.alpha == 0) {
        jet.scanStraightDown(record);
    } else {
        jet.scan(startOf(in.alpha, 0.01), kScanLimit, true, record);
    }
    return NozzleJetVelocities::of(v, NozzleJetCase::ceilingCooling);
}

NozzleJetVelocities Calculate_Heating_vel(const NozzleJetInputs& in) {
    const double angle = heatingVelocityAngle(in);
    const CeilingJet jet = heatingJet(in, angle);
    if (!jet.isValid()) {
        return NozzleJetVelocities::notComputable();
    }
    const HeatingReach reach = heatingReach(in, jet, angle);
    ZoneVelocities v;
    if (reach.floor) {
        jet.scan(startOf(angle, 0.01), kScanLimit, true, [&](const CeilingJetPoint& p) {
            if (in.Hs + p.y <= 0) {
                return false;
            }
            if (in.Hs + p.y > in.hoz) {
                v.vH1 = p.v;
            }
            v.vH2 = p.v;
            return true;
        });
        return NozzleJetVelocities::of(v, NozzleJetCase::ceilingHeatingFloor);
    }
    const double ym = reach.deepest.y;
    const double sm = reach.deepest.s;
    if (!reach.any) {
        return NozzleJetVelocities::of(v, NozzleJetCase::ceilingHeating);
    }
    v.vH1 = in.Hs + ym < in.hoz ? lastVelocityAbove(in, jet, startOf(angle, 0.1), in.hoz)
                                : jet.edgeVelocity(in.Hs + ym - in.hoz, sm);
    v.vH2 = in.Hs + ym < 0 ? lastVelocityAbove(in, jet, startOf(angle, 0.1), 0.0)
                           : jet.edgeVelocity(in.Hs + ym, sm);
    return NozzleJetVelocities::of(v, NozzleJetCase::ceilingHeating);
}

Throw Calculate_Heating_maxthrow(const NozzleJetInputs& in) {
    const double angle = heatingThrowAngle(in);
    const CeilingJet jet = heatingJet(in, angle);
    Throw out;
    if (!jet.isValid()) {
        return out;
    }
    const HeatingReach reach = heatingReach(in, jet, angle);
    if (reach.floor || !reach.any) {
        return out;
    }
    const double ym = std::fabs(reach.deepest.y);
    const double sm = reach.deepest.s;
    CeilingJet::Buoyancy b;
    const double vd = jet.u0() * in.d0 / in.m / sm - jet.buoyancy(sm, b);
    const double vp = in.vp;
    double h1 = ym;
    double h1max = ym;
    if (vd > vp) {
        h1 = ym + in.m * sm * std::sqrt(0.5 * std::log(vd / vp));
        // The 0.1 m/s isovel lies beyond the jet only while the jet is
        // faster than that.
        if (10 * vd > 1) {
            h1max = ym + in.m * sm * std::sqrt(0.5 * std::log(10 * vd));
        }
    }
    out.h1 = static_cast<float>(h1);
    out.h1max = static_cast<float>(h1max);
    out.code = std::isfinite(out.h1) && std::isfinite(out.h1max) ? 0 : 1;
    return out;
}

} // namespace ceiling

ImpingementMarks ceilingJetImpingementMarks(const NozzleJetInputs& in) {
    const CeilingJet jet(in, in.alpha, 1.0, kCoolingBuoyancy);
    ImpingementMarks marks;
    if (!jet.isValid()) {
        return marks;
    }
    const double vp = in.vp;
    double rp = 0.0;
    double thetaP = -0.5 * model::kTabulatedPi;
    const auto mark = [&](const CeilingJetPoint& p) {
        if (!(p.s < 40)) {
            return false;
        }
        // The boundary follows the jet only while the jet is faster than
        // the permissible velocity; beyond, it keeps its last width.
        if (p.v > vp) {
            rp = jet.radius(p, vp);
            thetaP = p.theta;
        }
        const double up = rp * std::cos(thetaP);
        const double across = rp * std::sin(thetaP);
        if (in.Hs + p.y < 0) {
            marks.centreBelowFloor = true;
        }
        if (in.Hs + p.y + up < 0 && in.X1 + p.x - across < in.L) {
            marks.firstBoundaryWithinRightWall = true;
        }
        if (in.Hs + p.y - up < 0 && in.X1 + p.x + across > 0) {
            marks.secondBoundaryWithinLeftWall = true;
        }
        return true;
    };
    if (in.alpha == 0) {
        jet.scanStraightDown(mark);
    } else {
        jet.scan(startOf(in.alpha, 0.01), kScanLimit, true, mark);
    }
    return marks;
}

std::vector<CeilingJetPoint> ceilingJetPath(const NozzleJetInputs& in) {
    std::vector<CeilingJetPoint> path;
    if (!isHeating(in)) {
        const CeilingJet jet(in, in.alpha, 1.0, kCoolingBuoyancy);
        if (!jet.isValid()) {
            return path;
        }
        const auto keep = [&](const CeilingJetPoint& p) {
            path.push_back(p);
            return in.Hs + p.y > 0;
        };
        if (in.alpha == 0) {
            jet.scanStraightDown(keep);
        } else {
            jet.scan(startOf(in.alpha, 0.01), kScanLimit, true, keep);
        }
        return path;
    }
    const double angle = heatingVelocityAngle(in);
    const CeilingJet jet = heatingJet(in, angle);
    if (!jet.isValid()) {
        return path;
    }
    jet.scan(startOf(angle, 0.1), static_cast<float>(in.vp), false, [&](const CeilingJetPoint& p) {
        path.push_back(p);
        return in.Hs + p.y > 0;
    });
    return path;
}

NozzleJetVelocities calculateNozzleJetVelocities(const NozzleJetInputs& in) {
    const bool heating = isHeating(in);
    if (isCeilingSupply(in.supply)) {
        if (heating) {
            return ceiling::Calculate_Heating_vel(in);
        }
        if (!ceilingJetImpingementMarks(in).freeOfWalls()) {
            return {1, 0.0f, 0.0f, NozzleJetCase::ceilingCooling};
        }
        return ceiling::Calculate_Cooling_vel(in);
    }
    if (isOpposedSupply(in.supply)) {
        return heating ? Calculate_Heating_OppJets_vel(in) : Calculate_Cooling_OppJets_vel(in);
    }
    return heating ? Calculate_Heating_vel(in) : Calculate_Cooling_vel(in);
}

} // namespace orx::nozzles
