#pragma once

#include "forms/FamilyPageRules.h"
#include "forms/PageContext.h"
#include "forms/PlacementRules.h"
#include "model/DesignState.h"

#include <optional>
#include <string>
#include <string_view>

namespace orx::slots {

// The diffusers of a ceiling mode fill the long side within 1 mm:
// L - 0.001 < (nl - 1) dl + X1 + X2 < L + 0.001.
bool ceilingPlacementFits(const model::DesignState& state);
// The row of a wall mode fills the wall (the space width) within 1 cm:
// B - 0.01 < nb Ls + X3 + (nb - 1) db + X4 < B + 0.01.
bool wallPlacementFits(const model::DesignState& state);
// The check of the present supply mode: the wall test in a wall mode, the
// ceiling test in every other.
bool SlotDiffuser_PlacementCheck(const model::DesignState& state);

// Air flow per metre of diffuser from the required flow of the space: q / nl
// / nb / Ls in a ceiling mode, q / nb / Ls in a wall mode; nothing changes
// while one of them is not positive.
void updateSlotFlow(model::DesignState& state);
// The same, shown in the Vol boxes of both sub-pages.
void updateAndShowSlotFlow(forms::PageContext& context);

// Leaving the boxes of the "Ceiling" and "Wall" sub-pages. Each stores its
// value and applies the rule of its field; false when it stopped with a
// message (the focus is then back in the box). The boxes that both sub-pages
// show (X3, X4, nb, db) follow each other.
bool leaveX1(forms::PageContext& context);
bool leaveX2(forms::PageContext& context);
bool leaveCeilingX3(forms::PageContext& context);
bool leaveCeilingX4(forms::PageContext& context);
bool leaveWallX3(forms::PageContext& context);
bool leaveWallX4(forms::PageContext& context);
bool leaveLongSideCount(forms::PageContext& context);
bool leaveCeilingBroadSideCount(forms::PageContext& context);
bool leaveWallBroadSideCount(forms::PageContext& context);
bool leaveWallSpacing(forms::PageContext& context);
bool leaveWallHeight(forms::PageContext& context);
// "Left" (0) or "Right" (1) of the Wall sub-page's placement group.
inline constexpr auto chooseWallSide =
    forms::storeChoice<&model::DesignState::slot, &model::SlotDiffuserBlock::wallSide>;

// "Show placement" of the Ceiling sub-page.
inline constexpr auto mayShowCeilingPlacement = forms::mayShowPlacementWhen<ceilingPlacementFits>;

// Fills the placement boxes of both sub-pages from the design state.
void showPlacement(forms::PageContext& context);

// The stored placement values against the limits of their boxes, for the
// arrangement of the present supply mode; a 0 is left to the "Determine ..."
// checks.
std::optional<std::string> placementValueChecks(const model::DesignState& state);

inline constexpr double kMinimumWallDistance = 0.1;
inline constexpr double kMinimumCeilingDistance = 0.1;
// Centre lines of neighbouring diffusers along the long side, and the ends
// of neighbouring diffusers along the broad side, lie at least this far
// apart.
inline constexpr double kMinimumLongSideSpacing = 1.0;
inline constexpr double kMinimumBroadSideGap = 0.1;

inline constexpr std::string_view kLeftWallMinimumMessage =
    "Minimum distance from the left wall is 0.1m !";
inline constexpr std::string_view kRightWallMinimumMessage =
    "Minimum distance from the right wall is 0.1m !";
inline constexpr std::string_view kLowerWallMinimumMessage =
    "Minimum distance from the lower wall is 0.1m !";
inline constexpr std::string_view kUpperWallMinimumMessage =
    "Minimum distance from the upper wall is 0.1m !";
inline constexpr std::string_view kCeilingDistanceMessage =
    "Minimum distance from the ceiling is 0.1m !";
inline constexpr std::string_view kLongSideSpacingMessage =
    "Minimum distance between the diffusers is 1.0m !";
inline constexpr std::string_view kBroadSideGapMessage =
    "Minimum distance between the diffusers is 0.1m !";

} // namespace orx::slots
