#pragma once

#include "engine/JetLaneWalk.h"
#include "model/DesignState.h"
#include "model/PhysicalConstants.h"

#include <cmath>

namespace orx::engine {

// The gravity term of the Archimedes number of a supply jet.
inline constexpr double kJetGravityConstant = model::kGravity;

// The constants that set one kind of supply jet apart: how fast it widens
// with its path length (and with it how fast the centreline velocity
// decays), the outlet dimension the decay counts from, and the aspect factor
// of a rectangular outlet (1 for a round one). The centreline velocity is
// u0 x (outletSize / spread) x aspect / s.
struct JetShape {
    double spread = 0.0;
    double outletSize = 0.0; // m
    double aspect = 1.0;
};

// What one supply jet in the vertical plane along the space depends on, in
// the units of the design state. The jet leaves its outlet at (outletX, H)
// of the room; the wall it runs towards stands at x = L.
struct JetSetting {
    double L = 0.0;       // space length, m
    double Hs = 0.0;      // space height, m
    double hoz = 0.0;     // occupied zone above the floor, m
    double outletX = 0.0; // abscissa of the outlet in the room, m
    double H = 0.0;       // height of the outlet above the floor, m
    double area = 0.0;    // effective outlet area, m2
    double Vol = 0.0;     // air flow of one outlet, l/s
    double angle = 0.0;   // direction of the jet at the outlet, degrees
    double to = 0.0;      // optimal operative temperature, degC
    double tz = 0.0;      // supply air temperature, K
    double vp = 0.0;      // permissible mean air velocity, m/s
    JetShape shape;
};

// Fills what a family's jet inputs take from the design alike: the space
// length and height and the occupied zone (L, Hs, hoz), the optimal
// operative and the supply air temperatures (to, tz) and the permissible
// velocity (vp).
template <typename JetInputs>
void takeRoomAndClimate(JetInputs& in, const model::DesignState& state) {
    in.L = state.spaceLength;
    in.Hs = state.spaceHeight;
    in.hoz = state.occupiedZoneHeight;
    in.to = state.to;
    in.tz = state.tz;
    in.vp = state.vH1;
}

// The setting of the jet of a wall outlet from a family's jet inputs, which
// name the room, the outlet height, the flow, the jet angle and the design
// temperatures alike (L, Hs, hoz, H, Vol, alpha, to, tz, vp), with the
// family's effective outlet area and jet shape.
template <typename JetInputs>
JetSetting wallJetSetting(const JetInputs& in, double area, JetShape shape) {
    JetSetting setting;
    setting.L = in.L;
    setting.Hs = in.Hs;
    setting.hoz = in.hoz;
    setting.H = in.H;
    setting.area = area;
    setting.Vol = in.Vol;
    setting.angle = in.alpha;
    setting.to = in.to;
    setting.tz = in.tz;
    setting.vp = in.vp;
    setting.shape = shape;
    return setting;
}

// One computed point of the jet centreline. (xp, yp) is the point before it;
// x and y are measured from the outlet, so the point lies at
// (outletX + x, H + y) in the room.
struct JetStep {
    float x = 0.0f;
    float y = 0.0f;
    float xp = 0.0f;
    float yp = 0.0f;
    float s = 0.0f;     // path length, m
    float v = 0.0f;     // centreline velocity, m/s
    float theta = 0.0f; // local direction of the centreline, rad
};

// Radius at which the Gaussian profile of a step has fallen to the boundary
// velocity vb; 0 where the centreline itself is not faster.
float jetRadius(const JetStep& step, float vb, double spread);

// The curved supply jet: the trajectory driven by the Archimedes number and
// the centreline velocity decaying with the path length. The derived
// quantities are held in single precision, as the whole model is.
class JetKernel {
public:
    explicit JetKernel(const JetSetting& setting);

