#include "variable/VariableDiffuserJetModel.h"

#include "engine/ProductData.h"
#include "model/CatalogueIndex.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserTables.h"

#include <algorithm>
#include <cmath>

namespace orx::variable {

namespace {

constexpr std::size_t kFirstHeatingAngleField = 3; // the 45 degree field

// The RX-80TR's element starts to open the vanes at these supply air
// temperatures for 0 to 4 metal rings, degC; its table ends at 30 degC.
constexpr std::array<double, 5> kRingStartTemperatures{20.0, 21.5, 22.5, 23.0, 23.5};
constexpr double kTrFirstTemperature = 20.0;
constexpr double kTrTemperatureStep = 0.5;
constexpr double kTrLastTemperature = 30.0;
constexpr int kTrLastRecord = 20;
constexpr int kMostRings = 4;

// Stage 1: the reduced throw T, or the status that stops the look-up.
struct ReducedThrow {
    int status = 0;
    double T = 0.0;
};

ReducedThrow coolingReducedThrow(const engine::ProductData& data, const JetConditions& jet) {
    if (!(jet.dtz <= 0.0)) {
        return {kTemperatureOutsideTables};
    }
    const auto rows = segmentOf(kCoolingDifferences, -jet.dtz);
    if (!rows) {
        return {kTemperatureOutsideTables};
    }
    const double ratio = jet.veff > 0.0 ? jet.vH1 / jet.veff : HUGE_VAL;
    if (!(ratio >= kVelocityRatios.front())) {
        return {kVelocityBelowTables};
    }
    const auto fields = segmentOf(kVelocityRatios, ratio);
    if (!fields) {
        return {kVelocityAboveTables};
    }
    const auto T = tableValue(data, kCoolingDatabase, groupTable(jet.size, 1), *rows, *fields);
    if (!T) {
        return {kVelocityAboveTables};
    }
    return {0, *T};
}

ReducedThrow heatingReducedThrow(const engine::ProductData& data, const JetConditions& jet) {
    const auto rows = segmentOf(kHeatingDifferences, jet.dtz);
    if (!rows) {
        return {kTemperatureOutsideTables};
    }
    if (!(jet.veff >= kHeatingVelocities.front())) {
        return {kVelocityBelowTables};
    }
    const auto fields = segmentOf(kHeatingVelocities, jet.veff);
    if (!fields) {
        return {kVelocityAboveTables};
    }
    const auto T = tableValue(data, kHeatingDatabase, groupTable(jet.size, 3), *rows, *fields);
    if (!T) {
        return {kVelocityAboveTables};
    }
    return {0, *T};
}

// Stage 2: the throw at a vane angle from the reduced throw. Below the first
// record the throw is too short to matter and counts as none.
ThrowResult throwAtAngle(const engine::ProductData& data, const char* database,
                         const std::string& table, std::span<const double> angles,
                         std::size_t firstField, double T, double angle) {
    const auto fields = segmentOf(angles, angle);
    if (!fields) {
        return {kAngleOutsideTables, 0.0f, static_cast<float>(angle)};
    }
    if (!(T <= kReducedThrows.back())) {
        return {kThrowAboveTables, 0.0f, static_cast<float>(angle)};
    }
    if (T < kReducedThrows.front()) {
        return {0, 0.0f, static_cast<float>(angle)};
    }
    const Segment rows = *segmentOf(kReducedThrows, T);
    const auto h1 =
        tableValue(data, database, table, rows, {fields->index + firstField, fields->share});
    if (!h1) {
        return {kAngleOutsideTables, 0.0f, static_cast<float>(angle)};
    }
    return {0, static_cast<float>(*h1), static_cast<float>(angle)};
}

std::span<const double> coolingAngles() {
    return std::span<const double>(kAngleFields).first(5);
}

std::span<const double> heatingAngles() {
    return std::span<const double>(kAngleFields).subspan(kFirstHeatingAngleField);
}

ThrowResult coolingThrow(const engine::ProductData& data, const JetConditions& jet, double T,
                         double angle) {
    return throwAtAngle(data, kCoolingDatabase, groupTable(jet.size, 2), coolingAngles(), 0, T,
                        angle);
}

ThrowResult heatingThrow(const engine::ProductData& data, const JetConditions& jet, double T,
                         double angle) {
    return throwAtAngle(data, kHeatingDatabase, groupTable(jet.size, 4), heatingAngles(),
                        kFirstHeatingAngleField, T, angle);
}

bool staysAboveOccupiedZone(const ThrowResult& result, const JetConditions& jet) {
    return jet.clearance() > result.h1;
}

// The automatic angle for each dtz of the list. A throw that no angle keeps
// out of the occupied zone, or that lies beyond the tables, has no angle.
FdtzResult fdtz(const engine::ProductData& data, JetConditions jet, double sign,
                ThrowResult (*search)(const engine::ProductData&, const JetConditions&)) {
    FdtzResult result;
    jet.vH1 = kFdtzVelocity;
    for (int step = 1; step <= kFdtzSteps; ++step) {
        jet.dtz = sign * step;
        const ThrowResult found = search(data, jet);
        if (found.status == kVelocityBelowTables || found.status == kVelocityAboveTables) {
            return {found.status, {}};
        }
        AngleOfDifference entry{jet.dtz, std::nullopt};
        if (found.status == 0) {
            entry.angle = found.angle;
        }
        result.angles.push_back(entry);
    }
    return result;
}

} // namespace

JetConditions JetConditions::of(const model::DesignState& state) {
    JetConditions jet;
    jet.size = state.variable.size;
    jet.dtz = model::supplyTemperatureDifference(state);
    jet.vH1 = state.vH1;
    jet.veff = effectiveVelocity(state.variable.Vol, state.variable.size);
    jet.Hinst = state.variable.H;
    jet.occupiedZone = state.occupiedZoneHeight;
    jet.supplyCelsius = model::celsiusFromKelvin(state.tz);
    return jet;
}

ThrowResult Diffuser_Cooling(const engine::ProductData& data, const JetConditions& jet,
                             double angle) {
    const ReducedThrow T = coolingReducedThrow(data, jet);
    if (T.status != 0) {
        return {T.status, 0.0f, static_cast<float>(angle)};
    }
    return coolingThrow(data, jet, T.T, angle);
}

ThrowResult Diffuser_Heating(const engine::ProductData& data, const JetConditions& jet,
                             double angle) {
    const ReducedThrow T = heatingReducedThrow(data, jet);
    if (T.status != 0) {
        return {T.status, 0.0f, static_cast<float>(angle)};
    }
    return heatingThrow(data, jet, T.T, angle);
}

ThrowResult Diffuser_Cooling_Ceileff(const engine::ProductData& data, const JetConditions& jet) {
    return Diffuser_Cooling(data, jet, kLowestCoolingAngle);
}

ThrowResult Diffuser_Cooling_Auto(const engine::ProductData& data, const JetConditions& jet) {
    const ReducedThrow T = coolingReducedThrow(data, jet);
    if (T.status != 0) {
        return {T.status};
    }
    for (int angle = static_cast<int>(kHighestCoolingAngle);
         angle >= static_cast<int>(kLowestCoolingAngle); --angle) {
        const ThrowResult result = coolingThrow(data, jet, T.T, angle);
        if (result.status != 0 || !(result.h1 > jet.clearance())) {
            return result;
        }
    }
    return {kAngleOutsideTables};
}

ThrowResult Diffuser_Heating_Auto(const engine::ProductData& data, const JetConditions& jet) {
    const ReducedThrow T = heatingReducedThrow(data, jet);
    if (T.status != 0) {
        return {T.status};
    }
    ThrowResult last;
    for (int angle = static_cast<int>(kHighestHeatingAngle);
         angle >= static_cast<int>(kLowestHeatingAngle); --angle) {
        last = heatingThrow(data, jet, T.T, angle);
        if (last.status != 0 || !(last.h1 > jet.clearance())) {
            return last;
        }
    }
    last.status = kAngleOutsideTables;
    return last;
}

ThrowResult Diffuser_Cooling_StartingAngle(const engine::ProductData& data,
                                           const JetConditions& jet) {
    std::optional<ThrowResult> recorded;
    for (int angle = static_cast<int>(kLowestCoolingAngle);
         angle <= static_cast<int>(kHighestCoolingAngle); ++angle) {
        const ThrowResult result = Diffuser_Cooling(data, jet, angle);
        if (result.status != 0) {
            return result;
        }
        if (!staysAboveOccupiedZone(result, jet)) {
            break;
        }
        recorded = result;
    }
    if (!recorded) {
        return {kAngleOutsideTables};
    }
    return *recorded;
}

float Diffuser_AngleBlades(const engine::ProductData& data, const JetConditions& jet, int rings) {
    const int column = std::clamp(rings, 0, kMostRings);
    double ts = jet.supplyCelsius;
    if (!(ts >= kRingStartTemperatures[static_cast<std::size_t>(column)])) {
        ts = kRingStartTemperatures[static_cast<std::size_t>(column)];
    }
    ts = std::min(ts, kTrLastTemperature);
    const int record =
        std::min(static_cast<int>(std::floor((ts - kTrFirstTemperature) / kTrTemperatureStep)),
                 kTrLastRecord - 1);
    const double from = kTrFirstTemperature + record * kTrTemperatureStep;
    const float below = engine::singlePrecisionField(data, kTrDatabase, kTrTable, record, column);
    const float above =
        engine::singlePrecisionField(data, kTrDatabase, kTrTable, record + 1, column);
    return static_cast<float>(below + (above - below) * (ts - from) / kTrTemperatureStep);
}

MetalRingsResult Diffuser_Heating_MetalRings(const engine::ProductData& data,
                                             const JetConditions& jet) {
    for (int rings = 0; rings <= kMostRings; ++rings) {
        const ThrowResult result =
            Diffuser_Heating(data, jet, Diffuser_AngleBlades(data, jet, rings));
        if (result.status != 0 && result.status != kThrowAboveTables) {
            return {result, rings};
        }
        if (result.status == 0 && staysAboveOccupiedZone(result, jet)) {
            return {result, rings};
        }
    }
    return {{kThrowAboveTables}, 0};
}

FdtzResult Diffuser_Cooling_Fdtz(const engine::ProductData& data, const JetConditions& jet) {
    return fdtz(data, jet, -1.0, Diffuser_Cooling_Auto);
}

FdtzResult Diffuser_Heating_Fdtz(const engine::ProductData& data, const JetConditions& jet) {
    return fdtz(data, jet, 1.0, Diffuser_Heating_Auto);
}

Operation selectOperation(const model::VariableDiffuserBlock& block, double dtz) {
    const bool cooling = dtz <= 0.0;
    if (block.ceilingEffect != 0 && cooling) {
        return Operation::ceilingEffect;
    }
    if (block.angleFromDtz) {
        return cooling ? Operation::coolingFdtz : Operation::heatingFdtz;
    }
    const bool tr = model::catalogueIndex(block.type, kModelCount) == kRx80Tr;
    if (!tr && block.angleCheck != 0) {
        return cooling ? Operation::coolingFixedAngle : Operation::heatingFixedAngle;
    }
    if (tr && cooling) {
        return block.startingAngleGiven ? Operation::coolingStartingAngle
                                        : Operation::coolingStartingAngleSearch;
    }
    if (tr) {
        return block.metalRingsGiven ? Operation::heatingMetalRings
                                     : Operation::heatingMetalRingsSearch;
    }
    return cooling ? Operation::coolingAuto : Operation::heatingAuto;
}

bool isHeating(Operation operation) {
    switch (operation) {
    case Operation::heatingFdtz:
    case Operation::heatingFixedAngle:
    case Operation::heatingMetalRings:
    case Operation::heatingMetalRingsSearch:
    case Operation::heatingAuto:
        return true;
    default:
        return false;
    }
}

DiffuserThrow diffuserThrow(const engine::ProductData& data, const model::DesignState& state) {
    const model::VariableDiffuserBlock& v = state.variable;
    JetConditions jet = JetConditions::of(state);
    DiffuserThrow result;
    result.operation = selectOperation(v, jet.dtz);
    // A throw at an angle the design gives keeps its angle when the look-up
    // fails; a search has an angle only when it found one.
    const auto atAngle = [&result](ThrowResult found) {
        result.jet = found;
        result.angleKnown = true;
        result.throwKnown = found.status == 0;
    };
    const auto searched = [&result](ThrowResult found, bool keepsLast) {
        result.jet = found;
        result.throwKnown = found.status == 0 || (keepsLast && found.status == kAngleOutsideTables);
        result.angleKnown = result.throwKnown;
    };
    switch (result.operation) {
    case Operation::ceilingEffect:
        atAngle(Diffuser_Cooling_Ceileff(data, jet));
        break;
    case Operation::coolingFdtz:
    case Operation::heatingFdtz: {
        const bool heating = result.operation == Operation::heatingFdtz;
        const FdtzResult list =
            heating ? Diffuser_Heating_Fdtz(data, jet) : Diffuser_Cooling_Fdtz(data, jet);
        jet.vH1 = kFdtzVelocity;
        searched(heating ? Diffuser_Heating_Auto(data, jet) : Diffuser_Cooling_Auto(data, jet),
                 heating);
        result.angles = list.angles;
        if (list.status != 0) {
            result.jet.status = list.status;
            result.throwKnown = result.angleKnown = false;
        }
        break;
    }
    case Operation::coolingFixedAngle:
        atAngle(Diffuser_Cooling(data, jet, v.bladeAngle));
        break;
    case Operation::heatingFixedAngle:
        atAngle(Diffuser_Heating(data, jet, v.bladeAngle));
        break;
    case Operation::coolingStartingAngle:
        atAngle(Diffuser_Cooling(data, jet, v.startingAngle));
        break;
    case Operation::coolingStartingAngleSearch:
        searched(Diffuser_Cooling_StartingAngle(data, jet), false);
        break;
    case Operation::heatingMetalRings:
        atAngle(Diffuser_Heating(data, jet, Diffuser_AngleBlades(data, jet, v.metalRings)));
        break;
    case Operation::heatingMetalRingsSearch: {
        const MetalRingsResult found = Diffuser_Heating_MetalRings(data, jet);
        searched(found.jet, false);
        result.rings = found.rings;
        break;
    }
    case Operation::coolingAuto:
        searched(Diffuser_Cooling_Auto(data, jet), false);
        break;
    case Operation::heatingAuto:
        searched(Diffuser_Heating_Auto(data, jet), true);
        break;
    }
    return result;
}

std::string statusMessage(int status, bool heating, bool ceilingEffect) {
    switch (status) {
    case kTemperatureOutsideTables:
        return heating ? "Temperature difference database limitation. Maximum temperature "
                         "difference for heating is +15 K."
                       : "Temperature difference database limitation. Maximum temperature "
                         "difference for cooling is -15 K.";
    case kVelocityBelowTables:
        if (ceilingEffect) {
            return "Effective velocity database limitation. Effective velocity at the diffuser "
                   "is outside the allowed range.";
        }
        return heating ? "Effective velocity database limitation. Select smaller dimension of "
                         "the diffuser."
                       : "Effective velocity database limitation. Select bigger dimension of "
                         "the diffuser.";
    case kVelocityAboveTables:
        return heating ? "Effective velocity database limitation. Select bigger dimension of "
                         "the diffuser."
                       : "Effective velocity database limitation. Select smaller dimension of "
                         "the diffuser.";
    case kAngleOutsideTables:
        return std::string(heating ? "Angle of the vanes database limitation. Minimum angle for "
                                     "heating is 45"
                                   : "Angle of the vanes database limitation. Minimum angle for "
                                     "cooling is 30") +
               "\nInstallation height of the diffuser might be too small.";
    case kThrowAboveTables:
        return heating ? kNoSolutionMessage
                       : "Effective velocity database limitation. Select smaller dimension of "
                         "the diffuser.";
    default:
        return {};
    }
}

} // namespace orx::variable
