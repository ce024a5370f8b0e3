#pragma once

#include "forms/BoxInput.h"
#include "forms/PageContext.h"
#include "model/DesignState.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orx::forms {

// The placement rules every family shares: its wall distances, a row of
// terminals along one side of the space (the wall row X3, X4, nb, db of
// grilles, nozzles and wall slots; either side X1, X2, nl, dl and X3, X4,
// nb, db of a ceiling grid), the height of a row on a wall, the flow of one
// terminal and the boxes shown from the design state. A family declares what
// is its own (boxes, messages, limits, how it shows a row) in the rule
// structures below.

// The walls of the space in the order of their distances X1 to X4.
enum class SpaceWall { left = 0, right = 1, lower = 2, upper = 3 };

// The boxes every family asks for by the same words.
inline constexpr std::array<std::string_view, 4> kDetermineWallDistanceMessages{
    "Determine distance from the left wall !", "Determine distance from the right wall !",
    "Determine distance from the lower wall !", "Determine distance from the upper wall !"};
constexpr std::string_view determineWallDistanceMessage(SpaceWall wall) {
    return kDetermineWallDistanceMessages[static_cast<std::size_t>(wall)];
}
inline constexpr std::string_view kDetermineLongSideSpacingMessage =
    "Determine distance along long side of the space !";
inline constexpr std::string_view kDetermineBroadSideSpacingMessage =
    "Determine distance along broad side of the space !";
inline constexpr std::string_view kDetermineRowHeightMessage = "Determine installation height !";
inline constexpr std::string_view kNegativeHeightMessage =
    "Minimum value for installation height is 0.0m !";
// The least counts of a ceiling grid of diffusers, one on either side.
inline constexpr std::string_view kLongSideCountMinimumMessage =
    "Minimum number of diffusers on long side of the space is 1 !";
inline constexpr std::string_view kBroadSideCountMinimumMessage =
    "Minimum number of diffusers on broad side of the space is 1 !";
// The question before one diffuser of a slot row or a ceiling grid goes to
// the middle of its side.
inline constexpr std::string_view kSingleDiffuserQuestion =
    "Tevaro Orx is placing one single diffuser. Click OK if you want to proceed.";

// Leaving the box of a wall distance: stores what was typed and refuses a
// distance below minimum with its message.
bool leaveWallDistance(PageContext& context, SpaceWall wall, model::FieldId box, double& target,
                       double minimum, std::string_view minimumMessage);

// The wall-distance boxes of a family whose distances all have the same
// least value: for each wall in the order of SpaceWall its box, the
// distance of the family's block it stores and the message that refuses a
// smaller one. A family declares the table once and its box rules are
// leaveWallBox<table, wall>.
template <class Block> struct WallDistanceBoxes {
    Block model::DesignState::*block;
    std::array<double Block::*, 4> distances;
    std::array<model::FieldId, 4> boxes;
    double minimum;
    std::array<std::string_view, 4> minimumMessages;
};
// The table of a wall row, whose terminals keep X3 and X4 from the lower and
// upper walls and have no boxes for the other two.
template <class Block>
constexpr WallDistanceBoxes<Block>
wallRowBoxes(Block model::DesignState::*block, model::FieldId x3Box, model::FieldId x4Box,
             double minimum, std::string_view x3Message, std::string_view x4Message) {
    return {block,
            {nullptr, nullptr, &Block::X3, &Block::X4},
            {model::FieldId{}, model::FieldId{}, x3Box, x4Box},
            minimum,
            {std::string_view{}, std::string_view{}, x3Message, x4Message}};
}
template <const auto& walls, SpaceWall wall> bool leaveWallBox(PageContext& context) {
    const auto i = static_cast<std::size_t>(wall);
    return leaveWallDistance(context, wall, walls.boxes[i],
                             context.state.*walls.block.*walls.distances[i], walls.minimum,
                             walls.minimumMessages[i]);
}

// No side of a space holds more terminals than this; it keeps counts derived
// from absurd dimensions within an int.
inline constexpr double kMostTerminalsAlongSide = 1.0e6;

// One row of terminals along a side of the space: the length of the side,
// the distances of the outer terminals from the walls at its two ends, the
// count and the distance between neighbours. A row measured between the
// terminals' ends (grilles, slots) gives the length each terminal takes of
// the side; one measured between their centres gives 0.
struct TerminalRow {
    double side;
    double terminalLength;
    double& nearWall;
    double& farWall;
    int& count;
    double& spacing;
};

// The boxes of a row.
struct RowBoxes {
    model::FieldId nearWall;
    model::FieldId farWall;
    model::FieldId count;
    model::FieldId spacing;
};

// The spacing with which count terminals fill the side between the two wall
// distances.
double fittingSpacing(const TerminalRow& row, int count);

// What a row takes of its side: count terminals, count - 1 spacings and the
// two wall distances. The count is a double, so that no count a file may
// hold overflows.
double rowSpan(double count, double spacing, double nearWall, double farWall,
               double terminalLength);

// True when value lies within tolerance of target, both ends excluded.
bool withinTolerance(double value, double target, double tolerance);

// The least spacing of a row and the message that refuses a smaller one.
struct SpacingLimit {
    double least;
    std::string message;
};

// How a count rule shows a spacing that comes out below the least.
enum class TooCloseSpacing {
    keptFromItsBox,        // refused; the box keeps what it showed
    shownAfterTheMessage,  // refused, then shown
    shownBeforeTheMessage, // shown with the new flow, then refused
};

