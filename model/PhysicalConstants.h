#pragma once

// The constants the engineering models are written with, as their tables
// and formulas give them; reproducing the program's figures depends on these
// exact values, so a model uses them and never a more precise one.

namespace orx::model {

// Acceleration of gravity in the Archimedes number of a supply jet, m/s2.
inline constexpr double kGravity = 9.79321;

// Pi to the six decimals the jet and diffuser models are tabulated with.
inline constexpr double kTabulatedPi = 3.141593;

// Pi in single precision, as the room acoustics and the duct velocities are
// written with it.
inline constexpr double kSinglePrecisionPi = 3.1415927;

// m3/h per l/s.
inline constexpr double kCubicMetresPerHourPerLitrePerSecond = 3.6;

// 1 / 3.6: l/s per m3/h, and the factor of the flow triple.
inline constexpr double kLitresPerSecondPerCubicMetrePerHour = 0.2777777777777778;

// Kelvin offset of the stored supply air temperature. The program has always
// used 273.0 (not 273.15); stored projects and every jet model rely on it.
inline constexpr double kKelvinOffset = 273.0;

} // namespace orx::model
