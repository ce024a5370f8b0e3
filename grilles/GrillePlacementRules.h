#pragma once

#include "forms/PageContext.h"
#include "forms/PlacementRules.h"
#include "grilles/GrilleControls.h"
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
inline constexpr std::string_view kCountMinimumMessage =
    "Minimum number of grilles on broad side of the space is 1 !";
inline constexpr std::string_view kGapMinimumMessage =
    "Minimum distance between the grilles is 0.0m !";

// The stored placement values against the limits of their boxes: X3 and X4
// at least 0.1 m, nb at least 1, H and db not negative; a 0 of X3, X4 or nb
// is left to "Determine placement !".
std::optional<std::string> placementValueChecks(const model::DesignState& state);

// The air flow of one grille from the required flow of the space, nb
// counting the grilles on one wall; nothing changes while nb is 0. True when
// it was worked out.
bool updateGrilleFlow(model::DesignState& state);
// The same, shown in the Vol box with one decimal.
inline constexpr auto updateAndShowGrilleFlow =
    forms::updateAndShowFlow<updateGrilleFlow, &model::DesignState::grille, kVolBox>;

// Leaving the boxes of the "Placement" sub-page. Each stores its value and
// applies the rule of its field; false when it stopped with a message (the
// focus is then back in the box).
extern const forms::WallDistanceBoxes<model::GrilleBlock> kWallBoxes;
inline constexpr auto leaveX3 = forms::leaveWallBox<kWallBoxes, forms::SpaceWall::lower>;
inline constexpr auto leaveX4 = forms::leaveWallBox<kWallBoxes, forms::SpaceWall::upper>;
bool leaveInstallationHeight(forms::PageContext& context);
bool leaveGrilleCount(forms::PageContext& context);
bool leaveGrilleGap(forms::PageContext& context);

// The "Placement" button: the fewest grilles that blow at most 2.5 m/s,
// spread evenly over the wall, mounted just below the ceiling.
void placeGrillesAutomatically(forms::PageContext& context);

inline constexpr auto mayShowPlacement = forms::mayShowPlacementWhen<Grille_PlacementCheck>;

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
