#include "slots/SlotPlacementRules.h"

#include "forms/BoxInput.h"
#include "forms/CommonChecks.h"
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
using forms::showDistance;

constexpr int kFlowDecimals = 2;
constexpr double kCeilingTolerance = 0.001;
constexpr double kWallTolerance = 0.01;
// No wall holds more diffusers than this; it keeps counts derived from
// absurd dimensions within an int.
constexpr double kMostDiffusers = 1.0e6;

constexpr std::string_view kSingleDiffuserQuestion =
    "Tevaro Orx is placing one single diffuser. Click OK if you want to proceed.";
constexpr std::string_view kDetermineLongSideCount =
    "Determine number of diffusers on long side of the space !";
constexpr std::string_view kDetermineBroadSideCount =
    "Determine number of diffusers on broad side of the space !";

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

// A rule that spreads diffusers over a side of the space, or measures from
// its ceiling, needs that dimension first.
bool refuseWithoutDimension(PageContext& context, model::FieldId box, double dimension,
                            std::string_view message) {
    if (dimension > 0.0) {
        return false;
    }
    forms::refuseBox(context, box, message);
    return true;
}

// The gap between the ends of nb diffusers of length Ls that fill the span.
double fittingGap(double span, double Ls, int nb) {
    return (span - nb * Ls) / (nb - 1.0);
}

bool storeDistance(PageContext& context, model::FieldId box, std::string_view emptyMessage,
                   double& target, std::string_view minimumMessage) {
    const bool stored = forms::storeRequired(
        context, {{box, emptyMessage, target, kMinimumWallDistance, minimumMessage}});
    showBroadSide(context, box);
    return stored;
}

// The broad-side count of either sub-page: one diffuser, or nb diffusers
// spread between X3 and X4 with the gaps that fill the span.
bool leaveBroadSideCount(PageContext& context, model::FieldId box) {
    const auto count = forms::readRequiredWholeNumber(context, box, kDetermineBroadSideCount);
    if (!count) {
        return false;
    }
    if (*count < 1) {
        forms::refuseBox(context, box, kBroadSideCountMinimumMessage);
        return false;
    }
    model::DesignState& state = context.state;
    model::SlotDiffuserBlock& s = state.slot;
    const double B = state.spaceWidth;
    if (refuseWithoutDimension(context, box, B, forms::kDetermineSpaceWidthMessage)) {
        return false;
    }
    bool accepted = true;
    if (*count == 1 && s.db == 0.0) {
        s.nb = 1;
        s.X4 = B - s.X3 - s.length;
    } else if (*count == 1) {
        if (!context.prompter.confirm("Warning", std::string(kSingleDiffuserQuestion))) {
            context.view.setFocus(box);
            return false;
        }
        s.nb = 1;
        s.X3 = (B - s.length) * 0.5;
        s.X4 = s.X3;
        s.db = 0.0;
    } else {
        s.nb = *count;
        s.db = fittingGap(B - s.X3 - s.X4, s.length, s.nb);
        if (s.db < kMinimumBroadSideGap) {
            forms::refuseBox(context, box, kBroadSideGapMessage);
            accepted = false;
        }
    }
    showBroadSide(context);
    updateAndShowSlotFlow(context);
    return accepted;
}

} // namespace

bool ceilingPlacementFits(const model::DesignState& state) {
    const model::SlotDiffuserBlock& s = state.slot;
    const double L = state.spaceLength;
    // In double, so that no count a file may hold overflows.
    const double T = (static_cast<double>(s.nl) - 1.0) * s.dl + s.X1 + s.X2;
    return L - kCeilingTolerance < T && T < L + kCeilingTolerance;
}

bool wallPlacementFits(const model::DesignState& state) {
    const model::SlotDiffuserBlock& s = state.slot;
    const double B = state.spaceWidth;
    const double nb = s.nb;
    const double T = nb * s.length + s.X3 + (nb - 1.0) * s.db + s.X4;
    return B - kWallTolerance < T && T < B + kWallTolerance;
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
    const double Vol = context.state.slot.Vol;
    if (Vol > 0.0) {
        context.view.setText(kCeilingVolBox, context.format.fixed(Vol, kFlowDecimals));
        context.view.setText(kWallVolBox, context.format.fixed(Vol, kFlowDecimals));
    }
}

