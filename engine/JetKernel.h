#pragma once

#include <cmath>

namespace orx::engine {

// The gravity term of the Archimedes number of a supply jet.
inline constexpr double kJetGravityConstant = 9.79321;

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
        scanInSteps<withDirection>(0.01, threshold, strict, K, Ar, onStep);
    }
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
        step.x = static_cast<float>(step.x + stepLength);
    }
}

} // namespace orx::engine
