#include "engine/OctaveBands.h"

#include <algorithm>
#include <cmath>

namespace orx::engine {

namespace {

// NR curve N has the band limits a + b * N.
constexpr std::array<double, kBandCount> kNoiseRatingIntercept = {35.4, 22.0, 12.0, 4.8,
                                                                  0.0,  -3.5, -6.1, -8.0};
constexpr std::array<double, kBandCount> kNoiseRatingSlope = {0.79, 0.87,  0.93,  0.974,
                                                              1.0,  1.015, 1.025, 1.03};

double energy(double level) {
    return std::pow(10.0, 0.1 * level);
}

} // namespace

Spectrum postProcessSoundPower(const Spectrum& raw, double terminalCorrection,
                               double soundIncrement) {
    Spectrum soundPower{};
    for (int k = 0; k < kBandCount; ++k) {
        const auto level = static_cast<float>(raw[k] + terminalCorrection + soundIncrement);
        soundPower[k] = level < 0.0f ? 0.0f : level;
    }
    return soundPower;
}

float soundPowerLevelA(const Spectrum& soundPower) {
    double sum = 0.0;
    for (int k = 0; k < kBandCount; ++k) {
        sum += energy(std::max(0.0, soundPower[k] + kAWeighting[k]));
    }
    return static_cast<float>(10.0 * std::log10(sum));
}

float soundPressureLevelA(const Spectrum& soundPressure) {
    double sum = 0.0;
    for (int k = 0; k < kBandCount; ++k) {
        const double weighted = soundPressure[k] + kAWeighting[k];
        if (weighted > 0.0) {
            sum += energy(weighted);
        }
    }
    return sum > 1.0 ? static_cast<float>(10.0 * std::log10(sum)) : 0.0f;
}

std::optional<int> noiseRating(const Spectrum& levels) {
    if (!std::all_of(levels.begin(), levels.end(),
                     [](float level) { return std::isfinite(level); })) {
        return std::nullopt;
    }
    for (int rating = 1; rating <= kHighestNoiseRating; ++rating) {
        bool belowCurve = true;
        for (int k = 0; k < kBandCount && belowCurve; ++k) {
            belowCurve = levels[k] < kNoiseRatingIntercept[k] + kNoiseRatingSlope[k] * rating;
        }
        if (belowCurve) {
            return rating;
        }
    }
    return std::nullopt;
}

} // namespace orx::engine
