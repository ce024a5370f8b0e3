#pragma once

#include "model/PhysicalConstants.h"
#include "slots/SlotCatalogue.h"

namespace orx::model {
struct DesignState;
}

namespace orx::slots {

// Statuses of the jet functions of the SL-40 and SL-50 windows.
inline constexpr int kJetValid = 0;
// Not valid: the Results page leaves the line out.
inline constexpr int kJetNotValid = 1;
// The buoyancy term has no real value here (a negative radicand, a point
// outside the range the regressions were fitted on): the Results page keeps
// the line's label and says so in place of the number.
inline constexpr int kJetOutsideRange = 2;

struct JetValue {
    int status = kJetNotValid;
    double value = 0.0;
};

// What the jets of one SL-40 or SL-50 design depend on, read from the design
// state with the slot count and the jet side as the supply mode couples them.
struct SlotJetInputs {
    double Vol = 0.0; // air flow per metre of diffuser, l/s per m
    double to = 0.0;  // optimal operative temperature, degC
    double tz = 0.0;  // supply air temperature, K
    double H = 0.0;   // space height, m
    double H1 = 0.0;  // ceiling to the top of the occupied zone, m
    double dl = 0.0;  // distance between the diffusers on the long side, m
    double X1 = 0.0;
    double X2 = 0.0;
    int nl = 0;
    int slots = 1;
    int supply = 0;
    int jetSide = 0; // 0 Left / 1-2, 1 Right / 2-1

    // Air flow per metre in m3/h, Vol x 3600, then x 0.001.
    double q() const { return Vol * 3600.0 * 0.001; }
    double To() const { return to + model::kKelvinOffset; }
    // Cooling temperature difference, positive when the supply air is colder.
    double dt0() const { return to - (tz - model::kKelvinOffset); }
};

SlotJetInputs slotJetInputs(const model::DesignState& state);
// The same with the selection of the design, where the caller has it.
SlotJetInputs slotJetInputs(const model::DesignState& state, const SlotSelection& selection);

// Width of the jet leaving the slots, m: 0.015 for SL-40, 0.0265 for SL-50.
double jetWidth(int type);

// Cooling when the supply air is not warmer than the room.
bool isCooling(const SlotJetInputs& in);

// The jet functions of one window, for the code that serves both windows.
// x is the path length of the jet, s the spacing dl (vH1, dTH1) or the
// distance X to the wall (vL, dTL); the Results page states which arguments
// each supply mode passes.
struct SlotJetFunctions {
    JetValue (*Cooling_vH1_OneSided)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_vH1_TwoSided)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_vH1_AlternateSided)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_vL_OneSided)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_vL_TwoSided)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_vL_AlternateSided)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_vL_Asymmetrical_Left)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_vL_Asymmetrical_Right)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_dTH1_OneSided)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_dTH1_TwoSided)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_dTH1_AlternateSided)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_dTL_OneSided)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_dTL_TwoSided)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_dTL_AlternateSided)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_dTL_Asymmetrical_Left)(const SlotJetInputs&, double, double);
    JetValue (*Cooling_dTL_Asymmetrical_Right)(const SlotJetInputs&, double, double);
    JetValue (*Heating_vH1_Vertical)(const SlotJetInputs&, double);
    JetValue (*Heating_dT_Vertical)(const SlotJetInputs&, double);
};

// The functions of the window of a model: SL-50 for SL-50, else SL-40.
const SlotJetFunctions& slotJetFunctions(int type);

} // namespace orx::slots

// Every velocity function adds the buoyancy term of its temperature
// function. A path that has not yet left the surface the term starts from
// (x - s <= 0, or x <= 0) gives kJetNotValid; a term without a real value
// kJetOutsideRange. The temperature functions give kJetNotValid when the
// supply air is not colder than the room (cooling) and write dtL in K.
namespace orx::slots::sl40 {
JetValue Diffuser_Cooling_vH1_OneSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vH1_TwoSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vH1_AlternateSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vL_OneSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vL_TwoSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vL_AlternateSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vL_Asymmetrical_Left(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vL_Asymmetrical_Right(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTH1_OneSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTH1_TwoSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTH1_AlternateSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTL_OneSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTL_TwoSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTL_AlternateSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTL_Asymmetrical_Left(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTL_Asymmetrical_Right(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Heating_vH1_Vertical(const SlotJetInputs& in, double x);
JetValue Diffuser_Heating_dT_Vertical(const SlotJetInputs& in, double x);
} // namespace orx::slots::sl40

namespace orx::slots::sl50 {
JetValue Diffuser_Cooling_vH1_OneSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vH1_TwoSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vH1_AlternateSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vL_OneSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vL_TwoSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vL_AlternateSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vL_Asymmetrical_Left(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_vL_Asymmetrical_Right(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTH1_OneSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTH1_TwoSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTH1_AlternateSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTL_OneSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTL_TwoSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTL_AlternateSided(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTL_Asymmetrical_Left(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Cooling_dTL_Asymmetrical_Right(const SlotJetInputs& in, double x, double s);
JetValue Diffuser_Heating_vH1_Vertical(const SlotJetInputs& in, double x);
JetValue Diffuser_Heating_dT_Vertical(const SlotJetInputs& in, double x);
} // namespace orx::slots::sl50
