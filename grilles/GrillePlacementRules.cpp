#include "grilles/GrillePlacementRules.h"

#include "forms/BoxInput.h"
#include "forms/CommonChecks.h"
#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleControls.h"
#include "model/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orx::grilles {

namespace {

using forms::PageContext;
using forms::showDistance;

// A row of no grilles supplies nothing: the count starts at one.
constexpr int kFewestGrilles = 1;

// No wall holds more grilles than this; it keeps counts derived from
// absurd dimensions within an int.
constexpr double kMostGrilles = 1.0e6;

double grilleLength(const model::DesignState& state) {
    return grilleDimensions(state.grille.type, state.grille.size).B;
}

double grilleHeight(const model::DesignState& state) {
    return grilleDimensions(state.grille.type, state.grille.size).Hg;
}

// A distance that is negative describes no row of grilles; it is refused
// before it reaches the design state.
bool refuseNegative(PageContext& context, model::FieldId box, double value,
                    std::string_view message) {
    if (value < 0.0) {
        forms::refuseBox(context, box, message);
        return true;
    }
    return false;
}

// The gap between nb grilles that fills the wall between X3 and X4.
double fittingGap(const model::DesignState& state, int nb) {
    const model::GrilleBlock& g = state.grille;
    return (state.spaceWidth - g.X3 - g.X4 - nb * grilleLength(state)) / (nb - 1.0);
}

} // namespace

std::optional<std::string> placementValueChecks(const model::DesignState& state) {
    using forms::kUnlimited;
    using model::DesignState;
    static constexpr std::array<forms::BoxLimit, 5> kLimits{{
        {[](const DesignState& s) { return s.grille.X3; }, kMinimumWallDistance, kUnlimited,
         kX3MinimumMessage, true},
        {[](const DesignState& s) { return s.grille.X4; }, kMinimumWallDistance, kUnlimited,
         kX4MinimumMessage, true},
        {[](const DesignState& s) { return s.grille.H; }, 0.0, kUnlimited, kHeightMinimumMessage},
        {[](const DesignState& s) { return static_cast<double>(s.grille.nb); }, kFewestGrilles,
         kUnlimited, kCountMinimumMessage, true},
        {[](const DesignState& s) { return s.grille.db; }, 0.0, kUnlimited, kGapMinimumMessage},
    }};
    return forms::firstExceededLimit(state, kLimits);
}

bool Grille_PlacementCheck(const model::DesignState& state) {
    const model::GrilleBlock& g = state.grille;
    const double W = state.spaceWidth;
    // In double, so that no count a file may hold overflows.
    const double nb = g.nb;
    const double T = nb * grilleLength(state) + g.X3 + (nb - 1) * g.db + g.X4;
    return W - kPlacementTolerance < T && T < W + kPlacementTolerance;
}

void updateGrilleFlow(model::DesignState& state) {
    model::GrilleBlock& g = state.grille;
    if (g.nb <= 0) {
        return;
    }
    g.Vol = state.qSpace / g.nb;
    if (g.supply == 1) {
        g.Vol *= 0.5;
    }
}

void updateAndShowGrilleFlow(PageContext& context) {
    if (context.state.grille.nb <= 0) {
        return;
    }
    updateGrilleFlow(context.state);
    context.view.setText(kVolBox, context.format.fixed(context.state.grille.Vol, 1));
}

bool leaveX3(PageContext& context) {
    return forms::storeRequired(
        context, {{kX3Box, "Determine distance from the lower wall !", context.state.grille.X3,
                   kMinimumWallDistance, kX3MinimumMessage}});
}

bool leaveX4(PageContext& context) {
    return forms::storeRequired(
        context, {{kX4Box, "Determine distance from the upper wall !", context.state.grille.X4,
                   kMinimumWallDistance, kX4MinimumMessage}});
}

bool leaveInstallationHeight(PageContext& context) {
    const auto value = forms::readRequiredNumber(context, kHBox, "Determine installation height !");
    if (!value || refuseNegative(context, kHBox, *value, kHeightMinimumMessage)) {
        return false;
    }
    model::DesignState& state = context.state;
    state.grille.H = *value;
    if ((state.spaceHeight - state.grille.H) - grilleHeight(state) * 0.5 <
        kMinimumCeilingDistance) {
        forms::refuseBox(context, kHBox,
                         "Minimum distance from the ceiling to the grille is 0.1m !");
        return false;
    }
    return true;
}

