#include "results/CriteriaVerdict.h"

#include <cmath>
#include <optional>

namespace orx::results {

namespace {

bool within(const std::optional<double>& value, double permissible) {
    return value && std::isfinite(*value) && *value <= permissible;
}

CriterionVerdict verdictLine(std::string_view criterion, const char* name, const char* unit,
                             int decimals, const std::optional<double>& value, double permissible,
                             const model::NumberFormat& format,
                             const char* limitName = "permissible") {
    const std::string limit = std::string("   ( ") + limitName + " " +
                              format.fixed(permissible, decimals) + " " + unit + " )   ";
    if (!value || !std::isfinite(*value)) {
        return {std::string(criterion) + " : " + name + " not given" + limit +
                    "cannot be checked !",
                false};
    }
    const bool met = within(value, permissible);
    return {std::string(criterion) + " : " + name + " = " + format.fixed(*value, decimals) + " " +
                unit + limit + (met ? "met" : "exceeded !"),
            met};
}

} // namespace

bool meetsVelocityCriterion(const KeyFigures& figures, double permissibleVelocity) {
    if (figures.throwCriterion) {
        return within(figures.throwCriterion->h1, figures.throwCriterion->clearance);
    }
    return within(figures.vH1, permissibleVelocity);
}

bool meetsSoundCriterion(const KeyFigures& figures, double permissibleSoundLevel) {
    return within(figures.LpA, permissibleSoundLevel);
}

std::vector<CriterionVerdict> criteriaVerdictLines(const KeyFigures& figures,
                                                   double permissibleVelocity,
                                                   double permissibleSoundLevel,
                                                   const model::NumberFormat& format) {
    if (const auto& jet = figures.throwCriterion) {
        return {
            verdictLine(kThrowCriterion, "h1", "m", 1, jet->h1, jet->clearance, format,
                        "distance to the occupied zone"),
            verdictLine(kSoundCriterion, "LpA", "dB(A)", 1, figures.LpA, permissibleSoundLevel,
                        format),
        };
    }
    return {
        verdictLine(kVelocityCriterion, "vH1", "m/s", 2, figures.vH1, permissibleVelocity, format),
        verdictLine(kSoundCriterion, "LpA", "dB(A)", 1, figures.LpA, permissibleSoundLevel, format),
    };
}

} // namespace orx::results
