#include "diffusers/DiffuserPlacementRules.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserControls.h"
#include "forms/BoxInput.h"
#include "forms/FamilyPageRules.h"
#include "forms/PlacementRules.h"
#include "model/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orx::diffusers {

namespace {

using forms::PageContext;
using forms::showDistance;
using model::DiffuserBlock;

struct Wall {
    double DiffuserBlock::*distance;
    model::FieldId box;
};
constexpr std::array<Wall, 4> kWalls{{
    {&DiffuserBlock::X1, kX1Box},
    {&DiffuserBlock::X2, kX2Box},
    {&DiffuserBlock::X3, kX3Box},
    {&DiffuserBlock::X4, kX4Box},
}};

// One side of the grid: the space dimension along it, the walls at its two
// ends, the count and the centre distance, with the rule of its count box.
struct Side {
    double model::DesignState::*length;
    int nearWall; // index into kWalls
    int farWall;
    int DiffuserBlock::*count;
    double DiffuserBlock::*spacing;
    std::string_view spacingEmptyMessage;
    // Every single diffuser goes to the middle of its side, and a centre
    // distance too small is refused once it is shown.
    forms::RowCountRule countRule;
};
constexpr forms::RowCountRule countRule(forms::RowBoxes boxes, std::string_view emptyMessage,
                                        std::string_view minimumMessage) {
    return {.boxes = boxes,
            .emptyMessage = emptyMessage,
            .minimumMessage = minimumMessage,
            .singleQuestion = forms::kSingleDiffuserQuestion,
            .showFlow = updateAndShowDiffuserFlow,
            .singleStaysAtNearWall = false,
            .tooClose = forms::TooCloseSpacing::shownBeforeTheMessage};
}
constexpr Side kLongSide{&model::DesignState::spaceLength,
                         0,
                         1,
                         &DiffuserBlock::nl,
                         &DiffuserBlock::dl,
                         forms::kDetermineLongSideSpacingMessage,
                         countRule({kX1Box, kX2Box, kNlBox, kDlBox},
                                   forms::kDetermineLongSideCountMessage,
                                   forms::kLongSideCountMinimumMessage)};
constexpr Side kBroadSide{&model::DesignState::spaceWidth,
                          2,
                          3,
                          &DiffuserBlock::nb,
                          &DiffuserBlock::db,
                          forms::kDetermineBroadSideSpacingMessage,
                          countRule({kX3Box, kX4Box, kNbBox, kDbBox},
                                    forms::kDetermineBroadSideCountMessage,
                                    forms::kBroadSideCountMinimumMessage)};

const Side& sideRule(PlacementSide side) {
    return side == PlacementSide::longSide ? kLongSide : kBroadSide;
}

double& wallDistance(model::DesignState& state, int wall) {
    return state.diffuser.*kWalls[static_cast<std::size_t>(wall)].distance;
}
double wallDistance(const model::DesignState& state, int wall) {
    return state.diffuser.*kWalls[static_cast<std::size_t>(wall)].distance;
}

// The diffusers of a side, measured between their centres.
forms::TerminalRow row(model::DesignState& state, const Side& side) {
    DiffuserBlock& d = state.diffuser;
    return {state.*side.length,
            0.0,
            wallDistance(state, side.nearWall),
            wallDistance(state, side.farWall),
            d.*side.count,
            d.*side.spacing};
}

// The count whose centre distance comes nearest to the one entered: the
// nearest whole number of (free / spacing + 1), at least one.
int countForSpacing(double free, double spacing) {
    const double q = free / spacing + 1.0;
    if (!(q >= 1.5)) {
        return 1;
    }
    return static_cast<int>(std::floor(std::min(q, forms::kMostTerminalsAlongSide) + 0.5));
}

bool leaveWall(PageContext& context, int wall) {
    const Wall& rule = kWalls[static_cast<std::size_t>(wall)];
    const DiffuserBlock& d = context.state.diffuser;
    return forms::leaveWallDistance(context, static_cast<forms::SpaceWall>(wall), rule.box,
                                    context.state.diffuser.*rule.distance,
                                    minimumWallDistance(d.type, d.size),
                                    minimumWallDistanceMessage(context.state, wall));
}

bool leaveSpacing(PageContext& context, const Side& side) {
    const forms::RowBoxes& boxes = side.countRule.boxes;
    const auto entered =
        forms::readRequiredNumber(context, boxes.spacing, side.spacingEmptyMessage);
    if (!entered) {
        return false;
    }
    // A negative distance describes no grid; it never reaches the design
    // state.
    if (*entered < 0.0) {
        forms::refuseBox(context, boxes.spacing, minimumSpacingMessage());
        return false;
    }
    model::DesignState& state = context.state;
    const forms::TerminalRow grid = row(state, side);
    if (*entered == 0.0) {
        return forms::centreSingleTerminal(context, side.countRule, grid, boxes.spacing);
    }
    DiffuserBlock& d = state.diffuser;
    const double free = grid.side - grid.nearWall - grid.farWall;
    const int count = countForSpacing(free, *entered);
    d.*side.count = count;
    // The distance follows the count, so that the grid fills the side.
    if (count == 1) {
        grid.farWall = grid.side - grid.nearWall;
        d.*side.spacing = 0.0;
        showDistance(context, boxes.farWall, grid.farWall);
    } else {
        d.*side.spacing = free / (count - 1.0);
    }
    forms::showGivenRow(context, boxes.count, boxes.spacing, count, d.*side.spacing);
    updateAndShowDiffuserFlow(context);
    if (count == 1 && grid.farWall < minimumWallDistance(d.type, d.size)) {
        forms::refuseBox(context, boxes.farWall, minimumWallDistanceMessage(state, side.farWall));
        return false;
    }
    if (count > 1 && d.*side.spacing < kMinimumSpacing) {
        forms::refuseBox(context, boxes.spacing, minimumSpacingMessage());
        return false;
    }
    return true;
}

bool fits(const model::DesignState& state, const Side& side) {
    const double span =
        forms::rowSpan(state.diffuser.*side.count, state.diffuser.*side.spacing,
                       wallDistance(state, side.nearWall), wallDistance(state, side.farWall), 0.0);
    return std::fabs(span - state.*side.length) < kPlacementTolerance;
}

} // namespace

