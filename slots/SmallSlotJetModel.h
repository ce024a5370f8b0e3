#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "slots/SlotJetModel.h"

#include <vector>

namespace orx::slots {

inline constexpr const char* kSlotQuotientDatabase = "SLtq";

// What the jets of one SL-10, SL-20 or SL-30 design depend on, read from the
// design state with the slot count as the supply mode couples it.
struct SmallSlotInputs {
    int type = kSl10;
    int slots = 1;
    int supply = 0;
    double Vol = 0.0;          // l/s per m of diffuser
    double to = 0.0;           // degC
    double tz = 0.0;           // K
    double H = 0.0;            // space height, m
    double occupiedZone = 0.0; // level of the occupied zone above the floor, m
    double H1 = 0.0;           // H less the occupied-zone level, m
    double dl = 0.0;
    double X1 = 0.0;
    double X2 = 0.0;
    int nl = 0;
    double spaceLength = 0.0;
    double vH1 = 0.0;   // permissible mean air velocity, m/s
    double Hw = 0.0;    // installation height of a wall diffuser, m
    double angle = 0.0; // discharge angle of the wall jet, degrees (upwards positive)

    double To() const { return to + model::kKelvinOffset; }
};

// The inputs of a design with its selection, with the wall-jet angle stored
// in the design state (see wallJetAngle).
SmallSlotInputs smallSlotInputs(const model::DesignState& state, const SlotSelection& selection);

// The discharge angle a wall mode blows at for a track-bar position or a
// stored angle: the size of it, at most 60 degrees, upwards in the cooling
// wall mode and downwards in the heating wall mode; 0 in the other modes.
double wallJetAngle(int supply, double angle);

// The gap between the top of a wall diffuser and the ceiling, m:
// H - Hw - w/2 with the model's slot width w.
double wallGap(const SmallSlotInputs& in);
// The cooling wall jet runs free (at its angle) only with more than 0.3 m
// between diffuser and ceiling; nearer, it clings to the ceiling.
bool isFreeWallJet(const SmallSlotInputs& in);
inline constexpr double kCoandaGap = 0.3;
// The heating wall jet is drawn at its angle with more than 0.1 m of gap.
inline constexpr double kHeatingWallGap = 0.1;

// Heating when the supply air is warmer than the room.
bool isSmallSlotHeating(const SmallSlotInputs& in);

// A velocity with the temperature difference of the jet there and its path
// length (the wall jet), or a throw pair (h1 to the permissible velocity,
// h1max to 0.1 m/s).
struct WallJetValue {
    int status = kJetNotValid;
    double v = 0.0;  // m/s
    double dT = 0.0; // K
    double path = 0.0;
};
struct ThrowValue {
    int status = kJetNotValid;
    double h1 = 0.0;
    double h1max = 0.0;
};

// One point of a bent jet's centre line: position from the diffuser (x
// along the room, y upwards), path length and centre-line velocity.
struct TrajectoryPoint {
    double x = 0.0;
    double y = 0.0;
    double s = 0.0;
    double v = 0.0;
};

} // namespace orx::slots

// The jet functions of the small-slot window (SL-10, SL-20, SL-30). They read
// the temperature quotient table from `data`; statuses are kJetValid,
// kJetNotValid (the Results page leaves the line out) and kJetOutsideRange
// (a buoyancy term without a real value: the line keeps its label and says
// so). Arithmetic is in single precision.
namespace orx::slots::tform30 {

// Slot width w0, m, and velocity factor K (u = K * 0.001 * Vol) by model.
double slotWidth(int type);
double velocityFactor(int type);

JetValue Diffuser_TQ(const engine::ProductData& data, const SmallSlotInputs& in, double x);
JetValue Diffuser_Cooling_vH1(const engine::ProductData& data, const SmallSlotInputs& in);
JetValue Diffuser_Coolalt3_vH1(const engine::ProductData& data, const SmallSlotInputs& in);
JetValue Diffuser_Cooling_vL(const engine::ProductData& data, const SmallSlotInputs& in, double y,
                             double x);
JetValue Diffuser_Coolalt_vL(const engine::ProductData& data, const SmallSlotInputs& in, double y,
                             double x);
JetValue Diffuser_CoolLeft_vL(const engine::ProductData& data, const SmallSlotInputs& in, double y,
                              double x);
JetValue Diffuser_CoolRight_vL(const engine::ProductData& data, const SmallSlotInputs& in, double y,
                               double x);
// Status kJetNotValid when the jet passes the opposite wall before it drops
// to the occupied zone, or when the diffuser hangs at or below that zone.
WallJetValue Diffuser_Wall_vH1(const SmallSlotInputs& in);
WallJetValue Diffuser_Wall_vL(const engine::ProductData& data, const SmallSlotInputs& in, double y,
                              double x);
ThrowValue Diffuser_HeatingVertical_h1(const SmallSlotInputs& in);
ThrowValue Diffuser_Heating2Sided_h1(const SmallSlotInputs& in);
ThrowValue Diffuser_HeatingInclined_h1(const SmallSlotInputs& in);
ThrowValue Diffuser_HeatingWallJet_h1(const SmallSlotInputs& in);

// The separation point of a cooled ceiling jet from the ceiling, m, in the
// modes whose jets run along it (0, 1, 2 and 4) while the supply air is
// colder than the room; kJetNotValid otherwise.
JetValue separationDistance(const SmallSlotInputs& in);

// The velocity of a ceiling jet (the Coanda jets of modes 0 to 3) that has
// run x - y along the ceiling and dropped y, with the temperature quotient
// tq of the table at x - y: `share` is 3.5 for one- and two-sided supply,
// 1.75 for alternate slots, 0.66666 * 3.5 and 0.33333 * 3.5 for the two
// jets of the 2/3 + 1/3 supply.
JetValue ceilingJetVelocity(const SmallSlotInputs& in, double share, double y, double x, double tq);
// The same for the cooling wall jet that clings to the ceiling.
WallJetValue wallCoandaVelocity(const SmallSlotInputs& in, double y, double x, double tq);
// The isothermal velocity of those jets along the ceiling, s metres from the
// diffuser.
double ceilingJetIsothermal(const SmallSlotInputs& in, double share, double s);
double wallCoandaIsothermal(const SmallSlotInputs& in, double s);

// The width w and exit velocity u the wall and heating jets compute with:
// w = sqrt(n) * w0 and u shared among the n slots.
struct SlotJetExit {
    float w = 0.0f;
    float u = 0.0f;
};
SlotJetExit trajectoryExit(const SmallSlotInputs& in);

// The centre line of a bent jet from the diffuser at `angle` degrees,
// stepped `step` metres along the room from the first step the slot width
// allows, with the centre-line velocity c * u * sqrt(b / s), b = w / 0.2,
// until it falls below `slowest` (or after `longest` metres of path).
std::vector<TrajectoryPoint> trajectory(const SmallSlotInputs& in, double angle, double step,
                                        double c, double slowest, double longest);
// The velocity of the vertical heating jet x metres below the diffuser; not
// valid above the first millimetre the slot width allows.
JetValue verticalHeatingVelocity(const SmallSlotInputs& in, double x);

} // namespace orx::slots::tform30
