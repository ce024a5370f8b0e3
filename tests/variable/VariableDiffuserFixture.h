#pragma once

#include "engine/InMemoryProductData.h"
#include "tests/support/RuleTables.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserJetModel.h"
#include "variable/VariableDiffuserSound.h"

#include <string>

namespace orx::variable::testing {

// Small tables of the 125 size whose values follow simple rules, so that
// every look-up can be worked out by hand:
//   cooling stage 1  T = 2 + 3 c + r       (c: velocity-ratio field, r: dtz record)
//   cooling stage 2  h1 = T (0.5 + 0.02 (angle - 30)), 30..50 degrees
//   heating stage 1  T = 4 + c + r         (c: veff field)
//   heating stage 2  h1 = T x 0.5, 0.6, 0.7, 0.8, 0.9 at 45, 50, 60, 70, 90 degrees
//   RX80tr           angle = 30 + 3 r - 5 rings   (r: 0.5 K record from 20 degC)
//   RX80mind         d = 1 + 0.1 r + size index
//   pressure drop    dpt = 10 (r + 1) + c;  sound LwA = 40 + r + 0.1 c, bands -k dB
class VariableTables {
public:
    VariableTables() {
        add(kCoolingDatabase, "RX80125_1", 5, 10, [](int r, int c) { return 2.0 + 3 * c + r; });
        add(kCoolingDatabase, "RX80125_2", 19, 8, [](int r, int c) -> std::optional<double> {
            if (c > 4) {
                return std::nullopt;
            }
            return kReducedThrows[static_cast<std::size_t>(r)] * (0.5 + 0.1 * c);
        });
        add(kHeatingDatabase, "RX80125_3", 4, 8, [](int r, int c) { return 4.0 + c + r; });
        add(kHeatingDatabase, "RX80125_4", 19, 8, [](int r, int c) -> std::optional<double> {
            if (c < 3) {
                return std::nullopt;
            }
            return kReducedThrows[static_cast<std::size_t>(r)] * (0.5 + 0.1 * (c - 3));
        });
        add(kTrDatabase, kTrTable, 21, 5, [](int r, int c) { return 30.0 + 3 * r - 5 * c; });
        add(kMinimumDistanceDatabase, kMinimumDistanceTable, 13, 9,
            [](int r, int c) { return 1.0 + 0.1 * r + c; });
        add(kPressureDropDatabase, "RX80125_7", 6, 8,
            [](int r, int c) { return 10.0 * (r + 1) + c; });
        add(kSoundDatabase, "RX80125_8", 6, 8, [](int r, int c) { return 40.0 + r + 0.1 * c; });
        add(kSoundDatabase, "RX80125_9", 6, 8, [](int, int band) { return -1.0 * band; });
    }

    void add(const char* database, const std::string& table, int rows, int columns,
             const orx::testing::CellRule& value) {
        orx::testing::addRuleTable(data, database, table, rows, columns, value);
    }

    engine::InMemoryProductData data;
};

// Conditions of the 125 size: veff from the velocity ratio at vH1 = 0.2.
inline JetConditions conditions(double dtz, double veff, double clearance = 100.0) {
    JetConditions jet;
    jet.size = 0;
    jet.dtz = dtz;
    jet.vH1 = 0.2;
    jet.veff = veff;
    jet.occupiedZone = 1.8;
    jet.Hinst = 1.8 + clearance;
    jet.supplyCelsius = 22.0 + dtz;
    return jet;
}

inline double veffForRatio(double ratio) {
    return 0.2 / ratio;
}

} // namespace orx::variable::testing
