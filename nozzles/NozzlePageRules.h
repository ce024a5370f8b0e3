#pragma once

#include "forms/FamilyPageRules.h"
#include "model/DesignState.h"

#include <optional>
#include <string>
#include <string_view>

namespace orx::nozzles {

// A new model: its first size.
void chooseNozzleType(forms::PageContext& context, int type);
inline constexpr auto chooseNozzleSize =
    forms::storeChoice<&model::DesignState::nozzle, &model::NozzleBlock::size>;
// One of the five supply arrangements: the air flow per nozzle, the controls
// that apply and, for the ducts, the duct velocity follow.
void chooseSupply(forms::PageContext& context, int supply);
// Axial (0) or branch (1) installation of a nozzle on a wall or the ceiling.
void chooseInstallation(forms::PageContext& context, int installation);
// The duct velocity at a branch nozzle on a wall or the ceiling.
inline constexpr auto chooseDuctVelocity =
    forms::storeChoice<&model::DesignState::nozzle, &model::NozzleBlock::ductVelocityChoice>;
// A duct of the "Duct dimensions ( ISO 7807 )" list: its velocity and the
// duct velocity choice follow; false with the message when the duct is
// smaller than the nozzle needs.
bool chooseDuctDiameter(forms::PageContext& context, int index);

// Leaving the angle boxes.
bool leaveJetAngle(forms::PageContext& context);
bool leaveInstallationAngle(forms::PageContext& context);

// Fills the family's controls (apart from the lists' items) from the design
// state when the page is shown, and enables those of the arrangement.
void showNozzlePage(forms::PageContext& context);

// The messages of the page.
inline constexpr std::string_view kWallCoolingAngleMessage =
    "Angle of the jet for cooling should be within range [ from -10° to 30° ] !";
inline constexpr std::string_view kWallHeatingAngleMessage =
    "Angle of the jet for heating should be within range [ from 10° to -30° ] !";
inline constexpr std::string_view kCoolingAngleMessage =
    "Angle of the jet for cooling should be within range [ from -30° to 30° ] !";
inline constexpr std::string_view kHeatingAngleMessage =
    "Angle of the jet for heating should be within range [ from -30° to 30° ] !";
inline constexpr std::string_view kCeilingDistanceMessage =
    "Minimum distance from the nozzle to the ceiling is 0.1m !";
// Followed by the smallest duct of the size and "m !".
inline constexpr std::string_view kDuctDiameterMinimumPrefix = "Minimum diameter of the duct is ";
inline constexpr std::string_view kParallelJetsMessage =
    "Due to interaction between parallel jets the throw of the jet might be higher than "
    "calculated !";
inline constexpr std::string_view kDetermineInstallationAngleMessage =
    "Determine installation angle !";
inline constexpr std::string_view kInstallationAngleMinimumMessage =
    "Minimum value for installation angle is -30° !";
inline constexpr std::string_view kInstallationAngleMaximumMessage =
    "Maximum value for installation angle is 30° !";
inline constexpr std::string_view kNozzleFlowMessage =
    "Air flow rate of one nozzle must be above 0 and not above the required supply air flow "
    "rate in space !";

// What Calculate tells before the window of a wall arrangement opens: rows of
// nozzles closer than 1/13.2 of their throw (the space length, half of it
// with opposite walls) blow jets that merge and carry further.
std::optional<std::string> parallelJetsNotice(const model::DesignState& state);

// The nozzle family's part of the page rules. Calculate checks the stored
// placement, the installation angle of a duct and the air flow of one nozzle,
// then the shared rows, the jet angle, the placement, the distance to the
// ceiling of a wall nozzle and the duct diameter.
class NozzlePageRules final : public forms::FamilyPageRules {
public:
    NozzlePageRules();
};

} // namespace orx::nozzles
