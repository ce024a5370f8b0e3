#pragma once

#include "forms/FamilyPageRules.h"
#include "model/DesignState.h"

#include <string_view>

namespace orx::diffusers {

// Where the regulation track bar stands and how far it runs for the model
// of the design state (regulation = 100 - position).
struct RegulationSlider {
    int position = 0;
    int maximum = 0;
};
RegulationSlider regulationSliderOf(const model::DesignState& state);

// A new model: its first size, its plenum options (CQ-10 and RX-10 take the
// register they force), the regulation it works with and its slider. The
// caller fills the size list and puts the slider where the result says.
RegulationSlider chooseDiffuserType(forms::PageContext& context, int type);
inline constexpr auto chooseDiffuserSize =
    forms::storeChoice<&model::DesignState::diffuser, &model::DiffuserBlock::size>;
inline constexpr auto chooseRegister =
    forms::storeChoice<&model::DesignState::diffuser, &model::DiffuserBlock::registerType>;
inline constexpr auto choosePlenumEntry =
    forms::storeChoice<&model::DesignState::diffuser, &model::DiffuserBlock::plenumEntry>;
void choosePlenumInsulation(forms::PageContext& context, bool insulated);
// The slider moved: regulation = 100 - position.
void moveRegulationSlider(forms::PageContext& context, int position);

// Fills the family's controls (apart from the two lists' items, the slider
// and the picture) from the design state when the page is shown.
void showDiffuserPage(forms::PageContext& context);

// The messages of the page's Calculate list.
inline constexpr std::string_view kCoolingSupplyMessage =
    "Supply temperature for cooling should be lower than optimal operative temperature !";
inline constexpr std::string_view kOutOfRangeFlowPrefix = "Out of range !\nVol";
inline constexpr std::string_view kOutOfRangeSpacingMessage =
    "Out of range !\ndl = ( 1.2 ... 6.0 ) m";
inline constexpr std::string_view kDetermineX1Message = "Determine distance from wall X1 !";
inline constexpr std::string_view kDetermineX2Message = "Determine distance from wall X2 !";
inline constexpr std::string_view kDetermineX3Message = "Determine distance from wall X3 !";
inline constexpr std::string_view kDetermineX4Message = "Determine distance from wall X4 !";
// The centre distances along the long side that the regression models
// (RX-20 CC, RX-30 CC, RX-70) are made for, m.
inline constexpr double kLeastRegressionSpacing = 1.2;
inline constexpr double kMostRegressionSpacing = 6.0;

// The diffuser family's part of the page rules. Calculate checks the stored
// placement, then the operative temperature, the supply temperature for
// cooling, the permissible velocity and sound level, the flow range of the
// model (the CC sizes and the RX-70 at its regulation), the placement and its
// boxes, the centre distance of the regression models, and the supply
// temperature.
class DiffuserPageRules final : public forms::FamilyPageRules {
public:
    DiffuserPageRules();
};

} // namespace orx::diffusers
