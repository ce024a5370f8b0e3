#pragma once

#include "forms/FamilyPageRules.h"
#include "model/DesignState.h"

#include <optional>
#include <string>
#include <string_view>

namespace orx::slots {

// A new model: its first slot count and its first supply mode.
void chooseSlotType(forms::PageContext& context, int type);
// A new slot count (list index), as the supply mode couples it.
void chooseSlotCount(forms::PageContext& context, int slotIndex);
// A new supply mode; the slot count follows the coupling and the jet-side
// list selects its first item.
void chooseSupplyMode(forms::PageContext& context, int supply);
inline constexpr auto chooseJetSide =
    forms::storeChoice<&model::DesignState::slot, &model::SlotDiffuserBlock::jetSide>;

// Leaving "Length": the model's length rule; a small model's length is cut
// to its series.
bool leaveLength(forms::PageContext& context);

// The regulation track bar runs from 0 to 100: reg = 100 - position.
inline constexpr int kRegulationSliderMaximum = 100;
void moveRegulationSlider(forms::PageContext& context, int position);
int regulationSliderPosition(const model::DesignState& state);

// Sets the four lists of the page to the selection the design state makes
// (the caller has filled them with the items of that selection).
void showSlotSelection(forms::PageContext& context);
// Fills the family's controls (apart from the lists' items and the slider)
// from the design state when the page is shown.
void showSlotPage(forms::PageContext& context);

// The message of the limit the stored air flow per metre breaks, for the
// selection the design state makes.
std::optional<std::string> flowLimitFailure(const model::DesignState& state);

inline constexpr std::string_view kDetermineLengthMessage = "Determine length of the diffuser !";
inline constexpr std::string_view kMaximumLengthPrefix = "Maximum length of the diffuser is ";
inline constexpr std::string_view kMinimumLengthPrefix = "Minimum length of the diffuser is ";
inline constexpr std::string_view kMinimumFlowPrefix = "Minimum value for diffuser air flow is ";
inline constexpr std::string_view kMaximumFlowPrefix = "Maximum value for diffuser air flow is ";
inline constexpr std::string_view kDetermineFloorFlowMessage =
    "Determine required supply air flow rate !";
inline constexpr std::string_view kLargeLeftWallMessage =
    "Minimum distance from the left wall is 0.5 m !";
inline constexpr std::string_view kLargeRightWallMessage =
    "Minimum distance from the right wall is 0.5 m !";
inline constexpr std::string_view kDetermineFlowPerMetreMessage =
    "Determine diffuser air flow per meter !";
inline constexpr std::string_view kCoolingTemperatureMessage =
    "Supply temperature for cooling should be equal or lower than optimal operative temperature !";
inline constexpr std::string_view kHeatingTemperatureMessage =
    "Supply temperature for heating should be higher than optimal operative temperature !";
inline constexpr std::string_view kOneOrTwoDiffusersMessage =
    "Calculation is valid for one or two diffusers only ( nl=1 / nl=2 ) !";
inline constexpr std::string_view kOneDiffuserMessage =
    "Calculation is valid for one diffuser only ( nl=1 ) !";
inline constexpr std::string_view kNotValidForTypeMessage =
    "Calculation is not valid for this type of diffuser !";
inline constexpr std::string_view kLeftWallPathMessage =
    "Distance by the wall exceeds 10 m ( X1 + H1 > 10.0 m ) !\nH1 [ m ] : Distance between the "
    "diffuser and the occupied zone level";
inline constexpr std::string_view kRightWallPathMessage =
    "Distance by the wall exceeds 10 m ( X2 + H1 > 10.0 m ) !\nH1 [ m ] : Distance between the "
    "diffuser and the occupied zone level";
inline constexpr std::string_view kRegulationRangeMessage =
    "Air flow regulation should be within range [ from 0 % to 100 % ] !";

// The slot family's part of the page rules. Calculate checks the stored
// length by the rule of the model (a length typed for another model is
// caught here), the placement of the present arrangement and the regulation,
// then the list of the model. The sizes of the size selection are the slot
// counts a model's supply mode works with.
class SlotPageRules final : public forms::FamilyPageRules {
public:
    SlotPageRules();
};

} // namespace orx::slots
