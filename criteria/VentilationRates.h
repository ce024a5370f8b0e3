#pragma once

namespace orx::criteria {

// Why a ventilation rate cannot be computed: the two values whose difference
// divides are equal, or the ventilation effectiveness is zero. A divisor so
// small that the rate would not be a finite number counts the same, so that
// no infinity reaches the design state.
enum class RateFailure { none, equalValues, zeroEffectiveness };

struct VentilationRate {
    double value = 0.0; // l/s per m2 floor, meaningful only without failure
    RateFailure failure = RateFailure::none;
};

// Cooling load (W/m2) removed by supply air at tzDesign in a room held at
// toDesign (degC).
VentilationRate thermalDesignRate(double coolingLoad, double tzDesign, double toDesign);

// Perceived air quality: sensory load olfTotal (olf/m2) diluted from the
// outdoor quality coOutdoor to the desired ciDesired (decipol).
VentilationRate comfortRate(double olfTotal, double ciDesired, double coOutdoor,
                            double effectiveness);

// CO2 emitted by the occupants (co2Load l/h per occupant, occupancy per m2)
// held below the guideline concentration (ppm) above the outdoor one.
VentilationRate healthRate(double co2Load, double occupancy, double co2Guideline, double co2Outdoor,
                           double effectiveness);

} // namespace orx::criteria
