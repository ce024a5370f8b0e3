#include "results/CriteriaVerdict.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace orx::results {

namespace {

// The decimals each figure is printed with, in the Results texts and in the
// verdict lines alike.
constexpr int kVelocityDecimals = 2;
constexpr int kThrowDecimals = 1;
constexpr int kSoundDecimals = 1;

// The number as it reads with the given decimals. A criterion is held on
// the figures as the results print them, so a designer never reads "0.25"
// against a permissible "0.25" marked exceeded.
double asPrinted(double value, int decimals) {
    char buffer[512];
    const auto printed =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    double read = value;
    if (printed.ec == std::errc()) {
        std::from_chars(buffer, printed.ptr, read);
    }
    return read;
}

bool within(const std::optional<double>& value, double permissible, int decimals) {
    return value && std::isfinite(*value) &&
           asPrinted(*value, decimals) <= asPrinted(permissible, decimals);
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
    const bool met = within(value, permissible, decimals);
    return {std::string(criterion) + " : " + name + " = " + format.fixed(*value, decimals) + " " +
                unit + limit + (met ? "met" : "exceeded !"),
            met};
}

} // namespace

bool meetsVelocityCriterion(const KeyFigures& figures, double permissibleVelocity) {
    if (figures.throwCriterion) {
        return within(figures.throwCriterion->h1, figures.throwCriterion->clearance,
                      kThrowDecimals);
    }
    return within(figures.vH1, permissibleVelocity, kVelocityDecimals);
}

bool meetsSoundCriterion(const KeyFigures& figures, double permissibleSoundLevel) {
    return within(figures.LpA, permissibleSoundLevel, kSoundDecimals);
}

std::vector<CriterionVerdict> criteriaVerdictLines(const KeyFigures& figures,
                                                   double permissibleVelocity,
                                                   double permissibleSoundLevel,
                                                   const model::NumberFormat& format) {
    if (const auto& jet = figures.throwCriterion) {
        return {
            verdictLine(kThrowCriterion, "h1", "m", kThrowDecimals, jet->h1, jet->clearance, format,
                        "distance to the occupied zone"),
            verdictLine(kSoundCriterion, "LpA", "dB(A)", kSoundDecimals, figures.LpA,
                        permissibleSoundLevel, format),
        };
    }
    return {
        verdictLine(kVelocityCriterion, "vH1", "m/s", kVelocityDecimals, figures.vH1,
                    permissibleVelocity, format),
        verdictLine(kSoundCriterion, "LpA", "dB(A)", kSoundDecimals, figures.LpA,
                    permissibleSoundLevel, format),
    };
}

} // namespace orx::results
