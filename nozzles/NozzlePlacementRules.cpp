#include "nozzles/NozzlePlacementRules.h"

#include "forms/BoxInput.h"
#include "forms/CommonChecks.h"
#include "model/NumberFormat.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleControls.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orx::nozzles {

namespace {

using forms::failsWhen;
using forms::PageContext;
using forms::showDistance;

// No wall holds more nozzles than this; it keeps counts derived from absurd
// spacings within an int.
constexpr double kMostNozzles = 1.0e6;

double outletDiameter(const model::DesignState& state) {
    return nozzleDimensions(state.nozzle.type, state.nozzle.size).d0;
}

double selectedDuctDiameter(const model::DesignState& state) {
    return ductDiameter(state.nozzle.ductDiameterIndex);
}

void showDuctDistance(PageContext& context) {
    showDistance(context, kDuctDistanceBox, context.state.nozzle.opposedDistance);
}

// The count box takes the whole part of what was typed; a number beyond any
// count is refused as a text that is no integer.
std::optional<int> readCount(PageContext& context) {
    const std::optional<double> value =
        forms::readRequiredNumber(context, kNbBox, kDetermineCountMessage);
    if (!value) {
        return std::nullopt;
    }
    const double whole = std::trunc(*value);
    if (std::fabs(whole) > std::numeric_limits<int>::max()) {
        context.prompter.error("'" + context.view.text(kNbBox) + "' is not a valid integer value");
        context.view.setFocus(kNbBox);
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

// The width the row spans between its outer nozzle centres.
double rowSpan(const model::DesignState& state) {
    return state.spaceWidth - state.nozzle.X3 - state.nozzle.X4;
}

bool within(double value, double target) {
    return target - kPlacementTolerance < value && value < target + kPlacementTolerance;
}

// X1 and X2 of the ceiling and of one duct place the one nozzle row between
// the left and right walls; each fixes the other.
bool leaveSideDistance(PageContext& context, model::FieldId box, std::string_view emptyMessage,
                       double& entered, double& other, model::FieldId otherBox,
                       std::string_view minimumMessage, std::string_view otherMinimumMessage) {
    const auto value = forms::readRequiredNumber(context, box, emptyMessage);
    if (!value) {
        return false;
    }
    entered = *value;
    model::DesignState& state = context.state;
    const int supply = supplyArrangement(state.nozzle.supply);
    if (supply == kOppositeDucts) {
        state.nozzle.opposedDistance = ductDistance(state);
        showDuctDistance(context);
        return true;
    }
    if (supply != kCeiling && supply != kOneDuct) {
        return true;
    }
    if (entered < kMinimumSideDistance) {
        forms::refuseBox(context, box, minimumMessage);
        return false;
    }
    other = state.spaceLength - entered;
    showDistance(context, otherBox, other);
    // The distance typed leaves too little room on the other side.
    if (other < kMinimumSideDistance) {
        forms::refuseBox(context, box, otherMinimumMessage);
        return false;
    }
    return true;
}

} // namespace

double leastSpacing(const model::DesignState& state) {
    return kLeastSpacingPerOutlet * outletDiameter(state);
}

std::string spacingMinimumMessage(const model::DesignState& state) {
    return model::formatTemplate("Minimum distance between the nozzles is %1.1fm !",
                                 leastSpacing(state));
}

double ductDistance(const model::DesignState& state) {
    return state.spaceLength - state.nozzle.X1 - state.nozzle.X2;
}

bool Nozzle_PlacementCheck(const model::DesignState& state) {
    const model::NozzleBlock& n = state.nozzle;
    // In double, so that no count a file may hold overflows.
    const double nb = n.nb;
    const double T = (nb - 1) * n.db + n.X3 + n.X4;
    if (!within(T, state.spaceWidth)) {
        return false;
    }
    const double L = state.spaceLength;
    switch (supplyArrangement(n.supply)) {
    case kOneDuct:
        return within(n.X1 + n.X2, L);
    case kOppositeDucts:
        return n.X1 > 0.0 && n.X2 > 0.0 && n.opposedDistance > 0.0 &&
               within(n.X1 + n.opposedDistance + n.X2, L);
    default:
        return true;
    }
}

void updateNozzleFlow(model::DesignState& state) {
    model::NozzleBlock& n = state.nozzle;
    if (n.nb <= 0) {
        return;
    }
    n.Vol = state.qSpace / n.nb;
    if (isOpposedSupply(n.supply)) {
        n.Vol *= 0.5;
    }
}

void updateAndShowNozzleFlow(PageContext& context) {
    if (context.state.nozzle.nb <= 0) {
        return;
    }
    updateNozzleFlow(context.state);
    context.view.setText(kVolBox, context.format.fixed(context.state.nozzle.Vol, 1));
}

std::optional<std::string> placementValueChecks(const model::DesignState& state) {
    const model::NozzleBlock& n = state.nozzle;
    const int supply = supplyArrangement(n.supply);
    const auto belowWhenGiven = [](double value, double lowest) {
        return value != 0.0 && value < lowest;
    };
    if (supply == kCeiling || supply == kOneDuct) {
        if (auto failure =
                failsWhen(belowWhenGiven(n.X1, kMinimumSideDistance), kX1MinimumMessage)) {
            return failure;
        }
        if (auto failure =
                failsWhen(belowWhenGiven(n.X2, kMinimumSideDistance), kX2MinimumMessage)) {
            return failure;
        }
    }
    if (auto failure = failsWhen(belowWhenGiven(n.X3, kMinimumWallDistance), kX3MinimumMessage)) {
        return failure;
    }
    if (auto failure = failsWhen(belowWhenGiven(n.X4, kMinimumWallDistance), kX4MinimumMessage)) {
        return failure;
    }
    if (auto failure = failsWhen(n.nb < 0, kCountMinimumMessage)) {
        return failure;
    }
    if (auto failure =
            failsWhen(n.nb > 1 && !(n.db >= leastSpacing(state)), spacingMinimumMessage(state))) {
        return failure;
    }
    if (auto failure =
            failsWhen(belowWhenGiven(n.H, kMinimumInstallationHeight), kHeightMinimumMessage)) {
        return failure;
    }
    return failsWhen(isDuctSupply(supply) && n.H != 0.0 &&
                         (state.spaceHeight - n.H) - selectedDuctDiameter(state) * 0.5 <
                             kMinimumCeilingDistance,
                     kDuctCeilingDistanceMessage);
}

bool leaveX1(PageContext& context) {
    model::NozzleBlock& n = context.state.nozzle;
    return leaveSideDistance(context, kX1Box, kDetermineX1Message, n.X1, n.X2, kX2Box,
                             kX1MinimumMessage, kX2MinimumMessage);
}

bool leaveX2(PageContext& context) {
    model::NozzleBlock& n = context.state.nozzle;
    return leaveSideDistance(context, kX2Box, kDetermineX2Message, n.X2, n.X1, kX1Box,
                             kX2MinimumMessage, kX1MinimumMessage);
}

bool leaveX3(PageContext& context) {
    return forms::storeRequired(context, {{kX3Box, kDetermineX3Message, context.state.nozzle.X3,
                                           kMinimumWallDistance, kX3MinimumMessage}});
}

bool leaveX4(PageContext& context) {
    return forms::storeRequired(context, {{kX4Box, kDetermineX4Message, context.state.nozzle.X4,
                                           kMinimumWallDistance, kX4MinimumMessage}});
}

bool leaveNozzleCount(PageContext& context) {
    const auto count = readCount(context);
    if (!count) {
        return false;
    }
    if (*count < 1) {
        forms::refuseBox(context, kNbBox, kCountMinimumMessage);
        return false;
    }
    model::DesignState& state = context.state;
    model::NozzleBlock& n = state.nozzle;
    const double W = state.spaceWidth;
    bool accepted = true;
    if (*count == 1 && n.db == 0.0) {
        n.nb = 1;
        n.X4 = W - n.X3;
        showDistance(context, kX4Box, n.X4);
        showDistance(context, kDbBox, n.db);
    } else if (*count == 1) {
        if (!context.prompter.confirm("Warning", std::string(kSingleNozzleQuestion))) {
            context.view.setFocus(kNbBox);
            return false;
        }
        n.nb = 1;
        n.X3 = W * 0.5;
        n.X4 = W * 0.5;
        n.db = 0.0;
        showDistance(context, kX3Box, n.X3);
        showDistance(context, kX4Box, n.X4);
        context.view.setText(kNbBox, "1");
        showDistance(context, kDbBox, n.db);
    } else {
        n.nb = *count;
        n.db = rowSpan(state) / (n.nb - 1.0);
        if (n.db < leastSpacing(state)) {
            forms::refuseBox(context, kNbBox, spacingMinimumMessage(state));
            accepted = false;
        } else {
            showDistance(context, kDbBox, n.db);
        }
    }
    updateAndShowNozzleFlow(context);
    return accepted;
}

bool leaveNozzleSpacing(PageContext& context) {
    const auto entered = forms::readRequiredNumber(context, kDbBox, kDetermineSpacingMessage);
    if (!entered) {
        return false;
    }
    model::DesignState& state = context.state;
    if (*entered < 0.0) {
        forms::refuseBox(context, kDbBox, spacingMinimumMessage(state));
        return false;
    }
    const double d = *entered;
    model::NozzleBlock& n = state.nozzle;
    const double span = rowSpan(state);
    if (d == 0.0 || span <= outletDiameter(state)) {
        n.nb = 1;
    } else {
        const double q = std::min(span / d, kMostNozzles);
        const int n1 = static_cast<int>(std::floor(q)) + 1;
        const int n2 = static_cast<int>(std::ceil(q)) + 1;
        const double g1 = n1 == 1 ? 0.0 : span / (n1 - 1);
        const double g2 = span / (n2 - 1);
        if (g1 >= kLeastFittingGap && g2 >= kLeastFittingGap) {
            n.nb = std::fabs(g1 - d) < std::fabs(g2 - d) ? n1 : n2;
        }
    }
    if (n.nb == 1) {
        n.X4 = state.spaceWidth - n.X3;
        n.db = 0.0;
        showDistance(context, kX4Box, n.X4);
    } else if (n.nb > 1) {
        n.db = span / (n.nb - 1.0);
    } else {
        n.db = d;
    }
    context.view.setText(kNbBox, std::to_string(n.nb));
    showDistance(context, kDbBox, n.db);
    updateAndShowNozzleFlow(context);
    if (n.nb > 1 && n.db < leastSpacing(state)) {
        forms::refuseBox(context, kDbBox, spacingMinimumMessage(state));
        return false;
    }
    return true;
}

bool leaveInstallationHeight(PageContext& context) {
    const auto value = forms::readRequiredNumber(context, kHBox, kDetermineHeightMessage);
    if (!value) {
        return false;
    }
    model::DesignState& state = context.state;
    state.nozzle.H = *value;
    if (state.nozzle.H < kMinimumInstallationHeight) {
        forms::refuseBox(context, kHBox, kHeightMinimumMessage);
        return false;
    }
    const double room = state.spaceHeight - state.nozzle.H;
    if (isWallSupply(state.nozzle.supply) &&
        room - outletDiameter(state) * 0.5 < kMinimumCeilingDistance) {
        forms::refuseBox(context, kHBox, kNozzleCeilingDistanceMessage);
        return false;
    }
    if (isDuctSupply(state.nozzle.supply) &&
        room - selectedDuctDiameter(state) * 0.5 < kMinimumCeilingDistance) {
        forms::refuseBox(context, kHBox, kDuctCeilingDistanceMessage);
        return false;
    }
    return true;
}

bool mayShowPlacement(PageContext& context) {
    if (Nozzle_PlacementCheck(context.state)) {
        return true;
    }
    context.prompter.information("Inconsistency in placement !");
    return false;
}

void showPlacement(PageContext& context) {
    const model::NozzleBlock& n = context.state.nozzle;
    const auto showWhenSet = [&context](model::FieldId box, double value) {
        if (value > 0.0) {
            showDistance(context, box, value);
        }
    };
    showWhenSet(kX1Box, n.X1);
    showWhenSet(kX2Box, n.X2);
    showWhenSet(kX3Box, n.X3);
    showWhenSet(kX4Box, n.X4);
    if (n.nb > 0) {
        context.view.setText(kNbBox, std::to_string(n.nb));
        showDistance(context, kDbBox, n.db);
    }
    showWhenSet(kHBox, n.H);
    if (n.Vol > 0.0) {
        context.view.setText(kVolBox, context.format.fixed(n.Vol, 1));
    }
    if (supplyArrangement(n.supply) == kOppositeDucts) {
        showDuctDistance(context);
    }
}

} // namespace orx::nozzles
