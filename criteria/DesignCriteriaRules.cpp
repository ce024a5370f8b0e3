#include "criteria/DesignCriteriaRules.h"

#include "criteria/AcousticTable.h"
#include "criteria/Categories.h"
#include "criteria/DesignCriteriaControls.h"
#include "criteria/ThermalComfort.h"
#include "criteria/VentilationRates.h"
#include "forms/BoxInput.h"

#include <array>
#include <initializer_list>
#include <string>

namespace orx::criteria {

using forms::readBox;
using forms::storeRequired;

namespace {

constexpr std::string_view kReverberationNote =
    "Room reverberation time is specified according to VDI 2081 Code of practice \n"
    "( Noise generation and noise reduction in air-conditioning systems ).";

void show(PageContext& context, model::FieldId box, double value, int decimals) {
    context.view.setText(box, context.format.fixed(value, decimals));
}

void showWhenPositive(PageContext& context, model::FieldId box, double value, int decimals) {
    if (value > 0.0) {
        show(context, box, value, decimals);
    }
}

void clear(PageContext& context, model::FieldId box) {
    context.view.setText(box, std::string());
}

void tell(PageContext& context, std::string_view message) {
    context.prompter.information(context.format.localize(std::string(message)));
}

// How far a calculation came: a box it needs was refused (the focus is back
// in it), or its inputs were all there but gave no result, or it was done.
enum class Outcome { boxRefused, notComputable, computed };

Outcome computedWhen(bool stored) {
    return stored ? Outcome::computed : Outcome::notComputable;
}

void selectCategory(PageContext& context, const std::array<model::FieldId, 3>& buttons,
                    int category) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        context.view.setChecked(buttons[i], static_cast<int>(i) == category);
    }
}

// The message of a failed rate; equalValues names the two values whose
// difference divides.
std::string_view rateFailureMessage(RateFailure failure, std::string_view equalValues) {
    return failure == RateFailure::zeroEffectiveness ? kZeroEffectivenessMessage : equalValues;
}

// Stores and shows a computed rate; a rate that cannot be computed leaves the
// stored value as it was, its box empty, and says why.
bool storeRate(PageContext& context, const VentilationRate& rate, double& target,
               model::FieldId box, std::string_view equalValues) {
    if (rate.failure != RateFailure::none) {
        clear(context, box);
        tell(context, rateFailureMessage(rate.failure, equalValues));
        return false;
    }
    target = rate.value;
    show(context, box, target, 1);
    return true;
}

bool storeComfortRate(PageContext& context) {
    model::DesignState& s = context.state;
    return storeRate(context,
                     comfortRate(s.olfTotal, s.ciDesired, s.coOutdoor, s.effectivenessComfort),
                     s.qComfort, kComfortRateBox, kEqualAirQualitiesMessage);
}

bool storeHealthRate(PageContext& context) {
    model::DesignState& s = context.state;
    return storeRate(context,
                     healthRate(s.co2Load, s.occupancyHealth, s.co2Guideline, s.co2Outdoor,
                                s.effectivenessHealth),
                     s.qHealth, kHealthRateBox, kEqualCo2ConcentrationsMessage);
}

// The category values are written whenever the page is shown, over whatever
// was typed or saved before.
void applyAirQualityCategory(PageContext& context) {
    model::DesignState& s = context.state;
    s.airQualityCategory = normalizedCategory(s.airQualityCategory);
    const PerceivedQualityValues values = perceivedQualityValues(s.airQualityCategory);
    s.ventilationPerOlf = values.ventilationPerOlf;
    s.ciDesired = values.ciDesired;
    s.coOutdoor = values.coOutdoor;
    show(context, kVentilationPerOlfBox, s.ventilationPerOlf, 1);
    show(context, kDesiredAirQualityBox, s.ciDesired, 1);
    show(context, kOutdoorAirQualityBox, s.coOutdoor, 1);
    selectCategory(context, kAirQualityCategoryButtons, s.airQualityCategory);
}

void applyCo2Category(PageContext& context) {
    model::DesignState& s = context.state;
    s.co2Category = normalizedCategory(s.co2Category);
    const Co2Values values = co2Values(s.co2Category);
    s.co2Guideline = values.co2Guideline;
    s.co2Outdoor = values.co2Outdoor;
    show(context, kCo2GuidelineBox, s.co2Guideline, 0);
    show(context, kCo2OutdoorBox, s.co2Outdoor, 0);
    selectCategory(context, kCo2CategoryButtons, s.co2Category);
}