bool leaveX1(PageContext& context) {
    return storeDistance(context, kX1Box, "Determine distance from the left wall !",
                         context.state.slot.X1, kLeftWallMinimumMessage);
}

bool leaveX2(PageContext& context) {
    return storeDistance(context, kX2Box, "Determine distance from the right wall !",
                         context.state.slot.X2, kRightWallMinimumMessage);
}

bool leaveCeilingX3(PageContext& context) {
    return storeDistance(context, kCeilingX3Box, "Determine distance from the lower wall !",
                         context.state.slot.X3, kLowerWallMinimumMessage);
}

bool leaveCeilingX4(PageContext& context) {
    return storeDistance(context, kCeilingX4Box, "Determine distance from the upper wall !",
                         context.state.slot.X4, kUpperWallMinimumMessage);
}

bool leaveWallX3(PageContext& context) {
    return storeDistance(context, kWallX3Box, "Determine distance from the lower wall !",
                         context.state.slot.X3, kLowerWallMinimumMessage);
}

bool leaveWallX4(PageContext& context) {
    return storeDistance(context, kWallX4Box, "Determine distance from the upper wall !",
                         context.state.slot.X4, kUpperWallMinimumMessage);
}

bool leaveLongSideCount(PageContext& context) {
    const auto count = forms::readRequiredWholeNumber(context, kNlBox, kDetermineLongSideCount);
    if (!count) {
        return false;
    }
    if (*count < 1) {
        forms::refuseBox(context, kNlBox, kLongSideCountMinimumMessage);
        return false;
    }
    model::DesignState& state = context.state;
    model::SlotDiffuserBlock& s = state.slot;
    const double L = state.spaceLength;
    if (refuseWithoutDimension(context, kNlBox, L, forms::kDetermineSpaceLengthMessage)) {
        return false;
    }
    bool accepted = true;
    if (*count == 1 && s.dl == 0.0) {
        s.nl = 1;
        s.X2 = L - s.X1;
        showDistance(context, kX2Box, s.X2);
    } else if (*count == 1) {
        if (!context.prompter.confirm("Warning", std::string(kSingleDiffuserQuestion))) {
            context.view.setFocus(kNlBox);
            return false;
        }
        s.nl = 1;
        s.X1 = L * 0.5;
        s.X2 = s.X1;
        s.dl = 0.0;
        showDistance(context, kX1Box, s.X1);
        showDistance(context, kX2Box, s.X2);
    } else {
        s.nl = *count;
        s.dl = (L - s.X1 - s.X2) / (s.nl - 1.0);
        if (s.dl < kMinimumLongSideSpacing) {
            forms::refuseBox(context, kNlBox, kLongSideSpacingMessage);
            accepted = false;
        }
    }
    showDistance(context, kDlBox, s.dl);
    updateAndShowSlotFlow(context);
    return accepted;
}

bool leaveCeilingBroadSideCount(PageContext& context) {
    return leaveBroadSideCount(context, kCeilingNbBox);
}

bool leaveWallBroadSideCount(PageContext& context) {
    return leaveBroadSideCount(context, kWallNbBox);
}