    float u0() const { return u0_; } // outlet velocity, m/s
    float To() const { return To_; } // to + 273, K
    float dT() const { return dT_; } // tz - To, K
    float Ar() const { return Ar_; }
    float x0() const { return x0_; }
    const JetSetting& setting() const { return setting_; }

    // The kernel is only defined for a positive, finite supply velocity and
    // a finite Archimedes number; the operations report no velocities
    // otherwise.
    bool isValid() const;

    // Centreline height above the outlet at abscissa x, with the Coanda
    // factor K (1 for the plain trajectory) and an Archimedes number.
    float trajectory(float x, float K, float Ar) const;

    float radius(const JetStep& step, float vb) const {
        return jetRadius(step, vb, setting_.shape.spread);
    }
    // Half-width of the jet at a step: half the radius of the 0.1 m/s
    // boundary.
    float halfWidth(const JetStep& step) const { return 0.5f * radius(step, 0.1f); }

    // Velocity at distance d from the centreline at path length s.
    float edgeVelocity(double d, double s) const;

    // Where a step lies in the room.
    double height(const JetStep& step) const { return setting_.H + step.y; }
    double roomX(const JetStep& step) const { return setting_.outletX + step.x; }

    // Walks along the jet in steps of stepLength in x, from x0. Steps are
    // computed as long as the velocity of the previous step is at least
    // `threshold` (above it for a strict scan); onStep(step) returns false to
    // end the scan early. A scan that only needs the direction of one step it
    // keeps asks for none (withDirection false, theta left 0) and takes it
    // with direction() afterwards.
    template <bool withDirection = true, typename OnStep>
    void scanInSteps(double stepLength, float threshold, bool strict, float K, float Ar,
                     OnStep&& onStep) const;
    template <bool withDirection = true, typename OnStep>
    void scan(float threshold, bool strict, float K, float Ar, OnStep&& onStep) const {
        scanInSteps<withDirection>(kStepLength, threshold, strict, K, Ar, onStep);
    }
    template <bool withDirection = true, typename OnStep>
    void scan(float threshold, bool strict, OnStep&& onStep) const {
        scan<withDirection>(threshold, strict, 1.0f, Ar_, onStep);
    }

    // The last step of the 0.01 m walk whose velocity is still at least vb
    // (the step a scan at threshold vb ends on is the one after it), without
    // its direction, for each of up to kTrajectoryLanes trajectories at once:
    // bends[i] is the Coanda factor K and the Ar of trajectory i, found[i] is
    // false where even its first step is slower, last[i] the step. It is what
    // that scan of each would keep, found without the velocity and direction
    // of every step; the trajectories share the abscissae, and the processor
    // overlaps their walks.
    static constexpr int kTrajectoryLanes = lanes::kMostTrajectories;
    struct Bend {
        float K = 1.0f;
        float Ar = 0.0f;
    };
    // The walks take the widest registers the processor has; tests ask for
    // the pairs every x86-64 processor has, to hold both to the scans.
    enum class LaneRegisters { widest, pairs };
    void lastStepsAtLeast(float vb, const Bend* bends, int count, bool* found, JetStep* last,
                          LaneRegisters registers = LaneRegisters::widest) const;

    // Local direction of the centreline at a step, rad.
    static float direction(const JetStep& step) {
        return static_cast<float>(std::atan2(static_cast<double>(step.y) - step.yp,
                                             static_cast<double>(step.x) - step.xp));
    }

    // Whether the direction of a step is at most 0 (at least 0): the steps go
    // forward in x, so the sign of the rise decides it wherever the rise is
    // not so small that the direction could round to 0.
    static bool pointsLevelOrDown(const JetStep& step) {
        const double dx = static_cast<double>(step.x) - step.xp;
        const double dy = static_cast<double>(step.y) - step.yp;
        if (dx > 0.0 && dy <= 0.0) {
            return true;
        }
        if (dx > 0.0 && dy > kClearRise) {
            return false;
        }
        return direction(step) <= 0.0f;
    }
    static bool pointsLevelOrUp(const JetStep& step) {
        const double dx = static_cast<double>(step.x) - step.xp;
        const double dy = static_cast<double>(step.y) - step.yp;
        if (dx > 0.0 && dy >= 0.0) {
            return true;
        }
        if (dx > 0.0 && dy < -kClearRise) {
            return false;
        }
        return direction(step) >= 0.0f;
    }

