#pragma once

#include "model/FormView.h"

#include <array>

// The controls of the Design Criteria dialog (TForm2), named for what they
// are; each holds the object name of its widget. The
// page rules address them through model::FormView; the dialog gives its
// widgets these object names.
namespace orx::criteria {

using model::FieldId;

// Thermal Environment: the comfort model (left) and draught (right).
inline constexpr FieldId kClothingBox{"Edit9"};             // clothing, clo
inline constexpr FieldId kMetabolicRateBox{"Edit10"};       // metabolic rate, met
inline constexpr FieldId kExternalWorkBox{"Edit11"};        // external work, met
inline constexpr FieldId kRelativeAirVelocityBox{"Edit12"}; // relative air velocity, m/s
inline constexpr FieldId kRelativeHumidityBox{"Edit13"};    // relative humidity, %
inline constexpr FieldId kOperativeTemperatureBox{
    "Edit14"};                                       // optimal operative temperature (result)
inline constexpr FieldId kComfortRangeBox{"Edit15"}; // comfort range (result)
inline constexpr FieldId kLocalAirTemperatureBox{"Edit16"}; // local air temperature
inline constexpr FieldId kTurbulenceIntensityBox{"Edit17"}; // turbulence intensity
inline constexpr FieldId kPermissibleVelocityBox{
    "Edit18"}; // permissible mean air velocity (result)
inline constexpr std::array<FieldId, 3> kThermalCategoryButtons{
    {{"RadioButton1"}, {"RadioButton2"}, {"RadioButton3"}}};
inline constexpr std::array<FieldId, 3> kDraughtCategoryButtons{
    {{"RadioButton4"}, {"RadioButton5"}, {"RadioButton6"}}};

// Air Quality / Perceived.
inline constexpr FieldId kComfortOccupancyBox{"Edit19"};     // occupancy
inline constexpr FieldId kOccupantPollutionBox{"Edit20"};    // pollution load of the occupants
inline constexpr FieldId kBuildingPollutionBox{"Edit21"};    // pollution load of the building
inline constexpr FieldId kSensoryPollutionBox{"Edit22"};     // sensory pollution load
inline constexpr FieldId kVentilationPerOlfBox{"Edit23"};    // required ventilation rate, l/s olf
inline constexpr FieldId kDesiredAirQualityBox{"Edit24"};    // desired indoor air quality
inline constexpr FieldId kOutdoorAirQualityBox{"Edit25"};    // outdoor air quality at air intake
inline constexpr FieldId kComfortEffectivenessBox{"Edit26"}; // ventilation effectiveness
inline constexpr FieldId kComfortRateBox{"Edit30"}; // ventilation rate for comfort (result)
inline constexpr std::array<FieldId, 3> kAirQualityCategoryButtons{
    {{"RadioButton7"}, {"RadioButton8"}, {"RadioButton9"}}};

// Air Quality / CO2.
inline constexpr FieldId kHealthOccupancyBox{"Edit31"};     // occupancy
inline constexpr FieldId kCo2LoadBox{"Edit32"};             // CO2 per occupant
inline constexpr FieldId kCo2GuidelineBox{"Edit33"};        // guideline value of CO2
inline constexpr FieldId kCo2OutdoorBox{"Edit34"};          // outdoor concentration of CO2
inline constexpr FieldId kHealthEffectivenessBox{"Edit35"}; // ventilation effectiveness
inline constexpr FieldId kHealthRateBox{"Edit36"};          // ventilation rate for health (result)
inline constexpr std::array<FieldId, 3> kCo2CategoryButtons{
    {{"RadioButton10"}, {"RadioButton11"}, {"RadioButton12"}}};

// Thermal Design.
inline constexpr FieldId kCoolingLoadBox{"Edit8"};              // cooling load
inline constexpr FieldId kDesignSupplyTemperatureBox{"Edit27"}; // supply air temperature
inline constexpr FieldId kDesignOperativeTemperatureBox{
    "Edit28"};                                      // operative temperature of the design
inline constexpr FieldId kThermalRateBox{"Edit29"}; // ventilation rate for thermal design (result)

// Acoustic Environment.
inline constexpr FieldId kSpaceTypeTree{"TreeView1"};        // type of space
inline constexpr FieldId kSoundLevelBox{"Edit5"};            // permissible sound pressure level
inline constexpr FieldId kSoundIncrementBox{"Edit6"};        // sound increment
inline constexpr FieldId kReverberationTimeBox{"Edit7"};     // room reverberation time
inline constexpr FieldId kReverberationNoteLabel{"Label40"}; // the note on reverberation times
inline constexpr std::array<FieldId, 3> kAcousticCategoryButtons{
    {{"RadioButton13"}, {"RadioButton14"}, {"RadioButton15"}}};

// The buttons, by page.
inline constexpr FieldId kClothingButton{"Button1"};                // Clothing
inline constexpr FieldId kMetabolicRateButton{"Button2"};           // Metabolic rate
inline constexpr FieldId kComfortCalculateButton{"Button3"};        // Calculate, comfort model
inline constexpr FieldId kDraughtCalculateButton{"Button4"};        // Calculate, draught
inline constexpr FieldId kThermalCloseButton{"Button5"};            // Close
inline constexpr FieldId kComfortOccupancyButton{"Button6"};        // Occupancy, perceived
inline constexpr FieldId kOccupantPollutionButton{"Button7"};       // Occupants
inline constexpr FieldId kBuildingPollutionButton{"Button8"};       // Building
inline constexpr FieldId kPerceivedCalculateButton{"Button9"};      // Calculate, perceived
inline constexpr FieldId kHealthOccupancyButton{"Button10"};        // Occupancy, CO2
inline constexpr FieldId kCo2LoadButton{"Button11"};                // Pollution load
inline constexpr FieldId kCo2CalculateButton{"Button12"};           // Calculate, CO2
inline constexpr FieldId kThermalDesignCalculateButton{"Button13"}; // Calculate, thermal design
inline constexpr FieldId kAcousticCloseButton{"Button14"};          // Close
inline constexpr FieldId kPrintButton{"Button15"};                  // Print

} // namespace orx::criteria
