#include "variable/VariableDiffuserPlacementRules.h"

#include "forms/BoxInput.h"
#include "forms/CommonChecks.h"
#include "forms/PlacementRules.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserControls.h"
#include "variable/VariableDiffuserSound.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orx::variable {

namespace {

using forms::PageContext;
using forms::showDistance;

constexpr double kPlacementTolerance = 0.001;
// A difference typed as 0.001 m comes out a hair below it in binary; it
// still counts as 0.001 m and is refused.
constexpr double kRoundingAllowance = 1e-9;

// A count box holds a whole number from 0 to the most a side holds.
bool storeCount(PageContext& context, model::FieldId box, std::string_view emptyMessage,
                int& target) {
    const std::optional<int> value = forms::readRequiredWholeNumber(context, box, emptyMessage);
    if (!value) {
        return false;
    }
    if (*value < 0 || *value > kMostDiffusersAlongSide) {
        forms::refuseBox(context, box, kCountRangeMessage);
        return false;
    }
    target = *value;
    updateAndShowDiffuserFlow(context);
    return true;
}

// A spacing box holds any spacing that is not negative; the flow follows.
bool storeSpacing(PageContext& context, model::FieldId box, std::string_view emptyMessage,
                  double& target) {
    const bool stored =
        forms::storeRequired(context, {{box, emptyMessage, target, 0.0, kSpacingMinimumMessage}});
    if (stored) {
        updateAndShowDiffuserFlow(context);
    }
    return stored;
}

} // namespace

bool VariableDiffuser_PlacementCheck(const model::DesignState& state) {
    const model::VariableDiffuserBlock& v = state.variable;
    const double row = forms::rowSpan(v.nl, v.dl, v.X1, v.X2, 0.0);
    return std::fabs(row - state.spaceLength) < kPlacementTolerance - kRoundingAllowance;
}

bool nothingPlaced(const model::DesignState& state) {
    const model::VariableDiffuserBlock& v = state.variable;
    return v.X1 == 0 && v.X2 == 0 && v.X3 == 0 && v.X4 == 0 && v.nl == 0 && v.nb == 0;
}

std::optional<std::string> placementValueChecks(const model::DesignState& state) {
    using forms::kUnlimited;
    using model::DesignState;
    static constexpr std::array<forms::BoxLimit, 8> kLimits{{
        {[](const DesignState& s) { return s.variable.X1; }, 0.0, kUnlimited,
         kDistanceMinimumMessage},
        {[](const DesignState& s) { return s.variable.X2; }, 0.0, kUnlimited,
         kDistanceMinimumMessage},
        {[](const DesignState& s) { return s.variable.X3; }, 0.0, kUnlimited,
         kDistanceMinimumMessage},
        {[](const DesignState& s) { return s.variable.X4; }, 0.0, kUnlimited,
         kDistanceMinimumMessage},
        {[](const DesignState& s) { return s.variable.dl; }, 0.0, kUnlimited,
         kSpacingMinimumMessage},
        {[](const DesignState& s) { return s.variable.db; }, 0.0, kUnlimited,
         kSpacingMinimumMessage},
        {[](const DesignState& s) { return static_cast<double>(s.variable.nl); }, 0.0,
         kMostDiffusersAlongSide, kCountRangeMessage},
        {[](const DesignState& s) { return static_cast<double>(s.variable.nb); }, 0.0,
         kMostDiffusersAlongSide, kCountRangeMessage},
    }};
    return forms::firstExceededLimit(state, kLimits);
}

const forms::WallDistanceBoxes<model::VariableDiffuserBlock> kWallBoxes{
    &model::DesignState::variable,
    {&model::VariableDiffuserBlock::X1, &model::VariableDiffuserBlock::X2,
     &model::VariableDiffuserBlock::X3, &model::VariableDiffuserBlock::X4},
    {kX1Box, kX2Box, kX3Box, kX4Box},
    0.0,
    {kDistanceMinimumMessage, kDistanceMinimumMessage, kDistanceMinimumMessage,
     kDistanceMinimumMessage}};

bool leaveNl(PageContext& context) {
    return storeCount(context, kNlBox,
                      "Determine number of diffusers along long side of the space !",
                      context.state.variable.nl);
}

bool leaveNb(PageContext& context) {
    return storeCount(context, kNbBox,
                      "Determine number of diffusers along broad side of the space !",
                      context.state.variable.nb);
}

bool leaveDl(PageContext& context) {
    return storeSpacing(context, kDlBox, forms::kDetermineLongSideSpacingMessage,
                        context.state.variable.dl);
}

