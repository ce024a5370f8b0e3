#pragma once

#include "engine/JetCases.h"
#include "engine/JetKernel.h"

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

using engine::JetStep;

// The curved jet of one grille on the shared jet kernel: the grille's
// effective area, its height as the outlet dimension and the aspect factor
// sqrt(B / Hg) of the rectangular outlet, from the grille centre at the
// supply wall.
class JetKernel : public engine::JetKernel {
public:
    explicit JetKernel(const JetInputs& in);

    const JetInputs& inputs() const { return in_; }

    // Radius at which the Gaussian profile of a step has fallen to the
    // boundary velocity vb; 0 where the centreline itself is not faster.
    static float radius(const JetStep& step, float vb) {
        return engine::jetRadius(step, vb, kJetSpread);
    }

private:
    JetInputs in_;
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

// Code 0 results valid, 1 no velocity results.
using JetVelocities = engine::CaseVelocities<JetCase>;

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

} // namespace orx::grilles