bool leaveGrilleCount(PageContext& context) {
    const auto count = forms::readRequiredWholeNumber(
        context, kNbBox, "Determine number of grilles on broad side of the space !");
    if (!count) {
        return false;
    }
    if (*count < kFewestGrilles) {
        forms::refuseBox(context, kNbBox, kCountMinimumMessage);
        return false;
    }
    model::DesignState& state = context.state;
    model::GrilleBlock& g = state.grille;
    const double W = state.spaceWidth;
    const double B = grilleLength(state);
    bool accepted = true;
    if (*count == 1 && g.db == 0.0) {
        g.nb = 1;
        g.X4 = W - g.X3 - B;
        showDistance(context, kX4Box, g.X4);
        showDistance(context, kDbBox, g.db);
    } else if (*count == 1) {
        if (!context.prompter.confirm("Warning", "Tevaro Orx is placing one single grille. Click "
                                                 "OK if you want to proceed.")) {
            context.view.setFocus(kNbBox);
            return false;
        }
        g.X3 = (W - B) * 0.5;
        g.X4 = g.X3;
        g.nb = 1;
        g.db = 0.0;
        showDistance(context, kX3Box, g.X3);
        showDistance(context, kX4Box, g.X4);
        context.view.setText(kNbBox, "1");
        showDistance(context, kDbBox, g.db);
    } else {
        g.nb = *count;
        if (*count > 1) {
            g.db = fittingGap(state, g.nb);
            if (g.db >= kMinimumGap) {
                showDistance(context, kDbBox, g.db);
            } else {
                forms::refuseBox(
                    context, kNbBox,
                    model::formatTemplate("Minimum distance between the grilles is %1.1fm !",
                                          kMinimumGap));
                accepted = false;
            }
        }
    }
    updateAndShowGrilleFlow(context);
    return accepted;
}

bool leaveGrilleGap(PageContext& context) {
    const auto entered = forms::readRequiredNumber(
        context, kDbBox, "Determine distance along broad side of the space !");
    if (!entered || refuseNegative(context, kDbBox, *entered, kGapMinimumMessage)) {
        return false;
    }
    const double d = *entered;
    model::DesignState& state = context.state;
    model::GrilleBlock& g = state.grille;
    const double B = grilleLength(state);
    const double free = state.spaceWidth - g.X3 - g.X4 - B; // room beside the first grille
    if (d == 0.0 || free <= 0.0) {
        g.nb = 1;
    } else {
        const double q = std::min(free / (d + B), kMostGrilles);
        const int n1 = static_cast<int>(std::floor(q)) + 1;
        const int n2 = static_cast<int>(std::ceil(q)) + 1;
        const double g1 = n1 == 1 ? 0.0 : fittingGap(state, n1);
        const double g2 = fittingGap(state, n2);
        if (g1 >= kMinimumGap && g2 >= kMinimumGap) {
            g.nb = std::fabs(g1 - d) < std::fabs(g2 - d) ? n1 : n2;
        }
    }
    if (g.nb == 1) {
        g.X4 = state.spaceWidth - g.X3 - B;
        g.db = 0.0;
        showDistance(context, kX4Box, g.X4);
    } else if (g.nb > 1) {
        g.db = fittingGap(state, g.nb);
    } else {
        g.db = d;
    }
    context.view.setText(kNbBox, std::to_string(g.nb));
    showDistance(context, kDbBox, g.db);
    updateAndShowGrilleFlow(context);
    return true;
}

void placeGrillesAutomatically(PageContext& context) {
    model::DesignState& state = context.state;
    const GrilleDimensions dims = grilleDimensions(state.grille.type, state.grille.size);
    const double W = state.spaceWidth;
    // More grilles than fit side by side can never leave the required gap,
    // so the search stops there.
    const double sideBySide = W / dims.B;
    const int mostThatFit =
        sideBySide >= 1.0 ? static_cast<int>(std::min(sideBySide, kMostGrilles)) + 1 : 1;
    int nb = 1;
    while (nb < mostThatFit &&
           !(0.001 * (state.qSpace / nb) / dims.Aeff <= kAutomaticPlacementVelocity)) {
        ++nb;
    }
    const double gap = (W - nb * dims.B) / nb;
    if (!(gap >= kAutomaticPlacementMinimumGap)) {
        context.prompter.warning("No placement was found for specified conditions. Select larger "
                                 "dimension and repeat placement.");
        return;
    }
    model::GrilleBlock& g = state.grille;
    g.nb = nb;
    g.X3 = gap * 0.5;
    g.X4 = gap * 0.5;
    g.db = nb == 1 ? 0.0 : gap;
    g.H = state.spaceHeight - dims.Hg * 0.5 - kAutomaticPlacementCeilingClearance;
    updateGrilleFlow(state);
    showPlacement(context);
}

bool mayShowPlacement(PageContext& context) {
    if (Grille_PlacementCheck(context.state)) {
        return true;
    }
    context.prompter.information("Inconsistency in placement !");
    return false;
}

void showPlacement(PageContext& context) {
    const model::GrilleBlock& g = context.state.grille;
    const auto showWhenSet = [&context](model::FieldId box, double value) {
        if (value > 0.0) {
            showDistance(context, box, value);
        }
    };
    showWhenSet(kX3Box, g.X3);
    showWhenSet(kX4Box, g.X4);
    if (g.nb > 0) {
        context.view.setText(kNbBox, std::to_string(g.nb));
        showDistance(context, kDbBox, g.db);
    }
    showWhenSet(kHBox, g.H);
    if (g.Vol > 0.0) {
        context.view.setText(kVolBox, context.format.fixed(g.Vol, 1));
    }
}

} // namespace orx::grilles
