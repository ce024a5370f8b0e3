#pragma once

#include "forms/FamilyPageRules.h"
#include "model/DesignState.h"

#include <string>
#include <string_view>
#include <vector>

namespace orx::variable {

// The track bar of the vane angle, degrees.
inline constexpr int kAngleTrackBarMinimum = 30;
inline constexpr int kAngleTrackBarMaximum = 90;
inline constexpr int kMetalRingItems = 5; // 0 .. 4

std::vector<std::string> variableTypeItems();
std::vector<std::string> variableSizeItems(int type);

// The page's messages.
inline constexpr std::string_view kHeightAboveSpaceMessage =
    "Installation height of the diffuser exceeds space height !";
inline constexpr std::string_view kDetermineStartingAngleMessage =
    "Determine starting angle of the blades !";
inline constexpr std::string_view kStartingAngleMinimumMessage =
    "Minimum value for starting angle is 30";
inline constexpr std::string_view kStartingAngleMaximumMessage =
    "Maximum value for starting angle is 50";
inline constexpr std::string_view kCoolingAngleLimitMessage =
    "Angle of the vanes database limitation. Maximum angle for cooling is 50";
inline constexpr std::string_view kHeatingAngleLimitMessage =
    "Angle of the vanes database limitation. Minimum angle for heating is 45";
inline constexpr std::string_view kAngleRangeMessage =
    "Angle of the vanes should be within range [ from 30° to 90° ] !";

// Choosing a model or a size. The TR version sets its vanes itself, so the
// fixed angle belongs to the RX-80 and the starting angle and metal rings to
// the RX-80TR; the page enables what the model has.
void chooseVariableType(forms::PageContext& context, int type);
inline constexpr auto chooseVariableSize =
    forms::storeChoice<&model::DesignState::variable, &model::VariableDiffuserBlock::size>;

// Leaving the installation height and the starting angle boxes.
bool leaveInstallationHeight(forms::PageContext& context);
bool leaveStartingAngle(forms::PageContext& context);

// The check boxes and the angle controls, with their couplings: the ceiling
// effect sets the angle to 30 degrees, "Angle=f(dtz)" the permissible
// velocity to 0.2 m/s.
void setFixedAngle(forms::PageContext& context, bool checked);
void moveAngleTrackBar(forms::PageContext& context, int position);
void setStartingAngleGiven(forms::PageContext& context, bool checked);
void setMetalRingsGiven(forms::PageContext& context, bool checked);
inline constexpr auto chooseMetalRings =
    forms::storeChoice<&model::DesignState::variable, &model::VariableDiffuserBlock::metalRings>;
void setCeilingEffect(forms::PageContext& context, bool checked);
void setAngleFromDtz(forms::PageContext& context, bool checked);

// Fills the family's controls from the design state when the page is shown.
void showVariablePage(forms::PageContext& context);

// The variable diffuser family's part of the page rules. Calculate checks
// the stored placement, installation height and angles, then the shared rows,
// the installation height, the vane angle against the tables' limit (a failed
// one is set to the limit) and the placement.
class VariableDiffuserPageRules final : public forms::FamilyPageRules {
public:
    VariableDiffuserPageRules();
};

} // namespace orx::variable
