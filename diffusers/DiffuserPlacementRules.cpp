#include "diffusers/DiffuserPlacementRules.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserControls.h"
#include "forms/BoxInput.h"
#include "model/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orx::diffusers {

namespace {

using forms::PageContext;
using forms::showDistance;
using model::DiffuserBlock;

// No side of a space holds more diffusers than this; it keeps counts derived
// from absurd dimensions within an int.
constexpr double kMostDiffusers = 1.0e6;

struct Wall {
    std::string_view name; // "left"
    double DiffuserBlock::*distance;
    model::FieldId box;
};
constexpr std::array<Wall, 4> kWalls{{
    {"left", &DiffuserBlock::X1, kX1Box},
    {"right", &DiffuserBlock::X2, kX2Box},
    {"lower", &DiffuserBlock::X3, kX3Box},
    {"upper", &DiffuserBlock::X4, kX4Box},
}};

// One side of the grid: the space dimension along it, the walls at its two
// ends, the count and the centre distance, with their boxes and messages.
struct Side {
    double model::DesignState::*length;
    int nearWall; // index into kWalls
    int farWall;
    int DiffuserBlock::*count;
    double DiffuserBlock::*spacing;
    model::FieldId countBox;
    model::FieldId spacingBox;
    std::string_view countEmptyMessage;
    std::string_view spacingEmptyMessage;
    std::string_view countMinimumMessage;
};
constexpr Side kLongSide{&model::DesignState::spaceLength,
                         0,
                         1,
                         &DiffuserBlock::nl,
                         &DiffuserBlock::dl,
                         kNlBox,
                         kDlBox,
                         "Determine number of diffusers on long side of the space !",
                         "Determine distance along long side of the space !",
                         kMinimumLongCountMessage};
constexpr Side kBroadSide{&model::DesignState::spaceWidth,
                          2,
                          3,
                          &DiffuserBlock::nb,
                          &DiffuserBlock::db,
                          kNbBox,
                          kDbBox,
                          "Determine number of diffusers on broad side of the space !",
                          "Determine distance along broad side of the space !",
                          kMinimumBroadCountMessage};

const Side& sideRule(PlacementSide side) {
    return side == PlacementSide::longSide ? kLongSide : kBroadSide;
}

double& wallDistance(model::DesignState& state, int wall) {
    return state.diffuser.*kWalls[static_cast<std::size_t>(wall)].distance;
}
double wallDistance(const model::DesignState& state, int wall) {
    return state.diffuser.*kWalls[static_cast<std::size_t>(wall)].distance;
}
model::FieldId wallBox(int wall) {
    return kWalls[static_cast<std::size_t>(wall)].box;
}

// The room between the outer diffuser centres of a side.
double freeLength(const model::DesignState& state, const Side& side) {
    return state.*side.length - wallDistance(state, side.nearWall) -
           wallDistance(state, side.farWall);
}

void showSide(PageContext& context, const Side& side) {
    const DiffuserBlock& d = context.state.diffuser;
    context.view.setText(side.countBox, std::to_string(d.*side.count));
    showDistance(context, side.spacingBox, d.*side.spacing);
}

// The count whose centre distance comes nearest to the one entered: the
// nearest whole number of (free / spacing + 1), at least one.
int countForSpacing(double free, double spacing) {
    const double q = free / spacing + 1.0;
    if (!(q >= 1.5)) {
        return 1;
    }
    return static_cast<int>(std::floor(std::min(q, kMostDiffusers) + 0.5));
}

// The single-diffuser question; OK puts the one diffuser in the middle of
// the side.
bool placeSingleDiffuser(PageContext& context, const Side& side, model::FieldId box) {
    if (!context.prompter.confirm("Warning", std::string(kSingleDiffuserQuestion))) {
        context.view.setFocus(box);
        return false;
    }
    model::DesignState& state = context.state;
    const double middle = 0.5 * (state.*side.length);
    state.diffuser.*side.count = 1;
    state.diffuser.*side.spacing = 0.0;
    wallDistance(state, side.nearWall) = middle;
    wallDistance(state, side.farWall) = middle;
    showDistance(context, wallBox(side.nearWall), middle);
    showDistance(context, wallBox(side.farWall), middle);
    showSide(context, side);
    updateAndShowDiffuserFlow(context);
    return true;
}

bool leaveWall(PageContext& context, int wall) {
    const Wall& rule = kWalls[static_cast<std::size_t>(wall)];
    const DiffuserBlock& d = context.state.diffuser;
    const std::string empty = "Determine distance from the " + std::string(rule.name) + " wall !";
    const std::string minimum = minimumWallDistanceMessage(context.state, wall);
    return forms::storeRequired(context, {{rule.box, empty, context.state.diffuser.*rule.distance,
                                           minimumWallDistance(d.type, d.size), minimum}});
}

bool leaveCount(PageContext& context, const Side& side) {
    const auto count =
        forms::readRequiredWholeNumber(context, side.countBox, side.countEmptyMessage);
    if (!count) {
        return false;
    }
    if (*count < 1) {
        forms::refuseBox(context, side.countBox, side.countMinimumMessage);
        return false;
    }
    if (*count == 1) {
        return placeSingleDiffuser(context, side, side.countBox);
    }
    model::DesignState& state = context.state;
    state.diffuser.*side.count = *count;
    state.diffuser.*side.spacing = freeLength(state, side) / (*count - 1.0);
    showDistance(context, side.spacingBox, state.diffuser.*side.spacing);
    updateAndShowDiffuserFlow(context);
    if (state.diffuser.*side.spacing < kMinimumSpacing) {
        forms::refuseBox(context, side.countBox, minimumSpacingMessage());
        return false;
    }
    return true;
}

bool leaveSpacing(PageContext& context, const Side& side) {
    const auto entered =
        forms::readRequiredNumber(context, side.spacingBox, side.spacingEmptyMessage);
    if (!entered) {
        return false;
    }
    // A negative distance describes no grid; it never reaches the design
    // state.
    if (*entered < 0.0) {
        forms::refuseBox(context, side.spacingBox, minimumSpacingMessage());
        return false;
    }
    if (*entered == 0.0) {
        return placeSingleDiffuser(context, side, side.spacingBox);
    }
    model::DesignState& state = context.state;
    DiffuserBlock& d = state.diffuser;
    const double free = freeLength(state, side);
    const int count = countForSpacing(free, *entered);
    d.*side.count = count;
    // The distance follows the count, so that the grid fills the side.
    if (count == 1) {
        double& far = wallDistance(state, side.farWall);
        far = state.*side.length - wallDistance(state, side.nearWall);
        d.*side.spacing = 0.0;
        showDistance(context, wallBox(side.farWall), far);
    } else {
        d.*side.spacing = free / (count - 1.0);
    }
    showSide(context, side);
    updateAndShowDiffuserFlow(context);
    if (count == 1 && wallDistance(state, side.farWall) < minimumWallDistance(d.type, d.size)) {
        forms::refuseBox(context, wallBox(side.farWall),
                         minimumWallDistanceMessage(state, side.farWall));
        return false;
    }
    if (count > 1 && d.*side.spacing < kMinimumSpacing) {
        forms::refuseBox(context, side.spacingBox, minimumSpacingMessage());
        return false;
    }
    return true;
}

bool fits(const model::DesignState& state, const Side& side) {
    // Counts in double, so that no count a file may hold overflows.
    const double count = state.diffuser.*side.count;
    const double span = (count - 1.0) * (state.diffuser.*side.spacing) +
                        wallDistance(state, side.nearWall) + wallDistance(state, side.farWall);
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
            return std::string(side->countMinimumMessage);
        }
        const double spacing = d.*side->spacing;
        if (spacing < 0.0 || (count > 1 && !(spacing >= kMinimumSpacing))) {
            return minimumSpacingMessage();
        }
    }
    if (d.nl > 0 && d.nb > 0 && !(d.Vol > 0.0 && d.Vol <= state.qSpace)) {
        return std::string(kDiffuserFlowMessage);
    }
    return std::nullopt;
}

