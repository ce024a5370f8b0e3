#pragma once

#include "forms/TerminalFamily.h"
#include "model/DesignState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
void chooseDiffuserSize(forms::PageContext& context, int size);
void chooseRegister(forms::PageContext& context, int registerType);
void choosePlenumEntry(forms::PageContext& context, int entry);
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
inline constexpr std::string_view kDetermineNlMessage =
    "Determine number of diffusers on long side of the space !";
inline constexpr std::string_view kDetermineNbMessage =
    "Determine number of diffusers on broad side of the space !";
inline constexpr std::string_view kDetermineDlMessage =
    "Determine distance along long side of the space !";
inline constexpr std::string_view kDetermineDbMessage =
    "Determine distance along broad side of the space !";

// The centre distances along the long side that the regression models
// (RX-20 CC, RX-30 CC, RX-70) are made for, m.
inline constexpr double kLeastRegressionSpacing = 1.2;
inline constexpr double kMostRegressionSpacing = 6.0;

// "Out of range !" and the flow range of the model, when the air flow of one
// diffuser lies outside it (the CC sizes and the RX-70 at its regulation).
std::optional<std::string> flowRangeFailure(const model::DesignState& state);

// The stored values of the page against the limits of their boxes.
std::optional<std::string> diffuserStoredValueChecks(const model::DesignState& state);

// The Calculate checks of the Diffusers page in their order: the operative
// temperature, the supply temperature for cooling, the permissible velocity
// and sound level, the flow range of the model, the placement and its
// boxes, the centre distance of the regression models, and the supply
// temperature. The message of the first that fails.
std::optional<std::string> diffuserCalculateChecks(const model::DesignState& state);

// The boxes of the page's Calculate messages, for the focus after one.
std::vector<forms::NamedBox> diffuserNamedBoxes(const model::DesignState& state);

// The diffuser family's part of the page rules.
class DiffuserPageRules final : public forms::TerminalFamily {
public:
    forms::TerminalPageKind page() const override { return forms::TerminalPageKind::diffusers; }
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

} // namespace orx::diffusers
