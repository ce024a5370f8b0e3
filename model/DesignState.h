#pragma once

#include "model/BoundedText.h"
#include "model/PhysicalConstants.h"

#include <array>
#include <string>

namespace orx::model {

using ProjectText = BoundedText<255>;
using InformationText = BoundedText<1023>;

// Criteria categories are stored as 0 = A, 1 = B, 2 = C.
inline constexpr int kCategoryB = 1;

struct GrilleBlock {
    int type = 0;
    int size = 0;
    int supply = 0; // kept by reset to defaults
    double jetAngle = 0.0;
    double X3 = 0.0;
    double X4 = 0.0;
    int nb = 0;
    double db = 0.0;
    double H = 0.0;
    double Vol = 0.0;
    int damper = 0;
    double regulation = 100.0;
    int ductVelocityChoice = 0; // not saved
};

struct DiffuserBlock {
    double Vol = 0.0;
    int type = 0;
    int size = 0;
    double dl = 0.0;
    double db = 0.0;
    double X1 = 0.0;
    double X2 = 0.0;
    double X3 = 0.0;
    double X4 = 0.0;
    int nl = 0;
    int nb = 0;
    int plenumEntry = 0;
    int registerType = 0;
    int plenumInsulation = 0;
    double regulation = 100.0;
};

struct VariableDiffuserBlock {
    double Vol = 0.0;
    int type = 0;
    int size = 0;
    double H = 0.0;
    double startingAngle = 30.0;
    int metalRings = 0;
    double bladeAngle = 30.0;
    double dl = 0.0;
    double db = 0.0;
    double X1 = 0.0;
    double X2 = 0.0;
    double X3 = 0.0;
    double X4 = 0.0;
    int nl = 0;
    int nb = 0;
    int reserved = 0; // carried from file to file, kept by reset to defaults
    int angleCheck = 0;
    int ceilingEffect = 0;
    // Check-box states that are not saved.
    bool startingAngleGiven = false;
    bool metalRingsGiven = false;
    bool angleFromDtz = false;
};

struct SlotDiffuserBlock {
    double Vol = 0.0; // l/s per m of diffuser
    int type = 0;
    int slotCount = 0;
    int supply = 0;
    double length = 0.0;
    double dl = 0.0;
    double db = 0.0;
    double X1 = 0.0;
    double X2 = 0.0;
    double X3 = 0.0;
    double X4 = 0.0;
    int nl = 0;
    int nb = 0;
    double H = 0.0;
    double wallJetAngle = 0.0;
    int wallSide = 0;
    double regulation = 100.0;
    // Index of the jet-side list beside the supply mode (Left/Right, 1-2/2-1);
    // not saved: a new model, supply mode or slot count selects the list's
    // first item.
    int jetSide = 0;
};

struct NozzleBlock {
    int type = 0;
    int size = 0;
    int supply = 0;
    double jetAngle = 0.0;
    double X1 = 0.0;
    double X2 = 0.0;
    double X3 = 0.0;
    double X4 = 0.0;
    int reserved = 0; // carried from file to file
    double opposedDistance = 0.0;
    int nb = 0;
    double db = 0.0;
    double H = 0.0;
    double installationAngle = 0.0;
    double Vol = 0.0;
    int installation = 0;
    int ductVelocityChoice = 0;
    int ductDiameterIndex = 10;
};

// Which of the three flow boxes a value was typed into.
enum class FlowField { perFloorArea = 0, inSpace = 1, airChange = 2 };

// The one record of a project: everything the program computes from and
// saves. Values are SI, with the supply temperature tz in kelvin (entered
// degrees Celsius + 273.0).
struct DesignState {
    // Project texts.
    ProjectText project;
    ProjectText customer;
    ProjectText reference;
    ProjectText designedBy;
    InformationText information;
    ProjectText productIdLine; // printed in the head of every report

    // Space, m / m2 / m3.
    double spaceLength = 0.0;
    double spaceWidth = 0.0;
    double spaceHeight = 0.0;
    double spaceVolume = 0.0;
    double floorArea = 0.0;
    double occupiedZoneHeight = 1.8;

