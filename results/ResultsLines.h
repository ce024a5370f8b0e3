#pragma once

#include "model/NumberFormat.h"

#include <span>
#include <string>

namespace orx::results {

// A mean air velocity below this is too slow to be told apart from still
// air: the Results texts give it as "below 0.10 m/s".
inline constexpr double kLowestReportedVelocity = 0.1;

// The line of a mean air velocity v: valueTemplate with v, or belowTemplate
// when v is below kLowestReportedVelocity.
std::string velocityLine(const char* valueTemplate, const char* belowTemplate, float v);

// A pressure drop of this many pascals or more is shown in whole pascals,
// a smaller one with one decimal.
inline constexpr double kWholePascalsFrom = 25.0;

// The line of a pressure drop dpt: wholeTemplate ("%1.0f") from
// kWholePascalsFrom up, tenthsTemplate ("%1.1f") below it.
std::string pressureDropLine(const char* wholeTemplate, const char* tenthsTemplate, float dpt);

// The side message on the estimated separation point Ld (m) of a cooled jet
// from the ceiling, with Ld in the user's number format.
std::string separationPointMessage(float Ld, const model::NumberFormat& format);

// The lines as one text, a line feed between each two, as the Definitions
// texts are written.
std::string joinLines(std::span<const char* const> lines);

} // namespace orx::results
