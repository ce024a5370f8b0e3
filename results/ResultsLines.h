#pragma once

#include "model/NumberFormat.h"

#include <array>
#include <initializer_list>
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
// texts are written; of several blocks, one after the other.
std::string joinLines(std::span<const char* const> lines);
std::string joinLines(std::initializer_list<std::span<const char* const>> blocks);

// The Definitions every window of diffusers in a ceiling grid ends with:
// the placement heading, the distances and the counts.
inline constexpr std::array<const char*, 9> kCeilingGridDefinitions{
    "Placement :",
    "dl [ m ] :   Distance along long side of the space",
    "db [ m ] :   Distance along broad side of the space",
    "X1 [ m ] :   Distance from the left wall",
    "X2 [ m ] :   Distance from the right wall",
    "X3 [ m ] :   Distance from the lower wall",
    "X4 [ m ] :   Distance from the upper wall",
    "nl [  ] :   Number of diffusers along long side of the space",
    "nb [  ] :   Number of diffusers along broad side of the space",
};

// The Definitions of the sound and the pressure drop of a diffuser in the
// windows that give the A-weighted levels only.
inline constexpr std::array<const char*, 3> kDiffuserSoundDefinitions{
    "LwA [ dB(A) ] :   A-weighted sound power level",
    "LpA [ dB(A) ] :   A-weighted sound pressure level in room",
    "dpt [ Pa ] :   Pressure drop at the diffuser",
};

} // namespace orx::results
