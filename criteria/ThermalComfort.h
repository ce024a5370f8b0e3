#pragma once

#include <optional>

namespace orx::criteria {

// Inputs of the comfort model, in the single precision the model has always
// been computed in.
struct PmvInputs {
    float CLO = 0.0f; // clothing, clo
    float MET = 0.0f; // metabolic rate, met
    float WME = 0.0f; // external work, met
    float VAR = 0.0f; // relative air velocity, m/s
    float RH = 0.0f;  // relative humidity, %
};

// Whether the inputs lie where the comfort model was fitted: 0.8 to 4.0 met
// and 0 to 2.0 clo. Outside, the model still gives a vote, an extrapolation.
bool withinPmvValidity(const PmvInputs& inputs);

// Predicted mean vote at operative temperature t (air and mean radiant
// temperature both t). nullopt when the clothing-temperature iteration does
// not converge within its 150 steps.
std::optional<float> PMV(const PmvInputs& inputs, float t);

struct ComfortBand {
    float tOpt;  // operative temperature of the smallest |PMV| in the band
    float tLow;  // first temperature of the band
    float tHigh; // last temperature of the band
};

// Scans 10.0 to 30.0 degC in steps of 0.1 for the first band of temperatures
// with |PMV| < limit. nullopt when there is none.
std::optional<ComfortBand> searchComfortBand(const PmvInputs& inputs, double limit);

// Half the width of the band, the comfort range (+/- degC).
double comfortRange(const ComfortBand& band);

// Draught rating in % at mean velocity v, local air temperature ta (degC) and
// turbulence intensity Tu (%).
double DR(float v, double ta, double Tu);

// The largest velocity from 0.40 down to 0.05 m/s in steps of 0.01 whose
// draught rating is below the limit; nullopt when none is.
std::optional<float> searchPermissibleVelocity(double ta, double Tu, double limit);

} // namespace orx::criteria
