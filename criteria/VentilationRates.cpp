#include "criteria/VentilationRates.h"

#include "model/DesignState.h"

#include <cmath>

namespace orx::criteria {

namespace {

// rate = (numerator / difference) / effectiveness, refusing each division
// whose quotient would not be finite.
VentilationRate dividedRate(double numerator, double difference, double effectiveness) {
    const double undiluted = difference == 0.0 ? HUGE_VAL : numerator / difference;
    if (!std::isfinite(undiluted)) {
        return {0.0, RateFailure::equalValues};
    }
    const double rate = effectiveness == 0.0 ? HUGE_VAL : undiluted / effectiveness;
    if (!std::isfinite(rate)) {
        return {0.0, RateFailure::zeroEffectiveness};
    }
    return {rate, RateFailure::none};
}

} // namespace

VentilationRate thermalDesignRate(double coolingLoad, double tzDesign, double toDesign) {
    return dividedRate(0.8333333333333334 * coolingLoad, toDesign - tzDesign, 1.0);
}

VentilationRate comfortRate(double olfTotal, double ciDesired, double coOutdoor,
                            double effectiveness) {
    return dividedRate(olfTotal * 10.0, ciDesired - coOutdoor, effectiveness);
}

VentilationRate healthRate(double co2Load, double occupancy, double co2Guideline, double co2Outdoor,
                           double effectiveness) {
    return dividedRate(model::kLitresPerSecondPerCubicMetrePerHour * co2Load * occupancy * 1000.0,
                       co2Guideline - co2Outdoor, effectiveness);
}

} // namespace orx::criteria
