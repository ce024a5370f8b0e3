#include "slots/SlotPlacementRules.h"

#include "forms/BoxInput.h"
#include "forms/CommonChecks.h"
#include "forms/FamilyPageRules.h"
#include "forms/PlacementRules.h"
#include "model/NumberFormat.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotControls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace orx::slots {

namespace {

using forms::PageContext;

constexpr int kFlowDecimals = 2;
constexpr double kCeilingTolerance = 0.001;
constexpr double kWallTolerance = 0.01;

// Both sub-pages show the air flow per metre once it is worked out.
void showFlow(PageContext& context) {
    const double Vol = context.state.slot.Vol;
    if (Vol > 0.0) {
        context.view.setText(kCeilingVolBox, context.format.fixed(Vol, kFlowDecimals));
        context.view.setText(kWallVolBox, context.format.fixed(Vol, kFlowDecimals));
    }
}

bool inWallMode(const model::DesignState& state) {
    const SlotSelection selection = slotSelection(state.slot);
    return isWallMode(selection.type, selection.supply);
}

// The boxes that stand on both sub-pages show the same values; the box the
// user has just left keeps what he typed.
void showBroadSide(PageContext& context, model::FieldId left = {}) {
    const model::SlotDiffuserBlock& s = context.state.slot;
    const auto show = [&](model::FieldId box, const std::string& text) {
        if (!(box == left)) {
            context.view.setText(box, text);
        }
    };
    const auto distance = [&](double value) {
        return context.format.fixed(value, forms::kDistanceDecimals);
    };
    for (const auto& [ceiling, wall, value] :
         {std::tuple{kCeilingX3Box, kWallX3Box, s.X3}, std::tuple{kCeilingX4Box, kWallX4Box, s.X4},
          std::tuple{kCeilingDbBox, kWallDbBox, s.db}}) {
        if (value > 0.0 || ((ceiling == kCeilingDbBox) && s.nb > 0)) {
            show(ceiling, distance(value));
            show(wall, distance(value));
        }
    }
    if (s.nb > 0) {
        show(kCeilingNbBox, std::to_string(s.nb));
        show(kWallNbBox, std::to_string(s.nb));
    }
}

// The diffusers of the broad side, measured between their ends; those of the
// long side, between their centres.
forms::TerminalRow broadSide(model::DesignState& state) {
    model::SlotDiffuserBlock& s = state.slot;
    return {state.spaceWidth, s.length, s.X3, s.X4, s.nb, s.db};
}

forms::TerminalRow longSide(model::DesignState& state) {
    model::SlotDiffuserBlock& s = state.slot;
    return {state.spaceLength, 0.0, s.X1, s.X2, s.nl, s.dl};
}

void showWholeBroadSide(PageContext& context) {
    showBroadSide(context);
}

// A wall distance shows on both sub-pages where it stands on both.
bool storeDistance(PageContext& context, model::FieldId box, forms::SpaceWall wall, double& target,
                   std::string_view minimumMessage) {
    const bool stored =
        forms::leaveWallDistance(context, wall, box, target, kMinimumWallDistance, minimumMessage);
    showBroadSide(context, box);
    return stored;
}

// The broad-side count of either sub-page: one diffuser, or nb diffusers
// spread between X3 and X4 with the gaps that fill the span.
bool leaveBroadSideCount(PageContext& context, model::FieldId box) {
    const forms::RowCountRule rule{.boxes = {kCeilingX3Box, kCeilingX4Box, box, kCeilingDbBox},
                                   .emptyMessage = forms::kDetermineBroadSideCountMessage,
                                   .minimumMessage = forms::kBroadSideCountMinimumMessage,
                                   .singleQuestion = forms::kSingleDiffuserQuestion,
                                   .showFlow = updateAndShowSlotFlow,
                                   .showRow = showWholeBroadSide,
                                   .missingSideMessage = forms::kDetermineSpaceWidthMessage,
                                   .tooClose = forms::TooCloseSpacing::shownAfterTheMessage};
    return forms::leaveRowCount(context, rule, broadSide(context.state),
                                {kMinimumBroadSideGap, std::string(kBroadSideGapMessage)});
}

} // namespace

bool ceilingPlacementFits(const model::DesignState& state) {
    const model::SlotDiffuserBlock& s = state.slot;
    return forms::withinTolerance(forms::rowSpan(s.nl, s.dl, s.X1, s.X2, 0.0), state.spaceLength,
                                  kCeilingTolerance);
}