    // Shared air-flow inputs of every terminal page.
    double to = 22.0;    // optimal operative temperature, degC
    double tz = 0.0;     // supply air temperature, K
    double vH1 = 0.2;    // permissible mean air velocity in the occupied zone, m/s
    double qFloor = 0.0; // l/s per m2 floor
    double qSpace = 0.0; // l/s
    double n = 0.0;      // air changes per hour
    double LpA = 35.0;   // permissible sound pressure level, dB(A)

    // Thermal environment.
    double clo = 0.0;
    double met = 0.0;
    double externalWork = 0.0;
    double relativeAirVelocity = 0.0;
    double relativeHumidity = 0.0;
    int thermalCategory = kCategoryB;
    double comfortRange = 0.0;

    // Draught.
    double localAirTemperature = 0.0;
    double turbulenceIntensity = 0.0;
    int draughtCategory = kCategoryB;

    // Perceived air quality.
    double occupancyComfort = 0.0;
    double olfOccupants = 0.0;
    double olfBuilding = 0.0;
    double olfTotal = 0.0;
    double ventilationPerOlf = 0.0;
    double ciDesired = 0.0;
    double coOutdoor = 0.0;
    double effectivenessComfort = 0.0;
    int airQualityCategory = kCategoryB;
    double qComfort = 0.0;

    // Air quality by CO2.
    double occupancyHealth = 0.0;
    double co2Load = 0.0;
    double co2Guideline = 0.0;
    double co2Outdoor = 0.0;
    double effectivenessHealth = 0.0;
    int co2Category = kCategoryB;
    double qHealth = 0.0;

    // Thermal design.
    double coolingLoad = 0.0;
    double tzDesign = 0.0;
    double toDesign = 0.0;
    double qThermal = 0.0;

    // Acoustic environment.
    int spaceTypeLevel = 0;
    int spaceTypeNode = 0;
    int acousticCategory = kCategoryB;
    double soundIncrement = 0.0;
    double reverberationTime = 1.0;

    GrilleBlock grille;
    DiffuserBlock diffuser;
    VariableDiffuserBlock variable;
    SlotDiffuserBlock slot;
    NozzleBlock nozzle;

    // Run-time values, never saved.
    int modified = 0;
    int criteriaCaller = 0;
    // olf per occupant of the row last chosen in the occupants' pollution-load
    // dialog; turns an occupancy into a pollution load while the program runs.
    double olfPerOccupant = 0.0;
    std::array<int, 3> flowDigits{1, 1, 1};
    int flowLatch = 0;
    // The file the project was opened from or last saved to; empty for a
    // new project.
    std::string projectFile;
};

// Assigns every default value, leaving alone what a new project keeps: the
// project texts, the product identification, the grille supply, the reserved
// value of the variable diffuser line, the check-box states that are not
// saved, and the run-time values other than flowDigits.
void resetToDefaults(DesignState& state);

// floorArea and spaceVolume from the three stored dimensions.
void updateSpaceDerivedValues(DesignState& state);

// Computes the other two flow values from the one entered. With a space
// dimension still 0 the derived values are set to 0 and false is returned:
// they cannot be computed, and an infinity or NaN never enters the state.
bool updateFlowTriple(DesignState& state, FlowField entered);

// Converts a flow in m3/h to l/s.
double litresPerSecondFromCubicMetresPerHour(double cubicMetresPerHour);

// Stored kelvin from entered degrees Celsius, and back for display.
double kelvinFromCelsius(double celsius);
double celsiusFromKelvin(double kelvin);

// Supply temperature difference dtz = tz - 273 - to.
double supplyTemperatureDifference(const DesignState& state);

// Records the decimals typed into one flow box: that entry becomes the number
// of characters after the last "." or "," (the whole length when there is
// none), the other two become 1.
void recordFlowDigits(DesignState& state, FlowField typedInto, std::string_view typedText);

} // namespace orx::model
