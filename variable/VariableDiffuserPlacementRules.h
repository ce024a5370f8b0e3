#pragma once

#include "forms/PageContext.h"
#include "forms/PlacementRules.h"
#include "model/DesignState.h"
#include "variable/VariableDiffuserControls.h"

#include <optional>
#include <string>
#include <string_view>

namespace orx::engine {
class ProductData;
}

namespace orx::variable {

// True when the row along the long side fills the space length within
// 0.001 m: |(nl - 1) dl + X1 + X2 - L| < 0.001.
bool VariableDiffuser_PlacementCheck(const model::DesignState& state);

// No distance and no count given yet: Calculate asks for the placement, and
// the page leaves its boxes empty.
bool nothingPlaced(const model::DesignState& state);

// No side of a space holds more diffusers than this: a space is at most
// 1000 m long, and diffusers stand more than a metre apart.
inline constexpr int kMostDiffusersAlongSide = 1000;

inline constexpr std::string_view kDistanceMinimumMessage =
    "Minimum distance between the diffuser and the wall is 0.0m !";
inline constexpr std::string_view kSpacingMinimumMessage =
    "Minimum distance between the diffusers is 0.0m !";
inline constexpr std::string_view kCountRangeMessage =
    "Number of diffusers along a side of the space should be within range [ from 0 to 1000 ] !";

// The stored placement values against the limits of their boxes.
std::optional<std::string> placementValueChecks(const model::DesignState& state);

// Vol = qSpace / nl / nb when both counts are given; shown with one decimal.
inline constexpr auto updateAndShowDiffuserFlow =
    forms::updateAndShowGridFlow<&model::DesignState::variable, kVolBox>;

// The distances hold any length that is not negative.
extern const forms::WallDistanceBoxes<model::VariableDiffuserBlock> kWallBoxes;
inline constexpr auto leaveX1 = forms::leaveWallBox<kWallBoxes, forms::SpaceWall::left>;
inline constexpr auto leaveX2 = forms::leaveWallBox<kWallBoxes, forms::SpaceWall::right>;
inline constexpr auto leaveX3 = forms::leaveWallBox<kWallBoxes, forms::SpaceWall::lower>;
inline constexpr auto leaveX4 = forms::leaveWallBox<kWallBoxes, forms::SpaceWall::upper>;
bool leaveNl(forms::PageContext& context);
bool leaveNb(forms::PageContext& context);
bool leaveDl(forms::PageContext& context);
bool leaveDb(forms::PageContext& context);

// The automatic placement. Counts nl x nb from 1 x 1 upwards; a pair is a
// candidate when its flow per diffuser lies within the size's range, and is
// taken when the minimum distance at its velocity fits both spacings.
struct AutomaticPlacement {
    int nl = 0;
    int nb = 0;
    double Vol = 0.0;
};
std::optional<AutomaticPlacement> findPlacement(const engine::ProductData& data,
                                                const model::DesignState& state);
inline constexpr const char* kNoPlacementMessage =
    "No placement was found for specified conditions.";
inline constexpr const char* kTooManyDiffusersMessage =
    "Too many diffusers placed. Select larger dimension and repeat placement.";
// More diffusers per floor area than the size of the floor allows.
bool tooManyDiffusers(double length, double width, int nl, int nb);
void placeDiffusersAutomatically(forms::PageContext& context, const engine::ProductData& data);

inline constexpr auto mayShowPlacement =
    forms::mayShowPlacementWhen<VariableDiffuser_PlacementCheck>;

// Fills the placement boxes when the page is shown.
void showPlacement(forms::PageContext& context);

} // namespace orx::variable