// The level and reverberation time of the selected type of space in the
// current category; a group heading has none.
void applySpaceType(PageContext& context) {
    model::DesignState& s = context.state;
    const auto entry = spaceTypeEntry(s.spaceTypeNode);
    if (!entry || entry->level != 1) {
        return;
    }
    s.LpA = permissibleLevel(*entry, s.acousticCategory);
    s.reverberationTime = entry->reverberationTime;
    show(context, kSoundLevelBox, s.LpA, 0);
    show(context, kReverberationTimeBox, s.reverberationTime, 1);
}

} // namespace

CriteriaPage initialCriteriaPage(int criteriaCaller) {
    return criteriaCaller == 5 ? CriteriaPage::acousticEnvironment
                               : CriteriaPage::thermalEnvironment;
}

// ---- Thermal Environment ----

void showThermalEnvironment(PageContext& context) {
    model::DesignState& s = context.state;
    showWhenPositive(context, kClothingBox, s.clo, 2);
    showWhenPositive(context, kMetabolicRateBox, s.met, 1);
    // No external work is a value of its own, shown as soon as there is
    // clothing to go with it.
    if (s.clo > 0.0) {
        show(context, kExternalWorkBox, s.externalWork, 1);
    }
    showWhenPositive(context, kRelativeAirVelocityBox, s.relativeAirVelocity, 1);
    showWhenPositive(context, kRelativeHumidityBox, s.relativeHumidity, 0);
    showWhenPositive(context, kOperativeTemperatureBox, s.to, 1);
    showWhenPositive(context, kComfortRangeBox, s.comfortRange, 1);
    showWhenPositive(context, kLocalAirTemperatureBox, s.localAirTemperature, 1);
    showWhenPositive(context, kTurbulenceIntensityBox, s.turbulenceIntensity, 0);
    showWhenPositive(context, kPermissibleVelocityBox, s.vH1, 2);
    s.thermalCategory = normalizedCategory(s.thermalCategory);
    s.draughtCategory = normalizedCategory(s.draughtCategory);
    selectCategory(context, kThermalCategoryButtons, s.thermalCategory);
    selectCategory(context, kDraughtCategoryButtons, s.draughtCategory);
    context.view.setFocus(kClothingBox);
}

void chooseClothing(PageContext& context, CriteriaTablePicker& picker) {
    if (picker.pick(CriteriaTable::clothing)) {
        show(context, kClothingBox, context.state.clo, 2);
        context.view.setFocus(kClothingBox);
    }
}

void chooseMetabolicRate(PageContext& context, CriteriaTablePicker& picker) {
    if (picker.pick(CriteriaTable::metabolicRate)) {
        show(context, kMetabolicRateBox, context.state.met, 1);
        context.view.setFocus(kMetabolicRateBox);
    }
}

namespace {

Outcome operativeTemperature(PageContext& context) {
    model::DesignState& s = context.state;
    if (!storeRequired(
            context,
            {{kClothingBox, "Determine clothing !", s.clo},
             {kMetabolicRateBox, "Determine metabolic rate !", s.met},
             {kExternalWorkBox, "Determine external work !", s.externalWork},
             {kRelativeAirVelocityBox, "Determine relative air velocity !", s.relativeAirVelocity},
             {kRelativeHumidityBox, "Determine relative humidity !", s.relativeHumidity}})) {
        return Outcome::boxRefused;
    }
    clear(context, kOperativeTemperatureBox);
    const PmvInputs inputs{
        static_cast<float>(s.clo), static_cast<float>(s.met), static_cast<float>(s.externalWork),
        static_cast<float>(s.relativeAirVelocity), static_cast<float>(s.relativeHumidity)};
    // A rate picked for sleeping or for heavy work is still worked out; the
    // designer is told the comfort model is stretched.
    if (!withinPmvValidity(inputs)) {
        tell(context, kPmvValidityMessage);
    }
    const auto band = searchComfortBand(inputs, pmvLimit(s.thermalCategory));
    if (!band) {
        // The range shown belongs to no temperature now on the page.
        clear(context, kComfortRangeBox);
        tell(context, kNoComfortBandMessage);
        return Outcome::notComputable;
    }
    s.to = band->tOpt;
    s.comfortRange = comfortRange(*band);
    show(context, kOperativeTemperatureBox, s.to, 1);
    show(context, kComfortRangeBox, s.comfortRange, 1);
    // The draught is judged at the optimal temperature unless the user types
    // another local air temperature.
    show(context, kLocalAirTemperatureBox, s.to, 1);
    return Outcome::computed;
}

} // namespace

