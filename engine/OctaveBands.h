#pragma once

#include <array>
#include <optional>

namespace orx::engine {

inline constexpr int kBandCount = 8;

// Levels in dB for 63, 125, 250, 500, 1000, 2000, 4000 and 8000 Hz, in that
// order. Held in single precision like every spectrum the program reports.
using Spectrum = std::array<float, kBandCount>;

inline constexpr std::array<double, kBandCount> kBandFrequencies = {63.0,   125.0,  250.0,  500.0,
                                                                    1000.0, 2000.0, 4000.0, 8000.0};

// A-weighting corrections added to the band levels.
inline constexpr std::array<double, kBandCount> kAWeighting = {-26.2, -16.1, -8.6, -3.2,
                                                               0.0,   1.2,   1.0,  -1.1};

// The highest NR curve the rating searches; a finite spectrum above it gets
// no rating rather than an ever longer search.
inline constexpr int kHighestNoiseRating = 150;

// A terminal's sound power: raw level + terminal correction + sound
// increment in every band, negative bands raised to 0.
Spectrum postProcessSoundPower(const Spectrum& raw, double terminalCorrection,
                               double soundIncrement);

// LWA: weighted band values below 0 count as 0 dB, so every band adds at
// least 1 to the energy sum.
float soundPowerLevelA(const Spectrum& soundPower);

// LpA: only weighted band values above 0 dB count; a sum of 1 or less gives 0.
float soundPressureLevelA(const Spectrum& soundPressure);

// The first NR curve, counting from 1, that every band lies strictly below;
// none for a non-finite level or a spectrum above NR 150.
std::optional<int> noiseRating(const Spectrum& levels);

} // namespace orx::engine