bool wallPlacementFits(const model::DesignState& state) {
    const model::SlotDiffuserBlock& s = state.slot;
    return forms::withinTolerance(forms::rowSpan(s.nb, s.db, s.X3, s.X4, s.length),
                                  state.spaceWidth, kWallTolerance);
}

bool SlotDiffuser_PlacementCheck(const model::DesignState& state) {
    return inWallMode(state) ? wallPlacementFits(state) : ceilingPlacementFits(state);
}

void updateSlotFlow(model::DesignState& state) {
    model::SlotDiffuserBlock& s = state.slot;
    const double q = state.qSpace;
    if (!(q > 0.0 && s.nb > 0 && s.length > 0.0)) {
        return;
    }
    if (inWallMode(state)) {
        s.Vol = q / s.nb / s.length;
    } else if (s.nl > 0) {
        s.Vol = q / s.nl / s.nb / s.length;
    }
}

void updateAndShowSlotFlow(PageContext& context) {
    updateSlotFlow(context.state);
    showFlow(context);
}

bool leaveX1(PageContext& context) {
    return storeDistance(context, kX1Box, forms::SpaceWall::left, context.state.slot.X1,
                         kLeftWallMinimumMessage);
}

bool leaveX2(PageContext& context) {
    return storeDistance(context, kX2Box, forms::SpaceWall::right, context.state.slot.X2,
                         kRightWallMinimumMessage);
}

bool leaveCeilingX3(PageContext& context) {
    return storeDistance(context, kCeilingX3Box, forms::SpaceWall::lower, context.state.slot.X3,
                         kLowerWallMinimumMessage);
}

bool leaveCeilingX4(PageContext& context) {
    return storeDistance(context, kCeilingX4Box, forms::SpaceWall::upper, context.state.slot.X4,
                         kUpperWallMinimumMessage);
}

bool leaveWallX3(PageContext& context) {
    return storeDistance(context, kWallX3Box, forms::SpaceWall::lower, context.state.slot.X3,
                         kLowerWallMinimumMessage);
}

bool leaveWallX4(PageContext& context) {
    return storeDistance(context, kWallX4Box, forms::SpaceWall::upper, context.state.slot.X4,
                         kUpperWallMinimumMessage);
}

bool leaveLongSideCount(PageContext& context) {
    static constexpr forms::RowCountRule kRule{
        .boxes = {kX1Box, kX2Box, kNlBox, kDlBox},
        .emptyMessage = forms::kDetermineLongSideCountMessage,
        .minimumMessage = forms::kLongSideCountMinimumMessage,
        .singleQuestion = forms::kSingleDiffuserQuestion,
        .showFlow = updateAndShowSlotFlow,
        .missingSideMessage = forms::kDetermineSpaceLengthMessage,
        .centringShowsCount = false,
        .tooClose = forms::TooCloseSpacing::shownAfterTheMessage};
    return forms::leaveRowCount(context, kRule, longSide(context.state),
                                {kMinimumLongSideSpacing, std::string(kLongSideSpacingMessage)});
}

bool leaveCeilingBroadSideCount(PageContext& context) {
    return leaveBroadSideCount(context, kCeilingNbBox);
}

bool leaveWallBroadSideCount(PageContext& context) {
    return leaveBroadSideCount(context, kWallNbBox);
}

bool leaveWallSpacing(PageContext& context) {
    const auto entered =
        forms::readRequiredNumber(context, kWallDbBox, forms::kDetermineBroadSideSpacingMessage);
    if (!entered) {
        return false;
    }
    const double d = *entered;
    model::DesignState& state = context.state;
    model::SlotDiffuserBlock& s = state.slot;
    const double B = state.spaceWidth;
    if (!(B > 0.0)) {
        forms::refuseBox(context, kWallDbBox, forms::kDetermineSpaceWidthMessage);
        return false;
    }
    const forms::TerminalRow row = broadSide(state);
    const double Ls = s.length;
    const double span = B - s.X3 - s.X4;
    int nb = 1;
    if (d > 0.0 && span - Ls > 0.0) {
        // Of the two counts around the one the entered spacing gives, the one
        // whose fitting spacing comes nearest to it; one diffuser takes the
        // rest of the wall as its spacing.
        const double share = std::min((span - Ls) / (d + Ls), forms::kMostTerminalsAlongSide);
        const int fewer = static_cast<int>(std::floor(share)) + 1;
        const int more = fewer + 1;
        const double fewerGap = fewer == 1 ? span - Ls : forms::fittingSpacing(row, fewer);
        const double moreGap = forms::fittingSpacing(row, more);
        const bool fewerFits = fewer == 1 || fewerGap >= kMinimumBroadSideGap;
        const bool moreFits = moreGap >= kMinimumBroadSideGap;
        if (fewerFits && moreFits) {
            nb = std::fabs(moreGap - d) < std::fabs(fewerGap - d) ? more : fewer;
        } else if (moreFits) {
            nb = more;
        } else if (fewerFits) {
            nb = fewer;
        }
    }
    s.nb = nb;
    if (nb == 1) {
        s.X4 = B - s.X3 - Ls;
        s.db = 0.0;
    } else {
        s.db = forms::fittingSpacing(row, nb);
    }
    showBroadSide(context);
    updateAndShowSlotFlow(context);
    return true;
}