bool calculateOperativeTemperature(PageContext& context) {
    return operativeTemperature(context) == Outcome::computed;
}

bool leaveForOperativeTemperature(PageContext& context) {
    return operativeTemperature(context) != Outcome::boxRefused;
}

void chooseThermalCategory(PageContext& context, int category) {
    context.state.thermalCategory = normalizedCategory(category);
    calculateOperativeTemperature(context);
}

namespace {

Outcome permissibleVelocity(PageContext& context) {
    model::DesignState& s = context.state;
    if (!storeRequired(context, {{kLocalAirTemperatureBox, "Determine local air temperature !",
                                  s.localAirTemperature},
                                 {kTurbulenceIntensityBox, "Determine local turbulence intensity !",
                                  s.turbulenceIntensity}})) {
        return Outcome::boxRefused;
    }
    const auto v = searchPermissibleVelocity(s.localAirTemperature, s.turbulenceIntensity,
                                             draughtRatingLimit(s.draughtCategory));
    if (!v) {
        clear(context, kPermissibleVelocityBox);
        tell(context, kNoPermissibleVelocityMessage);
        return Outcome::notComputable;
    }
    s.vH1 = *v;
    show(context, kPermissibleVelocityBox, s.vH1, 2);
    return Outcome::computed;
}

} // namespace

bool calculatePermissibleVelocity(PageContext& context) {
    return permissibleVelocity(context) == Outcome::computed;
}

bool leaveForPermissibleVelocity(PageContext& context) {
    return permissibleVelocity(context) != Outcome::boxRefused;
}

void chooseDraughtCategory(PageContext& context, int category) {
    context.state.draughtCategory = normalizedCategory(category);
    calculatePermissibleVelocity(context);
}

// ---- Air Quality / Perceived ----

void showPerceivedAirQuality(PageContext& context) {
    model::DesignState& s = context.state;
    showWhenPositive(context, kComfortOccupancyBox, s.occupancyComfort, 2);
    showWhenPositive(context, kOccupantPollutionBox, s.olfOccupants, 2);
    showWhenPositive(context, kBuildingPollutionBox, s.olfBuilding, 2);
    showWhenPositive(context, kSensoryPollutionBox, s.olfTotal, 2);
    applyAirQualityCategory(context);
    showWhenPositive(context, kComfortEffectivenessBox, s.effectivenessComfort, 1);
    showWhenPositive(context, kComfortRateBox, s.qComfort, 1);
    context.view.setFocus(kComfortOccupancyBox);
}

bool leaveComfortOccupancy(PageContext& context) {
    model::DesignState& s = context.state;
    const auto occupancy = readBox(context, kComfortOccupancyBox);
    if (!occupancy.isNumber()) {
        return occupancy.isEmpty();
    }
    s.occupancyComfort = occupancy.value;
    if (s.olfPerOccupant > 0.0) {
        s.olfOccupants = s.occupancyComfort * s.olfPerOccupant;
        show(context, kOccupantPollutionBox, s.olfOccupants, 2);
    }
    return true;
}

bool leaveBuildingPollutionLoad(PageContext& context) {
    model::DesignState& s = context.state;
    clear(context, kSensoryPollutionBox);
    const auto occupants = readBox(context, kOccupantPollutionBox);
    if (!occupants.isNumber()) {
        return occupants.isEmpty();
    }
    s.olfOccupants = occupants.value;
    const auto building = readBox(context, kBuildingPollutionBox);
    if (!building.isNumber()) {
        return building.isEmpty();
    }
    s.olfBuilding = building.value;
    s.olfTotal = s.olfOccupants + s.olfBuilding;
    show(context, kSensoryPollutionBox, s.olfTotal, 2);
    return true;
}

void chooseComfortOccupancy(PageContext& context, CriteriaTablePicker& picker) {
    if (picker.pick(CriteriaTable::occupancy)) {
        show(context, kComfortOccupancyBox, context.state.occupancyComfort, 2);
        context.view.setFocus(kComfortOccupancyBox);
    }
}

void chooseOccupantPollutionLoad(PageContext& context, CriteriaTablePicker& picker) {
    model::DesignState& s = context.state;
    if (!picker.pick(CriteriaTable::occupantPollution) ||
        !storeRequired(context, {{kComfortOccupancyBox, "Determine occupancy in space !",
                                  s.occupancyComfort}})) {
        return;
    }
    s.olfOccupants = s.occupancyComfort * s.olfPerOccupant;
    show(context, kOccupantPollutionBox, s.olfOccupants, 2);
    context.view.setFocus(kOccupantPollutionBox);
}

