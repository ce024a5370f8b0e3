#pragma once

#include "model/NumberFormat.h"
#include "results/ResultSheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace orx::results {

// The words each criterion's line starts with.
inline constexpr std::string_view kVelocityCriterion = "Mean air velocity in occupied zone";
inline constexpr std::string_view kThrowCriterion = "Throw to the permissible velocity";
inline constexpr std::string_view kSoundCriterion = "Sound pressure level in space";

// The line of one design criterion under the Results text, the figure
// beside the permissible value and whether it is met or exceeded:
// "Mean air velocity in occupied zone : vH1 = 0.42 m/s   ( permissible
// 0.20 m/s )   exceeded !".
struct CriterionVerdict {
    std::string text;
    bool met = false;
};

// The design criteria a terminal's figures are held against: the mean air
// velocity in the occupied zone and the sound pressure in the space. A figure
// the results do not give cannot meet its criterion.
bool meetsVelocityCriterion(const KeyFigures& figures, double permissibleVelocity);
bool meetsSoundCriterion(const KeyFigures& figures, double permissibleSoundLevel);

// The line of each criterion (see CriterionVerdict): the velocity's, then
// the sound pressure's.
std::vector<CriterionVerdict> criteriaVerdictLines(const KeyFigures& figures,
                                                   double permissibleVelocity,
                                                   double permissibleSoundLevel,
                                                   const model::NumberFormat& format);

} // namespace orx::results
