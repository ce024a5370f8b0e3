#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace orx::model {
struct DesignState;
}

namespace orx::grilles {

// The spread coefficient of the jet: how fast the jet widens with its path
// length, and with it how fast the centreline velocity decays; the chart
// draws the jet's width with it too.
inline constexpr double kJetSpread = 0.29;

// What the jet of one grille depends on, in the units of the design state.
struct JetInputs {
    double L = 0.0;     // space length, m
    double Hs = 0.0;    // space height, m
    double hoz = 0.0;   // occupied zone above the floor, m
    double H = 0.0;     // height of the grille centre, m
    double B = 0.0;     // grille length, m
    double Hg = 0.0;    // grille height, m
    double Aeff = 0.0;  // m2
    double Vol = 0.0;   // air flow of one grille, l/s
    double alpha = 0.0; // jet angle, degrees
    double to = 0.0;    // optimal operative temperature, degC
    double tz = 0.0;    // supply air temperature, K
    double vp = 0.0;    // permissible mean air velocity, m/s
};

JetInputs jetInputs(const model::DesignState& state);

// One computed point of the jet centreline. (xp, yp) is the point before it;
// y is measured from the grille centre, so the height above the floor is
// H + y.
struct JetStep {
    float x = 0.0f;
    float y = 0.0f;
    float xp = 0.0f;
    float yp = 0.0f;
    float s = 0.0f;     // path length, m
    float v = 0.0f;     // centreline velocity, m/s
    float theta = 0.0f; // local direction of the centreline, rad
};

// The curved jet of one grille: the trajectory driven by the Archimedes
// number and the centreline velocity decaying with the path length. The
// derived quantities are held in single precision, as the whole model is.
class JetKernel {
public:
    explicit JetKernel(const JetInputs& in);

    float u0() const { return u0_; } // effective supply velocity veff, m/s
    float To() const { return To_; } // to + 273, K
    float dT() const { return dT_; } // tz - To, K
    float Ar() const { return Ar_; }
    float x0() const { return x0_; }
    const JetInputs& inputs() const { return in_; }

    // The kernel is only defined for a positive, finite supply velocity and
    // a finite Archimedes number; the operations report no velocities
    // otherwise.
    bool isValid() const;

    // Centreline height above the grille centre at abscissa x, with the
    // Coanda factor K (1 for the plain trajectory) and an Archimedes number.
    float trajectory(float x, float K, float Ar) const;

    // Radius at which the Gaussian profile of a step has fallen to the
    // boundary velocity vb; 0 where the centreline itself is not faster.
    static float radius(const JetStep& step, float vb);

    // Velocity at distance d from the centreline at path length s.
    float edgeVelocity(double d, double s) const;

    // Walks along the jet in steps of 0.01 m in x. Steps are computed as
    // long as the velocity of the previous step is at least `threshold`
    // (above it for a strict scan); onStep(step) returns false to end the
    // scan early. A scan that only needs the direction of one step it keeps
    // asks for none (withDirection false, theta left 0) and takes it with
    // direction() afterwards.
    template <bool withDirection = true, typename OnStep>
    void scan(float threshold, bool strict, float K, float Ar, OnStep&& onStep) const;
    template <typename OnStep> void scan(float threshold, bool strict, OnStep&& onStep) const {
        scan(threshold, strict, 1.0f, Ar_, onStep);
    }

    // Local direction of the centreline at a step, rad.
    static float direction(const JetStep& step) {
        return static_cast<float>(std::atan2(static_cast<double>(step.y) - step.yp,
                                             static_cast<double>(step.x) - step.xp));
    }

    // A scan ends on its own once the velocity has decayed; this many steps
    // (2 km of jet) cut off a jet whose inputs keep it from decaying.
    static constexpr int kMaxSteps = 200000;

private:
    JetInputs in_;
    float u0_ = 0.0f;
    float To_ = 0.0f;
    float dT_ = 0.0f;
    float Ar_ = 0.0f;
    float a_ = 0.0f;
    float x0_ = 0.0f;
    double tanA_ = 0.0;
    double cosA_ = 1.0;
    double sqrtAeff_ = 0.0;
    double velocityFactor_ = 0.0; // (Hg / 0.29) x sqrt(B / Hg)
};

// Which case of the model produced the velocities (the last one for the
// heating cases, which may overwrite each other).
enum class JetCase {
    none,
    C1,
    C2,
    C3,
    C4,
    C5,
    C6,
    H1,
    H2,
    H3,
    H4,
    H5,
    oppositeJetsMeetAboveFloor, // cooling, opposite walls: falling flow in the middle
    oppositeJetsReachCeiling,   // cooling, opposite walls: code 1
    oppositeJetsFall,           // cooling, opposite walls: jets fall before the middle
    oppositeHeatingFloor,
    oppositeHeatingCeiling, // heating, opposite walls: code 1
    oppositeHeatingFree,
};

struct JetVelocities {
    int code = 0; // 0 results valid, 1 no velocity results
    float vH1 = 0.0f;
    float vH2 = 0.0f;
    JetCase jetCase = JetCase::none;
};

// The four operations of the grille window. Each one returns code 1 when
// the jet cannot be computed (no air flow, an area of 0) or a result would
// not be a finite number.
JetVelocities Calculate_Cooling_vel(const JetInputs& in);
JetVelocities Calculate_Cooling_OppJets_vel(const JetInputs& in);
JetVelocities Calculate_Heating_vel(const JetInputs& in);
JetVelocities Calculate_Heating_OppJets_vel(const JetInputs& in);

// The operation the Results page calls: by the supply (0 one wall,
// 1 opposite walls) and the sign of the temperature difference, where 0
// counts as cooling.
JetVelocities calculateJetVelocities(const JetInputs& in, int supply);

// The mark the chart sets on a one-wall cooling jet that runs along the
// ceiling; only then does the separation point apply.
bool coolingJetRunsAlongCeiling(const JetInputs& in);

// Estimated separation point Ld of a cooled jet from the ceiling, m; none
// when the supply is not cooler than the room or the jet is not computable.
std::optional<float> separationPoint(const JetInputs& in);

template <bool withDirection, typename OnStep>
void JetKernel::scan(float threshold, bool strict, float K, float Ar, OnStep&& onStep) const {
    JetStep step;
    step.x = x0_;
    step.v = u0_;
    for (int n = 0; n < kMaxSteps; ++n) {
        const bool goOn = strict ? step.v > threshold : step.v >= threshold;
        if (!goOn) {
            return;
        }
        step.y = trajectory(step.x, K, Ar);
        const double dx = static_cast<double>(step.x) - step.xp;
        const double dy = static_cast<double>(step.y) - step.yp;
        step.s = static_cast<float>(step.s + std::sqrt(dx * dx + dy * dy));
        step.v = static_cast<float>(u0_ * velocityFactor_ / step.s);
        if constexpr (withDirection) {
            step.theta = direction(step);
        }
        if (!onStep(static_cast<const JetStep&>(step))) {
            return;
        }
        step.xp = step.x;
        step.yp = step.y;
        step.x = static_cast<float>(step.x + 0.01);
    }
}

} // namespace orx::grilles
