#pragma once

#include "engine/JetKernel.h"

#include <cmath>
#include <functional>
#include <optional>

// The pieces of the supply-jet model that the wall grilles and the nozzles
// share: the wall jet a jet turns into along a surface, the falling flow
// after two jets collide, the Coanda search, and the cases in which a jet
// reaches the opposite wall, falls to the floor, or, warm, dips and rises.
// Each family picks its cases; these compute them on its kernel.
namespace orx::engine {

// The velocity down to which the scans follow the jet, and the boundary
// velocity of the Coanda and contact tests, m/s.
inline constexpr float kJetScanLimit = 0.1f;
inline constexpr float kJetBoundaryLimit = 0.2f;

inline constexpr double kJetPi = model::kTabulatedPi;
inline constexpr double kJetHalfPi = model::kTabulatedPi * 0.5;

// Velocities at the occupied zone level (vH1) and at the floor (vH2).
struct ZoneVelocities {
    float vH1 = 0.0f;
    float vH2 = 0.0f;
};

// The velocities a family's jet model gives at the occupied zone level and
// at the floor, with the case of the model that gave them (the family's
// enumeration, which has a `none`): code 0 where they are valid, 1 where
// there are no velocity results.
template <typename Case> struct CaseVelocities {
    int code = 0;
    float vH1 = 0.0f;
    float vH2 = 0.0f;
    Case jetCase = Case::none;

    // The jet cannot be computed (no air flow, an area of 0).
    static CaseVelocities notComputable() { return {1, 0.0f, 0.0f, Case::none}; }

    // These velocities, or code 1 and none (keeping the case) where one of
    // them is not a finite number.
    CaseVelocities finished() const {
        if (!std::isfinite(vH1) || !std::isfinite(vH2)) {
            return {1, 0.0f, 0.0f, jetCase};
        }
        return *this;
    }

    // The finished velocities of a case.
    static CaseVelocities of(ZoneVelocities v, Case jetCase) {
        return CaseVelocities{0, v.vH1, v.vH2, jetCase}.finished();
    }
};

// min and max that keep a NaN, so that a wall jet that cannot be computed is
// reported as such instead of being hidden behind its cap.
float cappedBy(float limit, double value);
float largerOf(float a, float b);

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

// The falling flow after two jets collide: velocity after a fall of dz from
// a collision at centreline velocity vm.
double fall(double vm, double dz);

// The Coanda factor of a case: K = ratio^c, or 1 where the case has none.
//
// The Coanda exponent c starts at 0.15 and is lowered by 0.01 while the jet
// boundary still lies beyond the ceiling (or the floor). Where the clearance
// ratio is below 1, a negative exponent bends the jet harder and the search
// ends within a few dozen steps; it is bounded at c = -1.0 (115 lowerings).
// Where the ratio is 1 or more, an exponent below 0 would only straighten the
// jet, so the boundary could never come back: the search stops at c = 0, the
// plain trajectory (15 lowerings).
struct CoandaFactor {
    std::optional<double> ratio;

    float at(float c) const;
    int mostLowerings() const;
};

// Lowers the Coanda exponent while `beyond(last)` says that the boundary at
// 0.2 m/s of the last step still at least that fast (none where even the
// first step is slower) lies beyond the surface the jet clings to, and
// returns the final factor. The first boundary scan uses `Ar`, the repeated
// ones `laterAr`. A repetition that would scan the very same trajectory
// again (the same K and Ar, or no buoyancy at all, where K has no effect)
// cannot change the answer, and ends the search. After the first scan the
// next few trajectories are walked together, ahead of the answer that asks
// for them.
using BoundaryTest = std::function<bool(const std::optional<JetStep>& last)>;
float lowerCoandaExponent(const JetKernel& k, const BoundaryTest& beyond,
                          const CoandaFactor& factor, float Ar, float laterAr);

// Is the lower boundary of the last step at 0.2 m/s above the ceiling?
bool lowerBoundaryAboveCeiling(const JetKernel& k, const std::optional<JetStep>& last);

// The first surface the centreline of a jet faster than 0.1 m/s reaches:
// the ceiling or the floor within the space, or the opposite wall between
// them.
struct SurfaceReached {
    bool ceiling = false;
    bool floor = false;
    bool wall = false;
};
SurfaceReached firstSurfaceReached(const JetKernel& k);

// Whether the boundary of the jet at 0.2 m/s rises above the ceiling
// anywhere within the space.
bool boundaryTouchesCeiling(const JetKernel& k);

// A cooled jet that reaches the opposite wall with its boundary touching the
// ceiling on the way, is drawn to the ceiling (the Coanda effect) and turns
// down the wall.
ZoneVelocities coolingJetDownWallAfterCeiling(const JetKernel& k);
// A cooled jet that reaches the opposite wall free of the ceiling and turns
// down the wall.
ZoneVelocities coolingJetDownWall(const JetKernel& k);
// An outlet mounted so close to the ceiling that the jet runs along it from
// the outlet on and turns down the opposite wall at throwLength.
ZoneVelocities coolingJetFromLowMounting(const JetKernel& k, double throwLength);
// A jet that falls to the floor: the velocities of the last steps above the
// occupied zone level and above the floor.
ZoneVelocities fallingJet(const JetKernel& k);

// Two opposed jets meeting at the abscissa meetingX: whether the jet still
// flies above the floor beyond it (they meet), and whether it reaches the
// ceiling before it.
struct OpposedJetsReach {
    bool meet = false;
    bool ceiling = false;
};
OpposedJetsReach opposedCoolingJetsReach(const JetKernel& k, double meetingX);
// The flow that falls from where the two jets collide at meetingX.
ZoneVelocities fallAfterCollision(const JetKernel& k, double meetingX);

// The deepest point of a warm jet that dips before it rises: the last step
// where it still moves away from the outlet's level, before the first where
// it comes back.
struct DeepestPoint {
    float x = 0.0f;
    float y = 0.0f;
    float s = 0.0f;
};
bool comesBack(const JetStep& st);
bool movesAway(const JetStep& st);

// Follows the warm jet with the Coanda factor K down to where it comes back:
// g1 takes the velocity of every step above the occupied zone level (within
// the space only when withinSpace); returns the deepest point.
DeepestPoint dip(const JetKernel& k, float K, bool withinSpace, float& g1);

// The Coanda factor of a warm jet aimed down and drawn to the floor.
float floorCoandaFactor(const JetKernel& k);

// A warm jet that reaches the opposite wall, runs down it against its
// buoyancy, or dips towards the occupied zone on the way.
ZoneVelocities heatingJetDownOppositeWall(const JetKernel& k);
// A warm jet that rises to the ceiling: the velocities at its deepest dip.
ZoneVelocities heatingJetUnderCeiling(const JetKernel& k);

} // namespace orx::engine