    // An upper bound of radius(step, vb) without the logarithm (ln t is at
    // most t - 1), so that the scans skip the exact radius and direction of
    // steps whose boundary cannot reach a surface.
    double radiusBound(const JetStep& step, float vb) const {
        if (!(step.v > vb)) {
            return 0.0;
        }
        const double t = static_cast<double>(step.v) / vb;
        return setting_.shape.spread * step.s * std::sqrt(0.5 * (t - 1.0)) * (1.0 + 1e-6) + 1e-9;
    }

    // A scan ends on its own once the velocity has decayed; this many steps
    // (2 km of jet) cut off a jet whose inputs keep it from decaying.
    static constexpr int kMaxSteps = 200000;
    static constexpr double kStepLength = 0.01;
    // A rise above which the direction of a step is certainly not 0.
    static constexpr double kClearRise = 1e-30;

private:
    // The first factors of the bend term of the trajectory, in the order
    // trajectory() multiplies them, so that y stays the same to the last bit.
    double bendFactor(float K, float Ar) const { return K * 0.04056 * Ar * sqrtArea_; }
    float heightAt(float x, double bend) const {
        const double reach = x / sqrtArea_ / cosA_;
        return static_cast<float>(x * tanA_ + bend * reach * reach * reach);
    }
    // The largest path length at which the centreline velocity is still at
    // least vb: the velocity falls with the path length, so a step is at
    // least vb fast exactly when its path length is at most this.
    float longestPathAtLeast(float vb) const;

    JetSetting setting_;
    float u0_ = 0.0f;
    float To_ = 0.0f;
    float dT_ = 0.0f;
    float Ar_ = 0.0f;
    float a_ = 0.0f;
    float x0_ = 0.0f;
    double tanA_ = 0.0;
    double cosA_ = 1.0;
    double sqrtArea_ = 0.0;
    double velocityFactor_ = 0.0; // (outletSize / spread) x aspect
};

template <bool withDirection, typename OnStep>
void JetKernel::scanInSteps(double stepLength, float threshold, bool strict, float K, float Ar,
                            OnStep&& onStep) const {
    const auto goesOn = [&](float v) {
        return strict ? v > threshold : v >= threshold;
    };
    const double bend = bendFactor(K, Ar);
    const double velocity = u0_ * velocityFactor_;
    JetStep step;
    step.v = u0_;
    lanes::StepBlock block;
    lanes::StepCursor cursor{x0_, 0.0f};
    for (int n = 0; n < kMaxSteps;) {
        const int count =
            kMaxSteps - n < lanes::StepBlock::kSize ? kMaxSteps - n : lanes::StepBlock::kSize;
        lanes::fillSteps(block, count, cursor, stepLength, sqrtArea_, cosA_, tanA_);
        for (int b = 0; b < count; ++b, ++n) {
            if (!goesOn(step.v)) {
                return;
            }
            step.x = block.x[b];
            const double reach = block.reach[b];
            step.y = static_cast<float>(block.rise[b] + bend * reach * reach * reach);
            const double dy = static_cast<double>(step.y) - step.yp;
            step.s = static_cast<float>(step.s + std::sqrt(block.dx2[b] + dy * dy));
            step.v = static_cast<float>(velocity / step.s);
            if constexpr (withDirection) {
                step.theta = direction(step);
            }
            if (!onStep(static_cast<const JetStep&>(step))) {
                return;
            }
            step.xp = step.x;
            step.yp = step.y;
        }
    }
}

} // namespace orx::engine
