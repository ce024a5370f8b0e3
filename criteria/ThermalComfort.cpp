#include "criteria/ThermalComfort.h"

#include <cmath>

namespace orx::criteria {

namespace {

// Every named value of the comfort model is kept in single precision; each
// expression is evaluated in double and rounded once when it is stored.
float single(double value) {
    return static_cast<float>(value);
}

constexpr int kMaximumClothingIterations = 150;
constexpr double kClothingConvergence = 0.00015;

constexpr int kOperativeTemperatureSteps = 200;
constexpr int kVelocitySteps = 35;

// Where the comfort model was fitted to the votes it predicts.
constexpr float kLowestMetabolicRate = 0.8f;
constexpr float kHighestMetabolicRate = 4.0f;
constexpr float kHighestClothing = 2.0f;

} // namespace

bool withinPmvValidity(const PmvInputs& inputs) {
    return inputs.MET >= kLowestMetabolicRate && inputs.MET <= kHighestMetabolicRate &&
           inputs.CLO >= 0.0f && inputs.CLO <= kHighestClothing;
}

std::optional<float> PMV(const PmvInputs& inputs, float t) {
    const float PA = single(inputs.RH * 10.0 * std::exp(16.6536 - 4030.183 / (t + 235.0)));
    const float ICL = single(0.155 * inputs.CLO);
    const float M = single(58.15 * inputs.MET);
    const float W = single(58.15 * inputs.WME);
    const float MW = single(static_cast<double>(M) - W);
    const float FCL = ICL < 0.078 ? single(1.0 + 1.29 * ICL) : single(1.05 + 0.645 * ICL);
    const float HCF = single(12.1 * std::sqrt(static_cast<double>(inputs.VAR)));
    const float TAA = single(t + 273.0);
    const float TRA = TAA;
    const float TCLA = single(TAA + (35.5 - t) / (3.5 * (6.45 * ICL + 0.1)));

    const float P1 = single(static_cast<double>(ICL) * FCL);
    const float P2 = single(3.96 * P1);
    const float P3 = single(100.0 * P1);
    const float P4 = single(static_cast<double>(P1) * TAA);
    const float P5 = single(308.7 - 0.028 * MW + P2 * std::pow(0.01 * TRA, 4));

    float XN = single(0.01 * TCLA);
    float XF = XN;
    float HC = 0.0f;
    int N = 0;
    for (;;) {
        XF = single((static_cast<double>(XF) + XN) * 0.5);
        const float HCN = single(2.38 * std::pow(std::fabs(100.0 * XF - TAA), 0.25));
        HC = HCF > HCN ? HCF : HCN;
        XN =
            single((P5 + static_cast<double>(P4) * HC - P2 * std::pow(static_cast<double>(XF), 4)) /
                   (100.0 + static_cast<double>(P3) * HC));
        ++N;
        if (N > kMaximumClothingIterations) {
            return std::nullopt;
        }
        if (std::fabs(static_cast<double>(XN) - XF) <= kClothingConvergence) {
            break;
        }
    }

    const float TCL = single(100.0 * XN - 273.0);
    const float HL1 = single(0.00305 * (5733.0 - 6.99 * MW - PA));
    const float HL2 = MW > 58.15 ? single(0.42 * (MW - 58.15)) : 0.0f;
    const float HL3 = single(1.7e-05 * M * (5867.0 - PA));
    const float HL4 = single(0.0014 * M * (34.0 - t));
    const float HL5 =
        single(3.96 * FCL * (std::pow(static_cast<double>(XN), 4) - std::pow(0.01 * TRA, 4)));
    const float HL6 = single(static_cast<double>(FCL) * HC * (static_cast<double>(TCL) - t));
    const float TS = single(0.303 * std::exp(-0.036 * M) + 0.028);
    return single(TS * (static_cast<double>(MW) - HL1 - HL2 - HL3 - HL4 - HL5 - HL6));
}

std::optional<ComfortBand> searchComfortBand(const PmvInputs& inputs, double limit) {
    bool bandOpen = false;
    float smallest = 100.0f;
    ComfortBand band{};
    for (int i = 0; i <= kOperativeTemperatureSteps; ++i) {
        const float t = single(i * 0.1 + 10.0);
        const std::optional<float> pmv = PMV(inputs, t);
        if (!pmv) {
            continue;
        }
        const float magnitude = std::fabs(*pmv);
        // A NaN vote fails this test and so counts as outside the band.
        if (magnitude < limit) {
            if (!bandOpen) {
                bandOpen = true;
                band.tLow = t;
            }
            band.tHigh = t;
            if (magnitude < smallest) {
                smallest = magnitude;
                band.tOpt = t;
            }
        } else if (bandOpen) {
            break;
        }
    }
    if (!bandOpen) {
        return std::nullopt;
    }
    return band;
}

double comfortRange(const ComfortBand& band) {
    return std::fabs(static_cast<double>(band.tHigh) - band.tLow) * 0.5;
}

double DR(float v, double ta, double Tu) {
    // The lowest step lies a rounding error away from 0.05 m/s; a base below
    // zero there would make the power undefined, and no draught is felt.
    const double excess = std::fmax(v - 0.05, 0.0);
    return (0.37 * v * Tu + 3.14) * (34.0 - ta) * std::pow(excess, 0.62);
}

std::optional<float> searchPermissibleVelocity(double ta, double Tu, double limit) {
    for (int k = 0; k <= kVelocitySteps; ++k) {
        const float v = single(0.4 - k * 0.01);
        if (DR(v, ta, Tu) < limit) {
            return v;
        }
    }
    return std::nullopt;
}

} // namespace orx::criteria