void chooseBuildingPollutionLoad(PageContext& context, CriteriaTablePicker& picker) {
    if (picker.pick(CriteriaTable::buildingPollution)) {
        show(context, kBuildingPollutionBox, context.state.olfBuilding, 2);
        context.view.setFocus(kBuildingPollutionBox);
    }
}

bool sumSensoryPollutionLoad(PageContext& context) {
    model::DesignState& s = context.state;
    clear(context, kSensoryPollutionBox);
    if (!storeRequired(context,
                       {{kOccupantPollutionBox, "Determine sensory pollution load for occupants !",
                         s.olfOccupants},
                        {kBuildingPollutionBox, "Determine sensory pollution load for building !",
                         s.olfBuilding}})) {
        return false;
    }
    s.olfTotal = s.olfOccupants + s.olfBuilding;
    show(context, kSensoryPollutionBox, s.olfTotal, 2);
    return true;
}

namespace {

Outcome comfortVentilationFromLoad(PageContext& context) {
    model::DesignState& s = context.state;
    clear(context, kComfortRateBox);
    // The rate per olf is shown and saved with the others but the dilution
    // works from the two air qualities alone.
    if (!storeRequired(
            context,
            {{kVentilationPerOlfBox, "Determine required ventilation rate !", s.ventilationPerOlf},
             {kDesiredAirQualityBox, "Determine desired indoor air quality !", s.ciDesired},
             {kOutdoorAirQualityBox, "Determine outdoor air quality at air intake !", s.coOutdoor},
             {kComfortEffectivenessBox, "Determine ventilation effectiveness !",
              s.effectivenessComfort}})) {
        return Outcome::boxRefused;
    }
    return computedWhen(storeComfortRate(context));
}

Outcome comfortVentilation(PageContext& context) {
    // The sum stops only at a box it needs.
    if (!sumSensoryPollutionLoad(context)) {
        return Outcome::boxRefused;
    }
    return comfortVentilationFromLoad(context);
}

} // namespace

bool calculateComfortVentilationFromLoad(PageContext& context) {
    return comfortVentilationFromLoad(context) == Outcome::computed;
}

bool calculateComfortVentilation(PageContext& context) {
    return comfortVentilation(context) == Outcome::computed;
}

bool leaveForComfortVentilation(PageContext& context) {
    return comfortVentilation(context) != Outcome::boxRefused;
}

void chooseAirQualityCategory(PageContext& context, int category) {
    model::DesignState& s = context.state;
    s.airQualityCategory = normalizedCategory(category);
    applyAirQualityCategory(context);
    clear(context, kComfortRateBox);
    if (storeRequired(context,
                      {{kSensoryPollutionBox, "Determine sensory pollution load !", s.olfTotal},
                       {kComfortEffectivenessBox, "Determine ventilation effectiveness !",
                        s.effectivenessComfort}})) {
        storeComfortRate(context);
    }
}

// ---- Air Quality / CO2 ----

void showCo2AirQuality(PageContext& context) {
    model::DesignState& s = context.state;
    showWhenPositive(context, kHealthOccupancyBox, s.occupancyHealth, 2);
    showWhenPositive(context, kCo2LoadBox, s.co2Load, 0);
    applyCo2Category(context);
    showWhenPositive(context, kHealthEffectivenessBox, s.effectivenessHealth, 1);
    showWhenPositive(context, kHealthRateBox, s.qHealth, 1);
    context.view.setFocus(kHealthOccupancyBox);
}

void chooseHealthOccupancy(PageContext& context, CriteriaTablePicker& picker) {
    if (picker.pick(CriteriaTable::occupancy)) {
        show(context, kHealthOccupancyBox, context.state.occupancyHealth, 2);
        context.view.setFocus(kHealthOccupancyBox);
    }
}

void chooseCo2Load(PageContext& context, CriteriaTablePicker& picker) {
    if (picker.pick(CriteriaTable::occupantPollution)) {
        show(context, kCo2LoadBox, context.state.co2Load, 0);
        context.view.setFocus(kCo2LoadBox);
    }
}

