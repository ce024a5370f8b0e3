#pragma once

#include "criteria/CriteriaTables.h"
#include "forms/PageContext.h"

#include <string_view>

namespace orx::criteria {

using forms::PageContext;

// The pages of the Design Criteria dialog, in display order.
enum class CriteriaPage {
    thermalEnvironment = 0,
    perceivedAirQuality = 1,
    co2AirQuality = 2,
    thermalDesign = 3,
    acousticEnvironment = 4,
};

// The page the dialog opens on for the button that opened it
// (DesignState::criteriaCaller): the acoustic page for an "Acoustic
// Environment" button, the first page otherwise.
CriteriaPage initialCriteriaPage(int criteriaCaller);

// Messages of the calculations that the input boxes alone cannot prevent.
inline constexpr std::string_view kPmvValidityMessage =
    "PMV is valid for metabolic rates from 0.8 to 4.0 met and clothing from 0 to 2.0 clo "
    "( ISO 7730 ): the operative temperature is extrapolated !";
inline constexpr std::string_view kNoComfortBandMessage =
    "No comfortable operative temperature found between 10 and 30°C for these inputs !";
inline constexpr std::string_view kNoPermissibleVelocityMessage =
    "No permissible mean air velocity found between 0.05 and 0.40m/s for these inputs !";
inline constexpr std::string_view kEqualDesignTemperaturesMessage =
    "Optimal operative temperature must differ from supply air temperature for thermal design !";
inline constexpr std::string_view kEqualAirQualitiesMessage =
    "Desired indoor air quality must differ from outdoor air quality at air intake !";
inline constexpr std::string_view kEqualCo2ConcentrationsMessage =
    "Guideline value of CO2 must differ from outdoor concentration of CO2 at air intake !";
inline constexpr std::string_view kZeroEffectivenessMessage =
    "Ventilation effectiveness must not be zero !";

// The rules of the Design Criteria dialog's pages: what a page does when it
// is shown, when a box is left and when a button is pressed. Every value a
// rule takes from a box is stored in the design state before anything is
// computed from it; an empty required box stops the rule with its
// "Determine ..." message. A calculation returns true when it wrote its
// result; leaving a box returns false when the box was refused (the focus is
// back in it).
//
// Leaving a box or a category button that starts a calculation runs it as its
// "Calculate" does, but counts as refused only when a box it needs was: a
// calculation that could not come to a result has said why, and the user's
// next click or page goes ahead.

// Thermal Environment.
void showThermalEnvironment(PageContext& context);
void chooseClothing(PageContext& context, CriteriaTablePicker& picker);
void chooseMetabolicRate(PageContext& context, CriteriaTablePicker& picker);
// "Calculate" of the comfort model, leaving the relative humidity, a thermal
// category button.
bool calculateOperativeTemperature(PageContext& context);
bool leaveForOperativeTemperature(PageContext& context);
void chooseThermalCategory(PageContext& context, int category);
// "Calculate" of the draught model, leaving the turbulence intensity, a
// draught category button.
bool calculatePermissibleVelocity(PageContext& context);
bool leaveForPermissibleVelocity(PageContext& context);
void chooseDraughtCategory(PageContext& context, int category);

// Air Quality / Perceived.
void showPerceivedAirQuality(PageContext& context);
bool leaveComfortOccupancy(PageContext& context);
bool leaveBuildingPollutionLoad(PageContext& context);
void chooseComfortOccupancy(PageContext& context, CriteriaTablePicker& picker);
void chooseOccupantPollutionLoad(PageContext& context, CriteriaTablePicker& picker);
void chooseBuildingPollutionLoad(PageContext& context, CriteriaTablePicker& picker);
// "Calculate" and leaving the effectiveness: the sensory pollution load,
// then the ventilation rate from it.
bool calculateComfortVentilation(PageContext& context);
bool leaveForComfortVentilation(PageContext& context);
bool sumSensoryPollutionLoad(PageContext& context);
bool calculateComfortVentilationFromLoad(PageContext& context);
void chooseAirQualityCategory(PageContext& context, int category);

// Air Quality / CO2.
void showCo2AirQuality(PageContext& context);
void chooseHealthOccupancy(PageContext& context, CriteriaTablePicker& picker);
void chooseCo2Load(PageContext& context, CriteriaTablePicker& picker);
// "Calculate" and leaving the effectiveness.
bool calculateHealthVentilation(PageContext& context);
bool leaveForHealthVentilation(PageContext& context);
void chooseCo2Category(PageContext& context, int category);

// Thermal Design.
void showThermalDesign(PageContext& context);
// "Calculate" and leaving the operative temperature.
bool calculateThermalDesign(PageContext& context);
bool leaveForThermalDesign(PageContext& context);

// Acoustic Environment.
void showAcousticEnvironment(PageContext& context);
void chooseSpaceType(PageContext& context, int index);
void chooseAcousticCategory(PageContext& context, int category);
bool leaveSoundIncrement(PageContext& context);
bool leaveReverberationTime(PageContext& context);

} // namespace orx::criteria
