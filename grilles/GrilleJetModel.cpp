#include "grilles/GrilleJetModel.h"

#include "engine/JetCases.h"
#include "grilles/GrilleCatalogue.h"
#include "model/DesignState.h"

#include <limits>

namespace orx::grilles {

using engine::cappedBy;
using engine::CoandaFactor;
using engine::fall;
using engine::largerOf;
using engine::lowerBoundaryAboveCeiling;
using engine::lowerCoandaExponent;
using engine::WallJet;
using engine::ZoneVelocities;

namespace {

constexpr double kPi = engine::kJetPi;
constexpr float kScanLimit = engine::kJetScanLimit;
constexpr float kUnbounded = std::numeric_limits<float>::lowest();

constexpr bool kStrict = true;
constexpr bool kAtLeast = false;

// A grille mounted so close to the ceiling that its jet cannot develop
// below it.
bool isLowMounting(const JetInputs& in) {
    return (in.Hs - in.H) - in.Hg * 0.5 < std::sqrt(in.B * in.Hg);
}

// Whether a step rises by less than 10 degrees. The slope decides it away
// from 10 degrees (tan 10 degrees = 0.1763); near it, the direction itself.
bool risesBelowTenDegrees(const JetStep& st) {
    const double dx = static_cast<double>(st.x) - st.xp;
    const double dy = static_cast<double>(st.y) - st.yp;
    if (dx > 0.0 && dy <= 0.175 * dx) {
        return true;
    }
    if (dx > 0.0 && dy >= 0.178 * dx) {
        return false;
    }
    return JetKernel::direction(st) * 180 / kPi < 10;
}

// Whether a jet that reaches the ceiling still rises by less than 10 degrees
// somewhere on its way there while it is faster than the permissible
// velocity. The scan follows the jet up to the ceiling whatever its
// velocity.
bool approachesCeilingShallowly(const JetKernel& k) {
    const JetInputs& in = k.inputs();
    bool shallow = false;
    k.scan<false>(kUnbounded, kAtLeast, [&](const JetStep& st) {
        if (in.H + st.y >= in.Hs) {
            return false;
        }
        if (st.v >= in.vp && risesBelowTenDegrees(st)) {
            shallow = true;
        }
        return !shallow;
    });
    return shallow;
}

} // namespace

JetInputs jetInputs(const model::DesignState& state) {
    const GrilleDimensions dims = grilleDimensions(state.grille.type, state.grille.size);
    JetInputs in;
    engine::takeRoomAndClimate(in, state);
    in.H = state.grille.H;
    in.B = dims.B;
    in.Hg = dims.Hg;
    in.Aeff = dims.Aeff;
    in.Vol = state.grille.Vol;
    in.alpha = state.grille.jetAngle;
    return in;
}

JetKernel::JetKernel(const JetInputs& in)
    : engine::JetKernel(
          engine::wallJetSetting(in, in.Aeff, {kJetSpread, in.Hg, std::sqrt(in.B / in.Hg)}))
    , in_(in) {}

namespace {

// A jet at the ceiling is C1, or C4 where it approaches the ceiling
// shallowly below 20 degrees; a jet at the opposite wall is C2 where its
// boundary touches the ceiling on the way, C3 otherwise; a jet that falls
// to the floor is C6. A grille mounted close to the ceiling gives C5, in a
// space shorter than 3 m only the wall cases.
JetCase coolingJetCase(const JetKernel& k) {
    const JetInputs& in = k.inputs();
    const engine::SurfaceReached reached = engine::firstSurfaceReached(k);
    const bool contact = engine::boundaryTouchesCeiling(k);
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
    std::optional<JetStep> last;
    k.scan<false>(kScanLimit, kAtLeast, [&](const JetStep& st) {
        if (in.H + st.y >= in.Hs) {
            return false;
        }
        if (st.v >= kScanLimit) {
            last = st;
        }
        return true;
    });
    CeilingReference ref;
    if (last) {
        ref = {k.halfWidth(*last), last->x, JetKernel::direction(*last), last->v};
    }
    return ref;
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
                              ? static_cast<float>(-engine::kJetGravityConstant * 0.5 *
                                                   std::sqrt(in.Aeff) / k.To() / k.u0() / k.u0())
                              : k.Ar();
    const auto beyond = [&k](const std::optional<JetStep>& last) {
        return lowerBoundaryAboveCeiling(k, last);
    };
    const float K = lowerCoandaExponent(k, beyond, factor, k.Ar(), laterAr);
    float xd = 0.0f;
    k.scan<false>(kScanLimit, kStrict, K, laterAr, [&](const JetStep& st) {
        // A step that points up and lies beyond the wall has its boundary
        // there too.
        if (st.v >= in.vp && st.x < in.L && JetKernel::pointsLevelOrUp(st)) {
            const double rp = JetKernel::radius(st, static_cast<float>(in.vp));
            const float theta = JetKernel::direction(st);
            if (st.x + rp * std::sin(theta) < in.L && theta >= 0) {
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

ZoneVelocities coolingJetVelocities(const JetKernel& k, JetCase jetCase) {
    const JetInputs& in = k.inputs();
    switch (jetCase) {
    case JetCase::C1:
        return coolingJetC1AlongCeiling(k);
    case JetCase::C2:
        return engine::coolingJetDownWallAfterCeiling(k);
    case JetCase::C3:
        return engine::coolingJetDownWall(k);
    case JetCase::C4:
        return coolingJetC4ShallowAlongCeiling(k);
    case JetCase::C5:
        // A grille mounted close to the ceiling in a space of 3 m or more:
        // the jet runs along the ceiling from the grille on.
        return engine::coolingJetFromLowMounting(k, in.L);
    case JetCase::C6:
        return engine::fallingJet(k);
    default:
        return {};
    }
}

} // namespace

JetVelocities Calculate_Cooling_vel(const JetInputs& in) {
    const JetKernel k(in);
    if (!k.isValid()) {
        return JetVelocities::notComputable();
    }
    const JetCase jetCase = coolingJetCase(k);
    const ZoneVelocities v = coolingJetVelocities(k, jetCase);
    return JetVelocities::of(v, jetCase);
}

JetVelocities Calculate_Cooling_OppJets_vel(const JetInputs& in) {
    const JetKernel k(in);
    if (!k.isValid()) {
        return JetVelocities::notComputable();
    }
    // The jets from the two walls meet in the middle of the space.
    const double half = 0.5 * in.L;
    const engine::OpposedJetsReach reach = engine::opposedCoolingJetsReach(k, half);
    if (reach.meet && reach.ceiling) {
        return {1, 0.0f, 0.0f, JetCase::oppositeJetsReachCeiling};
    }
    if (reach.meet) {
        return JetVelocities::of(engine::fallAfterCollision(k, half),
                                 JetCase::oppositeJetsMeetAboveFloor);
    }
    return JetVelocities::of(engine::fallingJet(k), JetCase::oppositeJetsFall);
}

using engine::comesBack;
using engine::DeepestPoint;
using engine::movesAway;

JetVelocities Calculate_Heating_vel(const JetInputs& in) {
    const JetKernel k(in);
    if (!k.isValid()) {
        return JetVelocities::notComputable();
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
    k.scan<false>(kScanLimit, kAtLeast, [&](const JetStep& st) {
        // Only a boundary that may reach beyond the ceiling or the floor
        // sets a flag, and a flag once set stays.
        const double rb = st.v >= vp ? k.radiusBound(st, vp) : 0.0;
        const bool ceilingOpen = !(upperCeiling && lowerCeiling) && !(H + (st.y + rb) <= Hs);
        const bool floorOpen = !(upperFloor && lowerFloor) && !(H + (st.y - rb) >= 0.0);
        if (st.v >= vp && (ceilingOpen || floorOpen)) {
            const double rp = JetKernel::radius(st, vp);
            const float theta = JetKernel::direction(st);
            const double ux = st.x - rp * std::sin(theta);
            const double uy = st.y + rp * std::cos(theta);
            const double dx = st.x + rp * std::sin(theta);
            const double dy = st.y - rp * std::cos(theta);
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
        k.scan<false>(kScanLimit, kStrict, [&](const JetStep& st) {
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
    if (lowerFloor && upperFloor && low) {
        toTheFloor(0.0, JetCase::H1);
    }
    if (lowerFloor && !upperFloor && low) {
        toTheFloor(0.35, JetCase::H2);
    }
    if (lowerFloor && !upperFloor && !centreCeiling && !low) {
        out.jetCase = JetCase::H3;
        const float K = engine::floorCoandaFactor(k);
        float g1 = out.vH1;
        const DeepestPoint deepest = engine::dip(k, K, true, g1);
        out.vH1 = g1;
        out.vH2 = k.edgeVelocity(std::fabs(H + deepest.y), deepest.s);
    }
    const bool anyBoundary = lowerCeiling || upperCeiling || lowerFloor || upperFloor;
    if ((!lowerCeiling && upperCeiling && !low &&
         (!lowerFloor || upperFloor || centreCeiling || low)) ||
        !anyBoundary) {
        out.jetCase = JetCase::H4;
        const ZoneVelocities v = engine::heatingJetDownOppositeWall(k);
        out.vH1 = v.vH1;
        out.vH2 = v.vH2;
    }
    if (centreCeiling && !low) {
        out.jetCase = JetCase::H5;
        const ZoneVelocities v = engine::heatingJetUnderCeiling(k);
        out.vH1 = v.vH1;
        out.vH2 = v.vH2;
    }
    return out.finished();
}

JetVelocities Calculate_Heating_OppJets_vel(const JetInputs& in) {
    const JetKernel k(in);
    if (!k.isValid()) {
        return JetVelocities::notComputable();
    }
    const double half = 0.5 * in.L;
    const double H = in.H;
    const double hoz = in.hoz;

    bool floor = false;
    bool ceiling = false;
    k.scan<false>(kScanLimit, kAtLeast, [&](const JetStep& st) {
        // The steps go forward in x: none beyond the middle sets a flag.
        if (!(st.x < half)) {
            return false;
        }
        if (H + st.y < 0.0) {
            floor = true;
        }
        if (H + st.y >= in.Hs) {
            ceiling = true;
        }
        return true;
    });

    if (ceiling) {
        return {1, 0.0f, 0.0f, JetCase::oppositeHeatingCeiling};
    }
    JetVelocities out;
    if (floor) {
        out.jetCase = JetCase::oppositeHeatingFloor;
        k.scan<false>(kScanLimit, kStrict, [&](const JetStep& st) {
            if (H + st.y <= 0.0) {
                return false;
            }
            if (H + st.y > hoz) {
                out.vH1 = st.v;
            }
            out.vH2 = st.v;
            return true;
        });
        return out.finished();
    }

    out.jetCase = JetCase::oppositeHeatingFree;
    DeepestPoint deepest;
    k.scan<false>(kScanLimit, kStrict, [&](const JetStep& st) {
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
        k.scan<false>(kScanLimit, kStrict, [&](const JetStep& st) {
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
    k.scan<false>(kScanLimit, kStrict, [&](const JetStep& st) {
        if (!(st.x < half)) {
            return false;
        }
        zm = H + st.y;
        vm = st.v;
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
    return out.finished();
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