bool leaveWallHeight(PageContext& context) {
    static constexpr forms::RowHeightRule kRule{.box = kWallHeightBox,
                                                .minimum = 0.0,
                                                .minimumMessage = forms::kNegativeHeightMessage,
                                                .missingSpaceHeightMessage =
                                                    forms::kDetermineSpaceHeightMessage};
    return forms::leaveRowHeight(
        context, kRule, context.state.slot.H,
        forms::CeilingClearance{0.0, kMinimumCeilingDistance, kCeilingDistanceMessage});
}

void showPlacement(PageContext& context) {
    const model::SlotDiffuserBlock& s = context.state.slot;
    forms::showGivenDistances(context, {{kX1Box, s.X1}, {kX2Box, s.X2}});
    forms::showGivenRow(context, kNlBox, kDlBox, s.nl, s.dl);
    forms::showGivenDistances(context, {{kWallHeightBox, s.H}});
    showBroadSide(context);
    showFlow(context);
    context.view.setChecked(kWallLeftButton, s.wallSide != 1);
    context.view.setChecked(kWallRightButton, s.wallSide == 1);
}

std::optional<std::string> placementValueChecks(const model::DesignState& state) {
    using forms::kUnlimited;
    using model::DesignState;
    static constexpr std::array<forms::BoxLimit, 4> kBroadSide{{
        {[](const DesignState& s) { return s.slot.X3; }, kMinimumWallDistance, kUnlimited,
         kLowerWallMinimumMessage, true},
        {[](const DesignState& s) { return s.slot.X4; }, kMinimumWallDistance, kUnlimited,
         kUpperWallMinimumMessage, true},
        {[](const DesignState& s) { return static_cast<double>(s.slot.nb); }, 1.0, kUnlimited,
         forms::kBroadSideCountMinimumMessage, true},
        {[](const DesignState& s) { return s.slot.nb > 1 ? s.slot.db : kMinimumBroadSideGap; },
         kMinimumBroadSideGap, kUnlimited, kBroadSideGapMessage},
    }};
    static constexpr std::array<forms::BoxLimit, 4> kLongSide{{
        {[](const DesignState& s) { return s.slot.X1; }, kMinimumWallDistance, kUnlimited,
         kLeftWallMinimumMessage, true},
        {[](const DesignState& s) { return s.slot.X2; }, kMinimumWallDistance, kUnlimited,
         kRightWallMinimumMessage, true},
        {[](const DesignState& s) { return static_cast<double>(s.slot.nl); }, 1.0, kUnlimited,
         forms::kLongSideCountMinimumMessage, true},
        {[](const DesignState& s) { return s.slot.nl > 1 ? s.slot.dl : kMinimumLongSideSpacing; },
         kMinimumLongSideSpacing, kUnlimited, kLongSideSpacingMessage},
    }};
    static constexpr std::array<forms::BoxLimit, 2> kWall{{
        {[](const DesignState& s) { return s.slot.H; }, 0.0, kUnlimited,
         forms::kNegativeHeightMessage},
        {[](const DesignState& s) {
             return s.slot.H == 0.0 ? kMinimumCeilingDistance : s.spaceHeight - s.slot.H;
         },
         kMinimumCeilingDistance, kUnlimited, kCeilingDistanceMessage},
    }};
    if (inWallMode(state)) {
        if (auto failure = forms::firstExceededLimit(state, kBroadSide)) {
            return failure;
        }
        return forms::firstExceededLimit(state, kWall);
    }
    if (auto failure = forms::firstExceededLimit(state, kLongSide)) {
        return failure;
    }
    return forms::firstExceededLimit(state, kBroadSide);
}

} // namespace orx::slots