using CountReader = std::optional<int> (*)(PageContext& context, model::FieldId box,
                                           std::string_view emptyMessage);

// The count box of a row: one terminal, or count terminals spread between
// the two wall distances with the spacing that fills the side.
struct RowCountRule {
    RowBoxes boxes;
    std::string_view emptyMessage;
    std::string_view minimumMessage; // below one terminal
    // Asked before one terminal goes to the middle of the side.
    std::string_view singleQuestion;
    // Works out and shows the flow of one terminal again.
    void (*showFlow)(PageContext& context);
    // Where the row's boxes stand on more than one sub-page they are shown
    // together by this; otherwise each box the rule changes is shown.
    void (*showRow)(PageContext& context) = nullptr;
    // The message that asks for the side first; none where the rule works
    // without it.
    std::string_view missingSideMessage = {};
    // One terminal while no spacing is set stays at the near wall; otherwise
    // every single terminal goes to the middle after the question.
    bool singleStaysAtNearWall = true;
    bool centringShowsCount = true;
    TooCloseSpacing tooClose = TooCloseSpacing::keptFromItsBox;
    CountReader readCount = readRequiredWholeNumber;
};

// Leaving the count box of a row; false when it stopped with a message.
bool leaveRowCount(PageContext& context, const RowCountRule& rule, const TerminalRow& row,
                   const SpacingLimit& limit);

// The single-terminal question of the count rule, asked from box; OK puts
// the one terminal in the middle of the side, Cancel gives the focus back.
bool centreSingleTerminal(PageContext& context, const RowCountRule& rule, const TerminalRow& row,
                          model::FieldId askedFrom);

// The spacing box of a wall row: of the two counts around the one the
// entered spacing gives, the one whose fitting spacing comes nearest to it,
// where both leave at least leastFittingSpacing; one terminal where nothing
// is entered or the free room is no more than oneTerminalUpTo.
struct RowSpacingRule {
    RowBoxes boxes;
    std::string_view emptyMessage;
    double leastFittingSpacing;
    void (*showFlow)(PageContext& context);
    // A spread row closer than the limit is refused after it is shown.
    bool refusesTooCloseRow = false;
};

// Leaving the spacing box; a negative spacing is refused with the limit's
// message before anything changes.
bool leaveRowSpacing(PageContext& context, const RowSpacingRule& rule, const TerminalRow& row,
                     const SpacingLimit& limit, double oneTerminalUpTo);

// The installation height of a row on a wall.
struct RowHeightRule {
    model::FieldId box;
    double minimum;
    std::string_view minimumMessage;
    // A height below the minimum is stored before it is refused.
    bool storesBelowMinimum = false;
    // The message that asks for the space height first; none where the rule
    // works without it.
    std::string_view missingSpaceHeightMessage = {};
};

// What a row on a wall must leave below the ceiling above the half height
// of what hangs there.
struct CeilingClearance {
    double halfHeight;
    double least;
    std::string_view message;
};

// Leaving the height box: stores it and checks the room left below the
// ceiling, where the row has a clearance.
bool leaveRowHeight(PageContext& context, const RowHeightRule& rule, double& height,
                    std::optional<CeilingClearance> clearance);

// "Show placement": true when the placement view may open; otherwise the
// user is told that the placement is inconsistent.
bool mayShowPlacement(PageContext& context, bool placementFits);
// The same for a family whose placement fits where fits says so; a family's
// "Show placement" rule is one of these.
template <bool (*fits)(const model::DesignState&)> bool mayShowPlacementWhen(PageContext& context) {
    return mayShowPlacement(context, fits(context.state));
}

// Filling the placement boxes from the design state: the distances that are
// given, and a row's count and spacing once its count is given.
void showGivenDistances(PageContext& context,
                        std::initializer_list<std::pair<model::FieldId, double>> distances);
void showGivenRow(PageContext& context, model::FieldId countBox, model::FieldId spacingBox,
                  int count, double spacing);
// The flow of one terminal once it is worked out, with one decimal.
void showGivenFlow(PageContext& context, model::FieldId box, double flow);

// The air flow of one terminal of a row on a wall, qSpace / nb, halved where
// two opposite rows share the flow; nothing changes while nb is not
// positive. True when it was worked out.
bool updateRowFlow(double qSpace, int nb, bool sharedByTwoRows, double& flow);
// The air flow of one terminal of a ceiling grid, qSpace / nl / nb; nothing
// changes while a count is not positive. True when it was worked out.
bool updateGridFlow(double qSpace, int nl, int nb, double& flow);
// After either: the flow shown in its box with one decimal, when it was
// worked out.
void showUpdatedFlow(PageContext& context, bool updated, model::FieldId box, double flow);
// The flow rule of a family whose update works out the flow of one terminal
// of its block: the flow, shown in volBox once it is worked out.
template <bool (*update)(model::DesignState&), auto block, const model::FieldId& volBox>
void updateAndShowFlow(PageContext& context) {
    const bool updated = update(context.state);
    showUpdatedFlow(context, updated, volBox, (context.state.*block).Vol);
}
// Both for the grid of a family's block (its nl, nb and Vol), shown in
// volBox; the flow rule of a ceiling grid family is one of these.
template <auto block, const model::FieldId& volBox>
void updateAndShowGridFlow(PageContext& context) {
    auto& grid = context.state.*block;
    const bool updated = updateGridFlow(context.state.qSpace, grid.nl, grid.nb, grid.Vol);
    showUpdatedFlow(context, updated, volBox, grid.Vol);
}

} // namespace orx::forms
