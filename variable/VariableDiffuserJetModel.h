#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orx::variable {

inline constexpr const char* kCoolingDatabase = "RX80c";
inline constexpr const char* kHeatingDatabase = "RX80h";
inline constexpr const char* kTrDatabase = "RX80tr";
inline constexpr const char* kTrTable = "RX80tr";

// The vane angles the tables hold a field for, degrees.
inline constexpr std::array<double, 8> kAngleFields{30, 35, 40, 45, 50, 60, 70, 90};
// The reduced throw T of the second stage: records 1 to 5 step 0.5, 6 to 10
// step 1, then 12, 15, 20, 25, 30.
inline constexpr std::array<double, 19> kReducedThrows{1, 1.5, 2, 2.5, 3,  3.5, 4,  4.5, 5, 6,
                                                       7, 8,   9, 10,  12, 15,  20, 25,  30};
// First stage of cooling: |dtz| records 0, 2, 5, 10, 15 K (a band includes
// its warmer end), fields by the velocity ratio vH1 / veff.
inline constexpr std::array<double, 5> kCoolingDifferences{0, 2, 5, 10, 15};
inline constexpr std::array<double, 10> kVelocityRatios{0.03, 0.04, 0.05, 0.06, 0.07,
                                                        0.08, 0.09, 0.10, 0.12, 0.15};
// First stage of heating: dtz records 0, 5, 10, 15 K, fields by veff.
inline constexpr std::array<double, 4> kHeatingDifferences{0, 5, 10, 15};
inline constexpr std::array<double, 8> kHeatingVelocities{1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0};

// Vane angle ranges: cooling 30..50, heating 45..90 degrees.
inline constexpr double kLowestCoolingAngle = 30.0;
inline constexpr double kHighestCoolingAngle = 50.0;
inline constexpr double kLowestHeatingAngle = 45.0;
inline constexpr double kHighestHeatingAngle = 90.0;
// The heating tables give the throw to this isovel, m/s.
inline constexpr double kHeatingIsovel = 0.2;

// The statuses of the operations.
inline constexpr int kTemperatureOutsideTables = 1;
inline constexpr int kVelocityBelowTables = 2;
inline constexpr int kVelocityAboveTables = 3;
inline constexpr int kAngleOutsideTables = 4;
inline constexpr int kThrowAboveTables = 5;

// What the jet operations read of a design.
struct JetConditions {
    int size = 0;
    double dtz = 0.0;           // K
    double vH1 = 0.2;           // permissible velocity, m/s
    double veff = 0.0;          // m/s
    double Hinst = 0.0;         // installation height, m
    double occupiedZone = 1.8;  // top of the occupied zone above the floor, m
    double supplyCelsius = 0.0; // tz - 273

    static JetConditions of(const model::DesignState& state);
    // Room below the diffuser before the jet enters the occupied zone.
    double clearance() const { return Hinst - occupiedZone; }
};

// A throw and the vane angle it belongs to. Status 0: both are valid.
struct ThrowResult {
    int status = 0;
    float h1 = 0.0f;    // m; 0 for a reduced throw below the tables' first record
    float angle = 0.0f; // degrees
};

// The two-stage look-ups at a given vane angle.
ThrowResult Diffuser_Cooling(const engine::ProductData& data, const JetConditions& jet,
                             double angle);
ThrowResult Diffuser_Heating(const engine::ProductData& data, const JetConditions& jet,
                             double angle);
// The cooled jet along the ceiling, which the flattest vanes give.
ThrowResult Diffuser_Cooling_Ceileff(const engine::ProductData& data, const JetConditions& jet);

// The steepest vane angle whose throw stays out of the occupied zone: from
// 50 (cooling) or 90 (heating) degrees down by 1 degree. Cooling below 30
// degrees ends with status 4 and no result; heating below 45 degrees gives
// 45 degrees with the throw last computed and status 4.
ThrowResult Diffuser_Cooling_Auto(const engine::ProductData& data, const JetConditions& jet);
ThrowResult Diffuser_Heating_Auto(const engine::ProductData& data, const JetConditions& jet);

// RX-80TR in cooling: the largest starting angle of 30..50 degrees whose
// throw stays out of the occupied zone. When even 30 degrees reaches it
// there is no starting angle: status 4.
ThrowResult Diffuser_Cooling_StartingAngle(const engine::ProductData& data,
                                           const JetConditions& jet);

// The vane angle the RX-80TR's element sets at the supply air temperature
// with a number of metal rings (0..4).
float Diffuser_AngleBlades(const engine::ProductData& data, const JetConditions& jet, int rings);

// RX-80TR in heating: the fewest metal rings whose throw stays out of the
// occupied zone; status 5 when even four rings do not.
struct MetalRingsResult {
    ThrowResult jet;
    int rings = 0;
};
MetalRingsResult Diffuser_Heating_MetalRings(const engine::ProductData& data,
                                             const JetConditions& jet);

// "Angle=f(dtz)": the automatic angle at vH1 = 0.2 m/s for dtz = -1 .. -15 K
// (cooling) or 1 .. 15 K (heating); no angle where the search finds none. A
// velocity outside the tables (status 2 or 3) holds for every dtz and ends
// the operation with that status.
inline constexpr int kFdtzSteps = 15;
inline constexpr double kFdtzVelocity = 0.2;
struct AngleOfDifference {
    double dtz = 0.0;
    std::optional<float> angle;
};
struct FdtzResult {
    int status = 0;
    std::vector<AngleOfDifference> angles;
};
FdtzResult Diffuser_Cooling_Fdtz(const engine::ProductData& data, const JetConditions& jet);
FdtzResult Diffuser_Heating_Fdtz(const engine::ProductData& data, const JetConditions& jet);

// Which operation a design runs, in the order the options take precedence:
// the ceiling effect (dtz <= 0), "Angle=f(dtz)", the fixed angle of the
// RX-80, the starting angle or metal rings of the RX-80TR, the automatic
// angle of the RX-80.
enum class Operation {
    ceilingEffect,
    coolingFdtz,
    heatingFdtz,
    coolingFixedAngle,
    heatingFixedAngle,
    coolingStartingAngle,
    coolingStartingAngleSearch,
    heatingMetalRings,
    heatingMetalRingsSearch,
    coolingAuto,
    heatingAuto,
};
Operation selectOperation(const model::VariableDiffuserBlock& block, double dtz);
bool isHeating(Operation operation);

// The throw of a design by its operation.
struct DiffuserThrow {
    Operation operation = Operation::coolingAuto;
    ThrowResult jet;
    bool angleKnown = false; // the vane angle holds even when the throw failed
    bool throwKnown = false;
    int rings = 0;                         // the metal rings searched
    std::vector<AngleOfDifference> angles; // the Fdtz list
};
DiffuserThrow diffuserThrow(const engine::ProductData& data, const model::DesignState& state);

// The message of a status for the cooling or heating tables; the ceiling
// effect words status 2 its own way.
std::string statusMessage(int status, bool heating, bool ceilingEffect = false);

inline constexpr const char* kNoSolutionMessage = "No solution was found for specified conditions.";

} // namespace orx::variable
