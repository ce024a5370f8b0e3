#pragma once

#include "forms/PageContext.h"
#include "model/DesignState.h"

#include <optional>
#include <string>
#include <string_view>

namespace orx::grilles {

// True when the row of grilles fills the wall (the space width) within
// 0.1 m: W - 0.1 < X3 + nb B + (nb - 1) db + X4 < W + 0.1.
bool Grille_PlacementCheck(const model::DesignState& state);

// The messages of the placement boxes' limits.
inline constexpr std::string_view kX3MinimumMessage =
    "Minimum distance from the lower wall to the grille is 0.1m !";
inline constexpr std::string_view kX4MinimumMessage =
    "Minimum distance from the upper wall to the grille is 0.1m !";
inline constexpr std::string_view kHeightMinimumMessage =
    "Minimum value for installation height is 0.0m !";
inline constexpr std::string_view kCountMinimumMessage =
    "Minimum number of grilles on broad side of the space is 1 !";
inline constexpr std::string_view kGapMinimumMessage =
    "Minimum distance between the grilles is 0.0m !";

// The stored placement values against the limits of their boxes: X3 and X4
// at least 0.1 m, nb at least 1, H and db not negative; a 0 of X3, X4 or nb
// is left to "Determine placement !".
std::optional<std::string> placementValueChecks(const model::DesignState& state);

// The air flow of one grille from the required flow of the space, nb
// counting the grilles on one wall; nothing changes while nb is 0.
void updateGrilleFlow(model::DesignState& state);
// The same, shown in the Vol box with one decimal.
void updateAndShowGrilleFlow(forms::PageContext& context);

// Leaving the boxes of the "Placement" sub-page. Each stores its value and
// applies the rule of its field; false when it stopped with a message (the
// focus is then back in the box).
bool leaveX3(forms::PageContext& context);
bool leaveX4(forms::PageContext& context);
bool leaveInstallationHeight(forms::PageContext& context);
bool leaveGrilleCount(forms::PageContext& context);
bool leaveGrilleGap(forms::PageContext& context);

// The "Placement" button: the fewest grilles that blow at most 2.5 m/s,
// spread evenly over the wall, mounted just below the ceiling.
void placeGrillesAutomatically(forms::PageContext& context);

// "Show placement": true when the placement view may open; otherwise the
// user is told that the placement is inconsistent.
bool mayShowPlacement(forms::PageContext& context);

// Fills the placement boxes from the design state when the page is shown.
void showPlacement(forms::PageContext& context);

inline constexpr double kMinimumWallDistance = 0.1;
inline constexpr double kMinimumCeilingDistance = 0.1;
inline constexpr double kMinimumGap = 0.1;
inline constexpr double kPlacementTolerance = 0.1;
inline constexpr double kAutomaticPlacementVelocity = 2.5; // m/s
inline constexpr double kAutomaticPlacementMinimumGap = 0.5;
inline constexpr double kAutomaticPlacementCeilingClearance = 0.11;

} // namespace orx::grilles
