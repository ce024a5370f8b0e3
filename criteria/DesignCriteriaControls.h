#pragma once

#include "model/FormView.h"

#include <array>

// The controls of the Design Criteria dialog (TForm2), by window name. The
// page rules address them through model::FormView; the dialog gives its
// widgets these object names.
namespace orx::criteria::form2 {

using model::FieldId;

// Thermal Environment: the comfort model (left) and draught (right).
inline constexpr FieldId Edit9{"Edit9"};   // clothing, clo
inline constexpr FieldId Edit10{"Edit10"}; // metabolic rate, met
inline constexpr FieldId Edit11{"Edit11"}; // external work, met
inline constexpr FieldId Edit12{"Edit12"}; // relative air velocity, m/s
inline constexpr FieldId Edit13{"Edit13"}; // relative humidity, %
inline constexpr FieldId Edit14{"Edit14"}; // optimal operative temperature (result)
inline constexpr FieldId Edit15{"Edit15"}; // comfort range (result)
inline constexpr FieldId Edit16{"Edit16"}; // local air temperature
inline constexpr FieldId Edit17{"Edit17"}; // turbulence intensity
inline constexpr FieldId Edit18{"Edit18"}; // permissible mean air velocity (result)
inline constexpr std::array<FieldId, 3> kThermalCategoryButtons{
    {{"RadioButton1"}, {"RadioButton2"}, {"RadioButton3"}}};
inline constexpr std::array<FieldId, 3> kDraughtCategoryButtons{
    {{"RadioButton4"}, {"RadioButton5"}, {"RadioButton6"}}};

// Air Quality / Perceived.
inline constexpr FieldId Edit19{"Edit19"}; // occupancy
inline constexpr FieldId Edit20{"Edit20"}; // pollution load of the occupants
inline constexpr FieldId Edit21{"Edit21"}; // pollution load of the building
inline constexpr FieldId Edit22{"Edit22"}; // sensory pollution load
inline constexpr FieldId Edit23{"Edit23"}; // required ventilation rate, l/s olf
inline constexpr FieldId Edit24{"Edit24"}; // desired indoor air quality
inline constexpr FieldId Edit25{"Edit25"}; // outdoor air quality at air intake
inline constexpr FieldId Edit26{"Edit26"}; // ventilation effectiveness
inline constexpr FieldId Edit30{"Edit30"}; // ventilation rate for comfort (result)
inline constexpr std::array<FieldId, 3> kAirQualityCategoryButtons{
    {{"RadioButton7"}, {"RadioButton8"}, {"RadioButton9"}}};

// Air Quality / CO2.
inline constexpr FieldId Edit31{"Edit31"}; // occupancy
inline constexpr FieldId Edit32{"Edit32"}; // CO2 per occupant
inline constexpr FieldId Edit33{"Edit33"}; // guideline value of CO2
inline constexpr FieldId Edit34{"Edit34"}; // outdoor concentration of CO2
inline constexpr FieldId Edit35{"Edit35"}; // ventilation effectiveness
inline constexpr FieldId Edit36{"Edit36"}; // ventilation rate for health (result)
inline constexpr std::array<FieldId, 3> kCo2CategoryButtons{
    {{"RadioButton10"}, {"RadioButton11"}, {"RadioButton12"}}};

// Thermal Design.
inline constexpr FieldId Edit8{"Edit8"};   // cooling load
inline constexpr FieldId Edit27{"Edit27"}; // supply air temperature
inline constexpr FieldId Edit28{"Edit28"}; // operative temperature of the design
inline constexpr FieldId Edit29{"Edit29"}; // ventilation rate for thermal design (result)

// Acoustic Environment.
inline constexpr FieldId TreeView1{"TreeView1"}; // type of space
inline constexpr FieldId Edit5{"Edit5"};         // permissible sound pressure level
inline constexpr FieldId Edit6{"Edit6"};         // sound increment
inline constexpr FieldId Edit7{"Edit7"};         // room reverberation time
inline constexpr FieldId Label40{"Label40"};     // the note on reverberation times
inline constexpr std::array<FieldId, 3> kAcousticCategoryButtons{
    {{"RadioButton13"}, {"RadioButton14"}, {"RadioButton15"}}};

} // namespace orx::criteria::form2
