#pragma once

#include "forms/FamilyPageRules.h"
#include "model/DesignState.h"
#include "results/Drawing.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orx::grilles {

// Blade angle of the TR models, degrees, from the supply air temperature in
// degrees Celsius: the characteristic of the turning blades, held at -10
// below 19.74 degC and at -53 from 26.23 degC on.
double trBladeAngle(double supplyTemperatureCelsius);

// The characteristic drawn in the page's picture when the angle box is
// entered with a TR model: angle against supply air temperature.
results::Drawing bladeAngleCharacteristic(double supplyTemperatureCelsius,
                                          const model::NumberFormat& format);

// The items of the two lists of the page.
std::vector<std::string> grilleTypeItems();
std::vector<std::string> grilleSizeItems(int type);
inline constexpr const char* kSupplyItems[] = {"One wall", "Opposite walls"};

// A new model: its first size, and for a TR model the computed angle.
void chooseGrilleType(forms::PageContext& context, int type);
inline constexpr auto chooseGrilleSize =
    forms::storeChoice<&model::DesignState::grille, &model::GrilleBlock::size>;
// One wall (0) or opposite walls (1): the air flow per grille follows.
void chooseSupply(forms::PageContext& context, int supply);
// Leaving the angle box.
bool leaveJetAngle(forms::PageContext& context);
// The supply air temperature was stored: a TR model shows its new angle.
void refreshTrAngle(forms::PageContext& context);

// What the regulation slider shows for a damper (range 0..75).
struct RegulationSlider {
    int position = 0;
    bool enabled = true;
};
inline constexpr int kRegulationSliderMaximum = 75;

// Damper T (0), F (1) or E (2): the regulation and the controls that go with
// it. The caller puts the slider where the result says.
RegulationSlider chooseDamper(forms::PageContext& context, int damper);
inline constexpr auto chooseDuctVelocity =
    forms::storeChoice<&model::DesignState::grille, &model::GrilleBlock::ductVelocityChoice>;
// The slider moved: reg = 100 - position.
void moveRegulationSlider(forms::PageContext& context, int position);
// Where the slider stands for the regulation of the design state.
RegulationSlider regulationSliderOf(const model::DesignState& state);

// Fills the family's controls (apart from the two lists' items and the
// slider) from the design state when the page is shown.
void showGrillePage(forms::PageContext& context);

// The jet-angle rule of the model: GA-30 blows at 0° only, GA-40 at +15° or
// -15°; the message when the angle breaks it.
std::optional<std::string> modelAngleFailure(int type, double jetAngle);

// The messages of the page's Calculate list.
inline constexpr std::string_view kGa30AngleMessage = "Allowed angle of the jet is 0° !";
inline constexpr std::string_view kGa40AngleMessage = "Allowed angle of the jet is +15° or -15° !";
inline constexpr std::string_view kCoolingAngleMessage =
    "Angle of the jet for cooling should be within range [ from 0° to 30° ] !";
inline constexpr std::string_view kHeatingAngleMessage =
    "Angle of the jet for heating should be within range [ from 0° to -30° ] !";
inline constexpr std::string_view kCeilingDistanceMessage =
    "Minimum distance from the grille to the ceiling is 0.1m !";

// The regulation the damper works at lies between 25 and 100 %, and one
// grille carries more than nothing and at most the flow of the space.
inline constexpr double kLeastRegulation = 25.0;
inline constexpr std::string_view kRegulationRangeMessage =
    "Air flow regulation should be within range [ from 25 % to 100 % ] !";
inline constexpr std::string_view kGrilleFlowMessage =
    "Air flow rate of one grille must be above 0 and not above the required supply air flow "
    "rate in space !";

// The grille family's part of the page rules. Calculate checks the stored
// placement, regulation, air flow of one grille and the model's jet-angle
// rule (a TR model computes its angle), then the shared rows, the jet angle,
// the placement and the distance to the ceiling. The grilles keep their
// centres on the wall when the size selection changes the size: the
// distances to the walls and between the grilles take up the change of the
// grille length.
class GrillePageRules final : public forms::FamilyPageRules {
public:
    GrillePageRules();
};

} // namespace orx::grilles