bool leaveWallSpacing(PageContext& context) {
    const auto entered = forms::readRequiredNumber(
        context, kWallDbBox, "Determine distance along broad side of the space !");
    if (!entered) {
        return false;
    }
    const double d = *entered;
    model::DesignState& state = context.state;
    model::SlotDiffuserBlock& s = state.slot;
    const double B = state.spaceWidth;
    if (refuseWithoutDimension(context, kWallDbBox, B, forms::kDetermineSpaceWidthMessage)) {
        return false;
    }
    const double Ls = s.length;
    const double span = B - s.X3 - s.X4;
    int nb = 1;
    if (d > 0.0 && span - Ls > 0.0) {
        // Of the two counts around the one the entered spacing gives, the one
        // whose fitting spacing comes nearest to it; one diffuser takes the
        // rest of the wall as its spacing.
        const double share = std::min((span - Ls) / (d + Ls), kMostDiffusers);
        const int fewer = static_cast<int>(std::floor(share)) + 1;
        const int more = fewer + 1;
        const double fewerGap = fewer == 1 ? span - Ls : fittingGap(span, Ls, fewer);
        const double moreGap = fittingGap(span, Ls, more);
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
        s.db = fittingGap(span, Ls, nb);
    }
    showBroadSide(context);
    updateAndShowSlotFlow(context);
    return true;
}

bool leaveWallHeight(PageContext& context) {
    const auto value =
        forms::readRequiredNumber(context, kWallHeightBox, "Determine installation height !");
    if (!value) {
        return false;
    }
    if (*value < 0.0) {
        forms::refuseBox(context, kWallHeightBox, kHeightMinimumMessage);
        return false;
    }
    model::DesignState& state = context.state;
    state.slot.H = *value;
    if (refuseWithoutDimension(context, kWallHeightBox, state.spaceHeight,
                               forms::kDetermineSpaceHeightMessage)) {
        return false;
    }
    if (state.spaceHeight - state.slot.H < kMinimumCeilingDistance) {
        forms::refuseBox(context, kWallHeightBox, kCeilingDistanceMessage);
        return false;
    }
    return true;
}

void chooseWallSide(PageContext& context, int side) {
    context.state.slot.wallSide = side;
}

bool mayShowCeilingPlacement(PageContext& context) {
    if (ceilingPlacementFits(context.state)) {
        return true;
    }
    context.prompter.information(std::string(kInconsistentPlacementMessage));
    return false;
}

void showPlacement(PageContext& context) {
    const model::SlotDiffuserBlock& s = context.state.slot;
    const auto showWhenSet = [&context](model::FieldId box, double value) {
        if (value > 0.0) {
            showDistance(context, box, value);
        }
    };
    showWhenSet(kX1Box, s.X1);
    showWhenSet(kX2Box, s.X2);
    if (s.nl > 0) {
        context.view.setText(kNlBox, std::to_string(s.nl));
        showDistance(context, kDlBox, s.dl);
    }
    showWhenSet(kWallHeightBox, s.H);
    showBroadSide(context);
    if (s.Vol > 0.0) {
        context.view.setText(kCeilingVolBox, context.format.fixed(s.Vol, kFlowDecimals));
        context.view.setText(kWallVolBox, context.format.fixed(s.Vol, kFlowDecimals));
    }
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
         kBroadSideCountMinimumMessage, true},
        {[](const DesignState& s) { return s.slot.nb > 1 ? s.slot.db : kMinimumBroadSideGap; },
         kMinimumBroadSideGap, kUnlimited, kBroadSideGapMessage},
    }};
    static constexpr std::array<forms::BoxLimit, 4> kLongSide{{
        {[](const DesignState& s) { return s.slot.X1; }, kMinimumWallDistance, kUnlimited,
         kLeftWallMinimumMessage, true},
        {[](const DesignState& s) { return s.slot.X2; }, kMinimumWallDistance, kUnlimited,
         kRightWallMinimumMessage, true},
        {[](const DesignState& s) { return static_cast<double>(s.slot.nl); }, 1.0, kUnlimited,
         kLongSideCountMinimumMessage, true},
        {[](const DesignState& s) { return s.slot.nl > 1 ? s.slot.dl : kMinimumLongSideSpacing; },
         kMinimumLongSideSpacing, kUnlimited, kLongSideSpacingMessage},
    }};
    static constexpr std::array<forms::BoxLimit, 2> kWall{{
        {[](const DesignState& s) { return s.slot.H; }, 0.0, kUnlimited, kHeightMinimumMessage},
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
