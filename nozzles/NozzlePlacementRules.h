#pragma once

#include "forms/PageContext.h"
#include "forms/PlacementRules.h"
#include "model/DesignState.h"
#include "nozzles/NozzleControls.h"

#include <optional>
#include <string>
#include <string_view>

namespace orx::nozzles {

// True when the row of nozzles, measured between the nozzle centres, fills
// the space width within 0.001 m: W - 0.001 < (nb - 1) db + X3 + X4 < W + 0.001;
// with one duct also X1 + X2 and with opposite ducts X1 + (distance between
// the ducts) + X2 equal the space length within 0.001 m, and the two ducts
// lie in that order between the walls. The ceiling needs only the width.
bool Nozzle_PlacementCheck(const model::DesignState& state);
// The first of those tests alone: the row fills the space width.
bool rowFillsWidth(const model::DesignState& state);

inline constexpr double kPlacementTolerance = 0.001;
inline constexpr double kMinimumSideDistance = 0.5; // X1, X2
inline constexpr double kMinimumWallDistance = 0.1; // X3, X4
inline constexpr double kMinimumInstallationHeight = 2.0;
inline constexpr double kMinimumCeilingDistance = 0.1;
inline constexpr double kLeastSpacingPerOutlet = 2.5; // db at least 2.5 d0
inline constexpr double kLeastFittingGap = 0.1;       // counts a spacing may give
inline constexpr double kLargestInstallationAngle = 30.0;

// The messages of the placement boxes.
inline constexpr std::string_view kDetermineCountMessage =
    "Determine number of nozzles on broad side of the space !";
inline constexpr std::string_view kX1MinimumMessage =
    "Minimum distance from the left wall to the nozzle is 0.5m !";
inline constexpr std::string_view kX2MinimumMessage =
    "Minimum distance from the right wall to the nozzle is 0.5m !";
inline constexpr std::string_view kX3MinimumMessage =
    "Minimum distance from the lower wall to the nozzle is 0.1m !";
inline constexpr std::string_view kX4MinimumMessage =
    "Minimum distance from the upper wall to the nozzle is 0.1m !";
inline constexpr std::string_view kCountMinimumMessage =
    "Minimum number of nozzles on broad side of the space is 1 !";
// Followed by 2.5 d0 and "m !".
inline constexpr std::string_view kSpacingMinimumPrefix =
    "Minimum distance between the nozzles is ";
inline constexpr std::string_view kHeightMinimumMessage =
    "Minimum value for installation height is 2.0m !";
inline constexpr std::string_view kNozzleCeilingDistanceMessage =
    "Minimum distance from the ceiling to the nozzle is 0.1m !";
inline constexpr std::string_view kDuctCeilingDistanceMessage =
    "Minimum distance from the ceiling to the duct is 0.1m !";
inline constexpr std::string_view kSingleNozzleQuestion =
    "Tevaro Orx is placing one single nozzle. Click OK if you want to proceed.";

// "Minimum distance between the nozzles is %1.1fm !" for the selected size.
std::string spacingMinimumMessage(const model::DesignState& state);

// The distance between the nozzles a row of nb needs at least, 2.5 d0.
double leastSpacing(const model::DesignState& state);

// The distance between the two ducts the wall distances leave, L - X1 - X2.
double ductDistance(const model::DesignState& state);

// The air flow of one nozzle from the required flow of the space: Vtot / nb,
// and half of it where two opposite rows share the flow; nothing changes
// while nb is 0. True when it was worked out.
bool updateNozzleFlow(model::DesignState& state);
// The same, shown in the Vol box with one decimal.
inline constexpr auto updateAndShowNozzleFlow =
    forms::updateAndShowFlow<updateNozzleFlow, &model::DesignState::nozzle, kVolBox>;

// The stored placement values against the limits of their boxes (a 0 is left
// to "Determine placement !"): X1 and X2 of the ceiling and of one duct, X3,
// X4, nb, the spacing of a row, the installation height and, for the ducts,
// the room the duct leaves below the ceiling.
std::optional<std::string> placementValueChecks(const model::DesignState& state);

// Leaving the boxes of the "Placement" sub-page. Each stores its value and
// applies the rule of its field; false when it stopped with a message (the
// focus is then back in the box).
bool leaveX1(forms::PageContext& context);
bool leaveX2(forms::PageContext& context);
extern const forms::WallDistanceBoxes<model::NozzleBlock> kWallBoxes;
inline constexpr auto leaveX3 = forms::leaveWallBox<kWallBoxes, forms::SpaceWall::lower>;
inline constexpr auto leaveX4 = forms::leaveWallBox<kWallBoxes, forms::SpaceWall::upper>;
bool leaveNozzleCount(forms::PageContext& context);
bool leaveNozzleSpacing(forms::PageContext& context);
bool leaveInstallationHeight(forms::PageContext& context);

inline constexpr auto mayShowPlacement = forms::mayShowPlacementWhen<Nozzle_PlacementCheck>;

// Fills the placement boxes from the design state when the page is shown.
void showPlacement(forms::PageContext& context);

} // namespace orx::nozzles
