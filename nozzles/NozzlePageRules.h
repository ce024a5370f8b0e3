#pragma once

#include "forms/TerminalFamily.h"
#include "model/DesignState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orx::nozzles {

// A new model: its first size.
void chooseNozzleType(forms::PageContext& context, int type);
void chooseNozzleSize(forms::PageContext& context, int size);
// One of the five supply arrangements: the air flow per nozzle, the controls
// that apply and, for the ducts, the duct velocity follow.
void chooseSupply(forms::PageContext& context, int supply);
// Axial (0) or branch (1) installation of a nozzle on a wall or the ceiling.
void chooseInstallation(forms::PageContext& context, int installation);
// The duct velocity at a branch nozzle on a wall or the ceiling.
void chooseDuctVelocity(forms::PageContext& context, int choice);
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

// The mean velocity in the duct of a duct arrangement, shown with one decimal,
// and the duct velocity choice it falls in.
void updateDuctVelocity(forms::PageContext& context);

// The messages of the page.
inline constexpr std::string_view kWallCoolingAngleMessage =
    "Angle of the jet for cooling should be within range [ from -10° to 30° ] !";
inline constexpr std::string_view kWallHeatingAngleMessage =
    "Angle of the jet for heating should be within range [ from 10° to -30° ] !";
inline constexpr std::string_view kCoolingAngleMessage =
    "Angle of the jet for cooling should be within range [ from -30° to 30° ] !";
inline constexpr std::string_view kHeatingAngleMessage =
    "Angle of the jet for heating should be within range [ from -30° to 30° ] !";
inline constexpr std::string_view kDeterminePlacementMessage = "Determine placement !";
inline constexpr std::string_view kInconsistentPlacementMessage = "Inconsistency in placement !";
inline constexpr std::string_view kCeilingDistanceMessage =
    "Minimum distance from the nozzle to the ceiling is 0.1m !";
// Followed by the smallest duct of the size and "m !".
inline constexpr std::string_view kDuctDiameterMinimumPrefix = "Minimum diameter of the duct is ";
inline constexpr std::string_view kParallelJetsMessage =
    "Due to interaction between parallel jets the throw of the jet might be higher than "
    "calculated !";
inline constexpr std::string_view kDetermineJetAngleMessage = "Determine angle of the jet !";
inline constexpr std::string_view kDetermineInstallationAngleMessage =
    "Determine installation angle !";
inline constexpr std::string_view kInstallationAngleMinimumMessage =
    "Minimum value for installation angle is -30° !";
inline constexpr std::string_view kInstallationAngleMaximumMessage =
    "Maximum value for installation angle is 30° !";
inline constexpr std::string_view kNozzleFlowMessage =
    "Air flow rate of one nozzle must be above 0 and not above the required supply air flow "
    "rate in space !";

// "Minimum diameter of the duct is %1.3fm !" for the selected size.
std::string ductDiameterMinimumMessage(const model::DesignState& state);

// The stored values of the page against the limits of their boxes: the
// placement, the installation angle of a duct and the air flow of one nozzle.
std::optional<std::string> nozzleStoredValueChecks(const model::DesignState& state);

// The Calculate checks of the Nozzles page in their order: the shared rows,
// the jet angle, the placement, the distance to the ceiling of a wall nozzle
// and the duct diameter. The message of the first that fails.
std::optional<std::string> nozzleCalculateChecks(const model::DesignState& state);

// What Calculate tells before the window of a wall arrangement opens: rows of
// nozzles closer than 1/13.2 of their throw (the space length, half of it
// with opposite walls) blow jets that merge and carry further.
std::optional<std::string> parallelJetsNotice(const model::DesignState& state);

// The boxes of the page's Calculate messages, for the focus after one.
std::vector<forms::NamedBox> nozzleNamedBoxes(const model::DesignState& state);

// The nozzle family's part of the page rules.
class NozzlePageRules final : public forms::TerminalFamily {
public:
    forms::TerminalPageKind page() const override { return forms::TerminalPageKind::nozzles; }
    void flowChanged(forms::PageContext& context) const override;
    std::optional<std::string> storedValueChecks(const model::DesignState& state) const override;
    std::vector<forms::NamedBox> namedBoxes(const model::DesignState& state) const override;
    std::optional<std::string> calculateChecks(const model::DesignState& state) const override;
    std::vector<model::StoredIndex> storedIndices(const model::DesignState& state) const override;
    std::vector<forms::SizeChoice> sizeChoices(const model::DesignState& state,
                                               bool allModels) const override;
    void chooseSize(forms::PageContext& context, const forms::SizeChoice& choice) const override;
    forms::SizeLists sizeLists() const override;
};

} // namespace orx::nozzles
