#pragma once

#include "results/CriteriaVerdict.h"

#include <sstream>
#include <string>

namespace orx::testing {

// Standard error of `orx results` without the lines of the verdict on the
// design criteria, which follow the side messages of every family that
// gives key figures.
inline std::string withoutCriteriaVerdict(const std::string& err) {
    std::istringstream lines(err);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        const bool verdict = line.starts_with(results::kVelocityCriterion) ||
                             line.starts_with(results::kThrowCriterion) ||
                             line.starts_with(results::kSoundCriterion);
        if (!verdict) {
            kept += line + "\n";
        }
    }
    return kept;
}

} // namespace orx::testing