namespace {

Outcome healthVentilation(PageContext& context) {
    model::DesignState& s = context.state;
    if (!storeRequired(
            context,
            {{kHealthOccupancyBox, "Determine occupancy in space !", s.occupancyHealth},
             {kCo2LoadBox, "Determine pollution load for carbon dioxide !", s.co2Load},
             {kCo2GuidelineBox, "Determine guideline value for carbon dioxide concentration !",
              s.co2Guideline},
             {kCo2OutdoorBox, "Determine concentration of carbon dioxide outdoors !", s.co2Outdoor},
             {kHealthEffectivenessBox, "Determine ventilation effectiveness !",
              s.effectivenessHealth}})) {
        return Outcome::boxRefused;
    }
    return computedWhen(storeHealthRate(context));
}

} // namespace

bool calculateHealthVentilation(PageContext& context) {
    return healthVentilation(context) == Outcome::computed;
}

bool leaveForHealthVentilation(PageContext& context) {
    return healthVentilation(context) != Outcome::boxRefused;
}

void chooseCo2Category(PageContext& context, int category) {
    model::DesignState& s = context.state;
    s.co2Category = normalizedCategory(category);
    applyCo2Category(context);
    if (storeRequired(context,
                      {{kHealthOccupancyBox, "Determine occupancy in space !", s.occupancyHealth},
                       {kCo2LoadBox, "Determine pollution load for carbon dioxide !", s.co2Load},
                       {kHealthEffectivenessBox, "Determine ventilation effectiveness !",
                        s.effectivenessHealth}})) {
        storeHealthRate(context);
    }
}

// ---- Thermal Design ----

void showThermalDesign(PageContext& context) {
    model::DesignState& s = context.state;
    showWhenPositive(context, kCoolingLoadBox, s.coolingLoad, 0);
    showWhenPositive(context, kDesignSupplyTemperatureBox, s.tzDesign, 1);
    // The design is worked out at the optimal operative temperature unless
    // the user types another one here.
    showWhenPositive(context, kDesignOperativeTemperatureBox, s.to, 1);
    showWhenPositive(context, kThermalRateBox, s.qThermal, 1);
    context.view.setFocus(kCoolingLoadBox);
}

namespace {

Outcome thermalDesign(PageContext& context) {
    model::DesignState& s = context.state;
    if (!storeRequired(
            context,
            {{kCoolingLoadBox, "Determine cooling load for thermal design !", s.coolingLoad},
             {kDesignSupplyTemperatureBox, "Determine supply air temperature for thermal design !",
              s.tzDesign},
             {kDesignOperativeTemperatureBox,
              "Determine optimal operative temperature for thermal design !", s.toDesign}})) {
        return Outcome::boxRefused;
    }
    clear(context, kThermalRateBox);
    return computedWhen(storeRate(context, thermalDesignRate(s.coolingLoad, s.tzDesign, s.toDesign),
                                  s.qThermal, kThermalRateBox, kEqualDesignTemperaturesMessage));
}

} // namespace

bool calculateThermalDesign(PageContext& context) {
    return thermalDesign(context) == Outcome::computed;
}

bool leaveForThermalDesign(PageContext& context) {
    return thermalDesign(context) != Outcome::boxRefused;
}

// ---- Acoustic Environment ----

void showAcousticEnvironment(PageContext& context) {
    model::DesignState& s = context.state;
    context.view.setCurrentIndex(kSpaceTypeTree,
                                 spaceTypeEntry(s.spaceTypeNode) ? s.spaceTypeNode : -1);
    s.acousticCategory = normalizedCategory(s.acousticCategory);
    selectCategory(context, kAcousticCategoryButtons, s.acousticCategory);
    showWhenPositive(context, kSoundLevelBox, s.LpA, 0);
    showWhenPositive(context, kSoundIncrementBox, s.soundIncrement, 0);
    showWhenPositive(context, kReverberationTimeBox, s.reverberationTime, 1);
    context.view.setText(kReverberationNoteLabel, std::string(kReverberationNote));
}

void chooseSpaceType(PageContext& context, int index) {
    const auto entry = spaceTypeEntry(index);
    if (!entry) {
        return;
    }
    context.state.spaceTypeNode = index;
    context.state.spaceTypeLevel = entry->level;
    applySpaceType(context);
}

void chooseAcousticCategory(PageContext& context, int category) {
    context.state.acousticCategory = normalizedCategory(category);
    applySpaceType(context);
}

bool leaveSoundIncrement(PageContext& context) {
    return storeRequired(
        context, {{kSoundIncrementBox, "Determine sound increment from fans and duct components !",
                   context.state.soundIncrement}});
}

bool leaveReverberationTime(PageContext& context) {
    return storeRequired(context, {{kReverberationTimeBox, "Determine room reverberation time !",
                                    context.state.reverberationTime}});
}

} // namespace orx::criteria
