#include "nozzles/NozzlePlacementRules.h"

#include "forms/BoxInput.h"
#include "forms/CommonChecks.h"
#include "forms/PlacementRules.h"
#include "model/NumberFormat.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleControls.h"

#include <cmath>
#include <limits>

namespace orx::nozzles {

namespace {

using forms::failsWhen;
using forms::PageContext;
using forms::showDistance;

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
std::optional<int> readCount(PageContext& context, model::FieldId box,
                             std::string_view emptyMessage) {
    const std::optional<double> value = forms::readRequiredNumber(context, box, emptyMessage);
    if (!value) {
        return std::nullopt;
    }
    const double whole = std::trunc(*value);
    if (std::fabs(whole) > std::numeric_limits<int>::max()) {
        context.prompter.error("'" + context.view.text(box) + "' is not a valid integer value");
        context.view.setFocus(box);
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

bool within(double value, double target) {
    return forms::withinTolerance(value, target, kPlacementTolerance);
}

// The nozzles stand in one row along the wall, measured between their
// centres.
forms::TerminalRow wallRow(model::DesignState& state) {
    model::NozzleBlock& n = state.nozzle;
    return {state.spaceWidth, 0.0, n.X3, n.X4, n.nb, n.db};
}

constexpr forms::RowBoxes kRowBoxes{kX3Box, kX4Box, kNbBox, kDbBox};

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

bool rowFillsWidth(const model::DesignState& state) {
    const model::NozzleBlock& n = state.nozzle;
    return within(forms::rowSpan(n.nb, n.db, n.X3, n.X4, 0.0), state.spaceWidth);
}

bool Nozzle_PlacementCheck(const model::DesignState& state) {
    if (!rowFillsWidth(state)) {
        return false;
    }
    const model::NozzleBlock& n = state.nozzle;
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

bool updateNozzleFlow(model::DesignState& state) {
    model::NozzleBlock& n = state.nozzle;
    return forms::updateRowFlow(state.qSpace, n.nb, isOpposedSupply(n.supply), n.Vol);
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
    return leaveSideDistance(context, kX1Box,
                             forms::determineWallDistanceMessage(forms::SpaceWall::left), n.X1,
                             n.X2, kX2Box, kX1MinimumMessage, kX2MinimumMessage);
}

bool leaveX2(PageContext& context) {
    model::NozzleBlock& n = context.state.nozzle;
    return leaveSideDistance(context, kX2Box,
                             forms::determineWallDistanceMessage(forms::SpaceWall::right), n.X2,
                             n.X1, kX1Box, kX2MinimumMessage, kX1MinimumMessage);
}

// X1 and X2 fix each other (leaveSideDistance); X3 and X4 are wall
// distances of their own.
const forms::WallDistanceBoxes<model::NozzleBlock> kWallBoxes =
    forms::wallRowBoxes(&model::DesignState::nozzle, kX3Box, kX4Box, kMinimumWallDistance,
                        kX3MinimumMessage, kX4MinimumMessage);

bool leaveNozzleCount(PageContext& context) {
    static constexpr forms::RowCountRule kRule{.boxes = kRowBoxes,
                                               .emptyMessage = kDetermineCountMessage,
                                               .minimumMessage = kCountMinimumMessage,
                                               .singleQuestion = kSingleNozzleQuestion,
                                               .showFlow = updateAndShowNozzleFlow,
                                               .readCount = readCount};
    return forms::leaveRowCount(
        context, kRule, wallRow(context.state),
        {leastSpacing(context.state), spacingMinimumMessage(context.state)});
}

bool leaveNozzleSpacing(PageContext& context) {
    static constexpr forms::RowSpacingRule kRule{.boxes = kRowBoxes,
                                                 .emptyMessage =
                                                     forms::kDetermineBroadSideSpacingMessage,
                                                 .leastFittingSpacing = kLeastFittingGap,
                                                 .showFlow = updateAndShowNozzleFlow,
                                                 .refusesTooCloseRow = true};
    return forms::leaveRowSpacing(
        context, kRule, wallRow(context.state),
        {leastSpacing(context.state), spacingMinimumMessage(context.state)},
        outletDiameter(context.state));
}

bool leaveInstallationHeight(PageContext& context) {
    static constexpr forms::RowHeightRule kRule{.box = kHBox,
                                                .minimum = kMinimumInstallationHeight,
                                                .minimumMessage = kHeightMinimumMessage,
                                                .storesBelowMinimum = true};
    const model::DesignState& state = context.state;
    std::optional<forms::CeilingClearance> clearance;
    if (isWallSupply(state.nozzle.supply)) {
        clearance = {outletDiameter(state) * 0.5, kMinimumCeilingDistance,
                     kNozzleCeilingDistanceMessage};
    } else if (isDuctSupply(state.nozzle.supply)) {
        clearance = {selectedDuctDiameter(state) * 0.5, kMinimumCeilingDistance,
                     kDuctCeilingDistanceMessage};
    }
    return forms::leaveRowHeight(context, kRule, context.state.nozzle.H, clearance);
}

void showPlacement(PageContext& context) {
    const model::NozzleBlock& n = context.state.nozzle;
    forms::showGivenDistances(context,
                              {{kX1Box, n.X1}, {kX2Box, n.X2}, {kX3Box, n.X3}, {kX4Box, n.X4}});
    forms::showGivenRow(context, kNbBox, kDbBox, n.nb, n.db);
    forms::showGivenDistances(context, {{kHBox, n.H}});
    forms::showGivenFlow(context, kVolBox, n.Vol);
    if (supplyArrangement(n.supply) == kOppositeDucts) {
        showDuctDistance(context);
    }
}

} // namespace orx::nozzles