bool leaveDb(PageContext& context) {
    return storeSpacing(context, kDbBox, forms::kDetermineBroadSideSpacingMessage,
                        context.state.variable.db);
}

std::optional<AutomaticPlacement> findPlacement(const engine::ProductData& data,
                                                const model::DesignState& state) {
    const model::VariableDiffuserBlock& v = state.variable;
    const FlowRange range = kFlowRanges[sizeIndex(v.size)];
    const double Vtot = state.qSpace;
    const double L = state.spaceLength;
    const double B = state.spaceWidth;
    // Each count is bounded, and so is every jump ahead: the search ends
    // when no flow per diffuser can pass any more, whatever the flow is.
    for (int nb = 1; nb <= kMostDiffusersAlongSide; ++nb) {
        int nl = nb;
        while (nl <= kMostDiffusersAlongSide) {
            const double Vol = Vtot / nb / nl;
            if (!(Vol >= range.lowest)) {
                if (nl == nb) {
                    // More diffusers only share less air.
                    return std::nullopt;
                }
                break;
            }
            if (Vol > range.highest) {
                const double needed = std::ceil(Vtot / nb / range.highest);
                nl = needed > kMostDiffusersAlongSide ? kMostDiffusersAlongSide + 1
                                                      : std::max(nl + 1, static_cast<int>(needed));
                continue;
            }
            const double sL = L / nl;
            const double sB = B / nb;
            const double dmin =
                Diffuser_MinimumDistance(data, v.size, effectiveVelocity(Vol, v.size));
            if (sB < dmin) {
                return std::nullopt;
            }
            if (sL < dmin) {
                break;
            }
            return AutomaticPlacement{nl, nb, Vol};
        }
    }
    return std::nullopt;
}

bool tooManyDiffusers(double length, double width, int nl, int nb) {
    const double A = length * width;
    const double D = static_cast<double>(nl) * nb / length / width;
    if (A < 100.0) {
        return D > 0.1;
    }
    if (A < 500.0) {
        return D > 0.05;
    }
    return D > 0.02;
}

void placeDiffusersAutomatically(PageContext& context, const engine::ProductData& data) {
    model::DesignState& state = context.state;
    if (!(state.spaceLength > 0.0 && state.spaceWidth > 0.0)) {
        context.prompter.warning(kNoPlacementMessage);
        return;
    }
    const std::optional<AutomaticPlacement> found = findPlacement(data, state);
    if (!found) {
        context.prompter.warning(kNoPlacementMessage);
        return;
    }
    model::VariableDiffuserBlock& v = state.variable;
    const double sL = state.spaceLength / found->nl;
    const double sB = state.spaceWidth / found->nb;
    v.nl = found->nl;
    v.nb = found->nb;
    v.dl = found->nl == 1 ? 0.0 : sL;
    v.db = found->nb == 1 ? 0.0 : sB;
    v.X1 = v.X2 = 0.5 * sL;
    v.X3 = v.X4 = 0.5 * sB;
    v.Vol = found->Vol;
    for (const auto& [box, value] :
         {std::pair{kX1Box, v.X1}, std::pair{kX2Box, v.X2}, std::pair{kX3Box, v.X3},
          std::pair{kX4Box, v.X4}, std::pair{kDlBox, v.dl}, std::pair{kDbBox, v.db},
          std::pair{kVolBox, v.Vol}}) {
        showDistance(context, box, value);
    }
    context.view.setText(kNlBox, std::to_string(v.nl));
    context.view.setText(kNbBox, std::to_string(v.nb));
    if (tooManyDiffusers(state.spaceLength, state.spaceWidth, v.nl, v.nb)) {
        context.prompter.warning(kTooManyDiffusersMessage);
    }
}

void showPlacement(PageContext& context) {
    if (nothingPlaced(context.state)) {
        return;
    }
    const model::VariableDiffuserBlock& v = context.state.variable;
    for (const auto& [box, value] :
         {std::pair{kX1Box, v.X1}, std::pair{kX2Box, v.X2}, std::pair{kX3Box, v.X3},
          std::pair{kX4Box, v.X4}, std::pair{kDlBox, v.dl}, std::pair{kDbBox, v.db}}) {
        showDistance(context, box, value);
    }
    context.view.setText(kNlBox, std::to_string(v.nl));
    context.view.setText(kNbBox, std::to_string(v.nb));
    forms::showGivenFlow(context, kVolBox, v.Vol);
}

} // namespace orx::variable