double minimumWallDistance(int type, int size) {
    return std::round((0.5 * faceDimension(type, size) + kWallClearance) * 1.0e4) / 1.0e4;
}

std::string minimumSpacingMessage() {
    return model::formatTemplate("Minimum distance between the diffusers is %1.1fm !",
                                 kMinimumSpacing);
}

std::string minimumWallDistanceMessage(const model::DesignState& state, int wall) {
    return std::string(kMinimumWallDistancePrefixes[wall]) +
           model::formatTemplate("%1.2fm !",
                                 minimumWallDistance(state.diffuser.type, state.diffuser.size));
}

bool sideFitsSpace(const model::DesignState& state, PlacementSide side) {
    return fits(state, sideRule(side));
}

bool Diffuser_PlacementCheck(const model::DesignState& state) {
    return fits(state, kLongSide) && fits(state, kBroadSide);
}

std::optional<std::string> placementValueChecks(const model::DesignState& state) {
    const DiffuserBlock& d = state.diffuser;
    const double least = minimumWallDistance(d.type, d.size);
    for (int wall = 0; wall < static_cast<int>(kWalls.size()); ++wall) {
        const double distance = wallDistance(state, wall);
        if (distance != 0.0 && !(distance >= least)) {
            return minimumWallDistanceMessage(state, wall);
        }
    }
    for (const Side* side : {&kLongSide, &kBroadSide}) {
        const int count = d.*side->count;
        if (count != 0 && count < 1) {
            return std::string(side->countRule.minimumMessage);
        }
        const double spacing = d.*side->spacing;
        if (spacing < 0.0 || (count > 1 && !(spacing >= kMinimumSpacing))) {
            return minimumSpacingMessage();
        }
    }
    // A grid has terminals once both counts are given.
    return forms::terminalFlowFailure(std::min(d.nl, d.nb), d.Vol, state.qSpace,
                                      kDiffuserFlowMessage);
}

bool leaveX1(PageContext& context) {
    return leaveWall(context, 0);
}
bool leaveX2(PageContext& context) {
    return leaveWall(context, 1);
}
bool leaveX3(PageContext& context) {
    return leaveWall(context, 2);
}
bool leaveX4(PageContext& context) {
    return leaveWall(context, 3);
}
bool leaveLongCount(PageContext& context) {
    return forms::leaveRowCount(context, kLongSide.countRule, row(context.state, kLongSide),
                                {kMinimumSpacing, minimumSpacingMessage()});
}
bool leaveBroadCount(PageContext& context) {
    return forms::leaveRowCount(context, kBroadSide.countRule, row(context.state, kBroadSide),
                                {kMinimumSpacing, minimumSpacingMessage()});
}
bool leaveLongSpacing(PageContext& context) {
    return leaveSpacing(context, kLongSide);
}
bool leaveBroadSpacing(PageContext& context) {
    return leaveSpacing(context, kBroadSide);
}

void showPlacement(PageContext& context) {
    const DiffuserBlock& d = context.state.diffuser;
    forms::showGivenDistances(context,
                              {{kX1Box, d.X1}, {kX2Box, d.X2}, {kX3Box, d.X3}, {kX4Box, d.X4}});
    forms::showGivenRow(context, kNlBox, kDlBox, d.nl, d.dl);
    forms::showGivenRow(context, kNbBox, kDbBox, d.nb, d.db);
    forms::showGivenFlow(context, kVolBox, d.Vol);
}

} // namespace orx::diffusers