void updateDiffuserFlow(model::DesignState& state) {
    DiffuserBlock& d = state.diffuser;
    if (d.nl <= 0 || d.nb <= 0) {
        return;
    }
    d.Vol = state.qSpace / d.nl / d.nb;
}

void updateAndShowDiffuserFlow(PageContext& context) {
    const DiffuserBlock& d = context.state.diffuser;
    if (d.nl <= 0 || d.nb <= 0) {
        return;
    }
    updateDiffuserFlow(context.state);
    context.view.setText(kVolBox, context.format.fixed(d.Vol, 1));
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
    return leaveCount(context, kLongSide);
}
bool leaveBroadCount(PageContext& context) {
    return leaveCount(context, kBroadSide);
}
bool leaveLongSpacing(PageContext& context) {
    return leaveSpacing(context, kLongSide);
}
bool leaveBroadSpacing(PageContext& context) {
    return leaveSpacing(context, kBroadSide);
}

bool mayShowPlacement(PageContext& context) {
    if (Diffuser_PlacementCheck(context.state)) {
        return true;
    }
    context.prompter.information(std::string(kInconsistentPlacementMessage));
    return false;
}

void showPlacement(PageContext& context) {
    const DiffuserBlock& d = context.state.diffuser;
    for (const Wall& wall : kWalls) {
        if (d.*wall.distance > 0.0) {
            showDistance(context, wall.box, d.*wall.distance);
        }
    }
    for (const Side* side : {&kLongSide, &kBroadSide}) {
        if (d.*side->count > 0) {
            showSide(context, *side);
        }
    }
    if (d.Vol > 0.0) {
        context.view.setText(kVolBox, context.format.fixed(d.Vol, 1));
    }
}

} // namespace orx::diffusers
