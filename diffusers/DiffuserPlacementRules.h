#pragma once

#include "diffusers/DiffuserControls.h"
#include "forms/PageContext.h"
#include "forms/PlacementRules.h"
#include "model/DesignState.h"

#include <optional>
#include <string>
#include <string_view>

namespace orx::diffusers {

// The diffusers stand in a grid: nl along the long side at centre distance
// dl, the outer ones X1 and X2 from the left and right walls, and nb along
// the broad side at db, X3 and X4 from the lower and upper walls.
enum class PlacementSide { longSide, broadSide };

// True when the grid fills the space on both sides within 0.001 m:
// (nl - 1) dl + X1 + X2 = L and (nb - 1) db + X3 + X4 = W.
bool Diffuser_PlacementCheck(const model::DesignState& state);
// The same for one side.
bool sideFitsSpace(const model::DesignState& state, PlacementSide side);

// A diffuser centre stands at least half the face and 0.1 m from a wall,
// to the 0.0001 m the catalogue gives the faces in.
double minimumWallDistance(int type, int size);

// The messages of the placement boxes.
inline constexpr std::string_view kMinimumSpacingPrefix =
    "Minimum distance between the diffusers is ";
inline constexpr std::string_view kDiffuserFlowMessage =
    "Air flow rate of one diffuser must be above 0 and not above the required supply air flow "
    "rate in space !";
// "Minimum distance between the diffusers is 1.0m !"
std::string minimumSpacingMessage();
// "Minimum distance from the left wall is 0.22m !" for wall 0..3 (left,
// right, lower, upper) and the diffuser of the design state.
std::string minimumWallDistanceMessage(const model::DesignState& state, int wall);
inline constexpr std::string_view kMinimumWallDistancePrefixes[] = {
    "Minimum distance from the left wall is ", "Minimum distance from the right wall is ",
    "Minimum distance from the lower wall is ", "Minimum distance from the upper wall is "};

inline constexpr double kPlacementTolerance = 0.001; // m
inline constexpr double kMinimumSpacing = 1.0;       // m
inline constexpr double kWallClearance = 0.1;        // m beyond half the face

// The stored placement against the limits of its boxes: the wall distances
// at least their minimum, the counts at least 1 (a 0 of either is left to
// the "Determine ..." checks), a centre distance of more than one diffuser
// at least 1.0 m, and the air flow of one diffuser above 0 and within the
// flow of the space.
std::optional<std::string> placementValueChecks(const model::DesignState& state);

// The air flow of one diffuser, qSpace / nl / nb; nothing changes while a
// count is 0; shown in the Vol box with one decimal. Every rule that changes
// nl or nb and every flow row runs it.
inline constexpr auto updateAndShowDiffuserFlow =
    forms::updateAndShowGridFlow<&model::DesignState::diffuser, kVolBox>;

// Leaving the boxes of the "Placement" sub-page. Each stores its value and
// applies the rule of its field; false when it stopped with a message (the
// focus is then back in a box).
bool leaveX1(forms::PageContext& context);
bool leaveX2(forms::PageContext& context);
bool leaveX3(forms::PageContext& context);
bool leaveX4(forms::PageContext& context);
bool leaveLongCount(forms::PageContext& context);
bool leaveBroadCount(forms::PageContext& context);
bool leaveLongSpacing(forms::PageContext& context);
bool leaveBroadSpacing(forms::PageContext& context);

inline constexpr auto mayShowPlacement = forms::mayShowPlacementWhen<Diffuser_PlacementCheck>;

// Fills the placement boxes from the design state when the page is shown.
void showPlacement(forms::PageContext& context);

} // namespace orx::diffusers
