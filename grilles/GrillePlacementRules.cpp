#include "grilles/GrillePlacementRules.h"

#include "forms/CommonChecks.h"
#include "forms/PlacementRules.h"
#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleControls.h"
#include "model/NumberFormat.h"

#include <algorithm>
#include <array>

namespace orx::grilles {

namespace {

using forms::PageContext;

// A row of no grilles supplies nothing: the count starts at one.
constexpr int kFewestGrilles = 1;

double grilleLength(const model::DesignState& state) {
    return grilleDimensions(state.grille.type, state.grille.size).B;
}

double grilleHeight(const model::DesignState& state) {
    return grilleDimensions(state.grille.type, state.grille.size).Hg;
}

// The grilles stand in one row along the wall, measured between their ends.
forms::TerminalRow wallRow(model::DesignState& state) {
    model::GrilleBlock& g = state.grille;
    return {state.spaceWidth, grilleLength(state), g.X3, g.X4, g.nb, g.db};
}

constexpr forms::RowBoxes kRowBoxes{kX3Box, kX4Box, kNbBox, kDbBox};

} // namespace

std::optional<std::string> placementValueChecks(const model::DesignState& state) {
    using forms::kUnlimited;
    using model::DesignState;
    static constexpr std::array<forms::BoxLimit, 5> kLimits{{
        {[](const DesignState& s) { return s.grille.X3; }, kMinimumWallDistance, kUnlimited,
         kX3MinimumMessage, true},
        {[](const DesignState& s) { return s.grille.X4; }, kMinimumWallDistance, kUnlimited,
         kX4MinimumMessage, true},
        {[](const DesignState& s) { return s.grille.H; }, 0.0, kUnlimited,
         forms::kNegativeHeightMessage},
        {[](const DesignState& s) { return static_cast<double>(s.grille.nb); }, kFewestGrilles,
         kUnlimited, kCountMinimumMessage, true},
        {[](const DesignState& s) { return s.grille.db; }, 0.0, kUnlimited, kGapMinimumMessage},
    }};
    return forms::firstExceededLimit(state, kLimits);
}

bool Grille_PlacementCheck(const model::DesignState& state) {
    const model::GrilleBlock& g = state.grille;
    return forms::withinTolerance(forms::rowSpan(g.nb, g.db, g.X3, g.X4, grilleLength(state)),
                                  state.spaceWidth, kPlacementTolerance);
}

bool updateGrilleFlow(model::DesignState& state) {
    model::GrilleBlock& g = state.grille;
    return forms::updateRowFlow(state.qSpace, g.nb, g.supply == 1, g.Vol);
}

const forms::WallDistanceBoxes<model::GrilleBlock> kWallBoxes =
    forms::wallRowBoxes(&model::DesignState::grille, kX3Box, kX4Box, kMinimumWallDistance,
                        kX3MinimumMessage, kX4MinimumMessage);

bool leaveInstallationHeight(PageContext& context) {
    static constexpr forms::RowHeightRule kRule{
        .box = kHBox, .minimum = 0.0, .minimumMessage = forms::kNegativeHeightMessage};
    return forms::leaveRowHeight(
        context, kRule, context.state.grille.H,
        forms::CeilingClearance{grilleHeight(context.state) * 0.5, kMinimumCeilingDistance,
                                "Minimum distance from the ceiling to the grille is 0.1m !"});
}

bool leaveGrilleCount(PageContext& context) {
    static constexpr forms::RowCountRule kRule{
        .boxes = kRowBoxes,
        .emptyMessage = "Determine number of grilles on broad side of the space !",
        .minimumMessage = kCountMinimumMessage,
        .singleQuestion =
            "Tevaro Orx is placing one single grille. Click OK if you want to proceed.",
        .showFlow = updateAndShowGrilleFlow};
    return forms::leaveRowCount(
        context, kRule, wallRow(context.state),
        {kMinimumGap,
         model::formatTemplate("Minimum distance between the grilles is %1.1fm !", kMinimumGap)});
}

bool leaveGrilleGap(PageContext& context) {
    static constexpr forms::RowSpacingRule kRule{
        kRowBoxes, forms::kDetermineBroadSideSpacingMessage, kMinimumGap, updateAndShowGrilleFlow};
    return forms::leaveRowSpacing(context, kRule, wallRow(context.state),
                                  {0.0, std::string(kGapMinimumMessage)}, 0.0);
}

void placeGrillesAutomatically(PageContext& context) {
    model::DesignState& state = context.state;
    const GrilleDimensions dims = grilleDimensions(state.grille.type, state.grille.size);
    const double W = state.spaceWidth;
    // More grilles than fit side by side can never leave the required gap,
    // so the search stops there.
    const double sideBySide = W / dims.B;
    const int mostThatFit =
        sideBySide >= 1.0
            ? static_cast<int>(std::min(sideBySide, forms::kMostTerminalsAlongSide)) + 1
            : 1;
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

void showPlacement(PageContext& context) {
    const model::GrilleBlock& g = context.state.grille;
    forms::showGivenDistances(context, {{kX3Box, g.X3}, {kX4Box, g.X4}});
    forms::showGivenRow(context, kNbBox, kDbBox, g.nb, g.db);
    forms::showGivenDistances(context, {{kHBox, g.H}});
    forms::showGivenFlow(context, kVolBox, g.Vol);
}

} // namespace orx::grilles
