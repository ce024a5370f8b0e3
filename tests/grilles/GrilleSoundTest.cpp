#include "grilles/GrilleSound.h"

#include "engine/DataFolder.h"
#include "engine/InMemoryProductData.h"
#include "engine/SqliteProductData.h"
#include "grilles/GrilleCatalogue.h"
#include "model/DesignState.h"
#include "tests/support/RuleTables.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orx::grilles {
namespace {

using Cell = engine::InMemoryProductData::Cell;

// Tables laid out like the grille databases, whose every field tells where it
// was read: pressure drops 100 x (column + 1) + row, band levels 10 + 2 x
// row + 0.1 x band for the open table, 20 dB more for 50 %, 40 for 25 % and
// 60 for damper E. A wrong row, column or interpolation shows as a wrong
// number.
class GrilleSoundData : public ::testing::Test {
protected:
    void SetUp() override {
        addTable(kPressureDropDatabase, "dpt_supply_F", 11, 3,
                 [](int row, int column) { return 100.0 * (column + 1) + row; });
        addTable(kPressureDropDatabase, "dpt_supply_E", 11, 9,
                 [](int row, int column) { return 100.0 * (column + 1) + row; });
        const auto bands = [](double offset) {
            return [offset](int row, int band) {
                return offset + 2.0 * row + 0.1 * band;
            };
        };
        addTable(kSoundPowerDatabase, "ga_100%_supply", 7, 8, bands(10));
        addTable(kSoundPowerDatabase, "ga_50%_supply", 5, 8, bands(30));
        addTable(kSoundPowerDatabase, "ga_25%_supply", 4, 8, bands(50));
        addTable(kSoundPowerDatabase, "ga_E_supply", 5, 8, bands(70));
    }

    void addTable(const char* database, const char* table, int rows, int columns,
                  const orx::testing::CellRule& value) {
        orx::testing::addRuleTable(data, database, table, rows, columns, value);
    }

    engine::InMemoryProductData data;
};

TEST_F(GrilleSoundData, PressureDropReadsANodeRowUnchanged) {
    // 2.5 m/s is row 3: 103 / 203 / 303 Pa at 25 / 50 / 100 %.
    EXPECT_FLOAT_EQ(SupplyGrilleF_dpt(data, 100, 2.5).dpt, 303.0f);
    EXPECT_FLOAT_EQ(SupplyGrilleF_dpt(data, 50, 2.5).dpt, 203.0f);
    EXPECT_FLOAT_EQ(SupplyGrilleF_dpt(data, 25, 2.5).dpt, 103.0f);
    EXPECT_FLOAT_EQ(SupplyGrilleF_dpt(data, 100, 10.0).dpt, 310.0f);
    EXPECT_EQ(SupplyGrilleF_dpt(data, 100, 2.5).status, 0);
}

TEST_F(GrilleSoundData, PressureDropInterpolatesInVelocityThenRegulation) {
    struct Case {
        double reg, veff, dpt;
    };
    for (const Case& c : {
             Case{100, 2.25, 302.5}, // half-way between rows 2 and 3
             Case{100, 9.0, 309.5},  // between 8 (row 9) and 10 (row 10)
             Case{75, 3.5, 254.5},   // 204.5 + 25 x 0.02 x 100
             Case{30, 4.5, 125.5},   // 105.5 + 5 x 0.04 x 100
             Case{50, 6.5, 207.5},   // damper T up to 7 m/s
         }) {
        const engine::TerminalPressureDrop drop = SupplyGrilleF_dpt(data, c.reg, c.veff);
        EXPECT_EQ(drop.status, 0) << c.reg << " " << c.veff;
        EXPECT_NEAR(drop.dpt, c.dpt, 1e-3) << c.reg << " " << c.veff;
    }
}

TEST_F(GrilleSoundData, OperatingPointsOutsideTheTablesGiveCodeOne) {
    struct Case {
        double reg, veff;
    };
    for (const Case& c : {Case{100, 0.99}, Case{100, 10.01}, Case{30, 5.5}, Case{60, 7.1},
                          Case{20, 2.0}, Case{100.5, 2.0}, Case{100, std::nan("")}}) {
        EXPECT_EQ(SupplyGrilleF_dpt(data, c.reg, c.veff).status, 1) << c.reg << " " << c.veff;
    }
    for (const Case& c : {Case{30, 6.1}, Case{60, 8.1}, Case{100, 10.1}}) {
        EXPECT_EQ(SupplyGrilleE_dpt(data, c.reg, c.veff, 0).status, 1) << c.reg << " " << c.veff;
    }
    EXPECT_EQ(SupplyGrilleE_dpt(data, 30, 5.5, 0).status, 0); // E covers 25 % up to 6 m/s
}

TEST_F(GrilleSoundData, DamperEReadsTheColumnsOfItsDuctVelocity) {
    for (int choice = 0; choice < 3; ++choice) {
        EXPECT_FLOAT_EQ(SupplyGrilleE_dpt(data, 25, 2.5, choice).dpt, 100.0f * (choice + 1) + 3);
        EXPECT_FLOAT_EQ(SupplyGrilleE_dpt(data, 50, 2.5, choice).dpt, 100.0f * (choice + 4) + 3);
        EXPECT_FLOAT_EQ(SupplyGrilleE_dpt(data, 100, 2.5, choice).dpt, 100.0f * (choice + 7) + 3);
    }
}

TEST(GrilleSizeCorrection, IsContinuousBetweenItsPoints) {
    EXPECT_DOUBLE_EQ(sizeCorrection(0.1), 0.0);
    EXPECT_NEAR(sizeCorrection(0.03), -7.0 + 4.0 * 0.01 / 0.03, 1e-12); // -5.67 dB
    EXPECT_DOUBLE_EQ(sizeCorrection(0.004), -13.0);
    EXPECT_DOUBLE_EQ(sizeCorrection(0.005), -13.0);
    EXPECT_DOUBLE_EQ(sizeCorrection(0.4), 6.0);
    EXPECT_DOUBLE_EQ(sizeCorrection(2.0), 6.0);
    EXPECT_NEAR(sizeCorrection(0.15), 1.5, 1e-12);
}

TEST_F(GrilleSoundData, SoundPowerBlendsTheRegulationTables) {
    // Aeff = 0.1 m2 (no size correction), no increment; v = 3 m/s is row 2
    // of every table.
    struct Case {
        double reg;
        double band0; // raw 63 Hz level
    };
    for (const Case& c : {Case{100, 14}, Case{75, 14 + 25 * 0.02 * 20}, Case{50, 34},
                          Case{40, 34 + 10 * 0.04 * 20}, Case{25, 54}}) {
        const engine::TerminalSoundPower power = SupplyGrilleF_Lw(data, c.reg, 0.1, 3.0, 0.0);
        ASSERT_EQ(power.status, 0) << c.reg;
        EXPECT_NEAR(power.power.Lw[0], c.band0, 1e-3) << c.reg;
        EXPECT_NEAR(power.power.Lw[7], c.band0 + 0.7, 1e-3) << c.reg;
    }
    // Velocity interpolation on the nodes 1, 2, 3, 4, 6, 8, 10 and the size
    // correction with the sound increment on top.
    const engine::TerminalSoundPower open = SupplyGrilleF_Lw(data, 100, 0.03, 5.0, 2.0);
    ASSERT_EQ(open.status, 0);
    EXPECT_NEAR(open.power.Lw[1], 10 + 2 * 3.5 + 0.1 + sizeCorrection(0.03) + 2.0, 1e-4);
}

TEST_F(GrilleSoundData, SoundPowerRangesFollowTheRegulation) {
    struct Case {
        double reg, veff;
        int code;
    };
    for (const Case& c : {Case{100, 10, 0}, Case{100, 10.5, 1}, Case{75, 6, 0}, Case{75, 6.2, 1},
                          Case{50, 6.5, 1}, Case{30, 4, 0}, Case{30, 5.5, 1}, Case{50, 0.9, 1}}) {
        EXPECT_EQ(SupplyGrilleF_Lw(data, c.reg, 0.1, c.veff, 0).status, c.code)
            << c.reg << " " << c.veff;
    }
}

TEST_F(GrilleSoundData, DamperESoundFollowsItsPressureDrop) {
    GrilleOperatingPoint point;
    point.damper = kDamperE;
    point.reg = 100;
    point.Aeff = 0.1;
    point.veff = 1.0; // dpt = 700 Pa in the fixture: above the 80 Pa of the table
    EXPECT_EQ(SupplyGrilleE_Lw(data, point).status, 1);

    data.addTable(kPressureDropDatabase, "dpt_supply_E",
                  {"a", "b", "c", "d", "e", "f", "g", "h", "i"},
                  std::vector<std::vector<Cell>>(11, std::vector<Cell>(9, Cell{25.0})));
    // 25 Pa lies half-way between the nodes 20 (row 1) and 30 (row 2).
    const engine::TerminalSoundPower power = SupplyGrilleE_Lw(data, point);
    ASSERT_EQ(power.status, 0);
    EXPECT_NEAR(power.power.Lw[0], 73.0, 1e-4);
    data.addTable(kPressureDropDatabase, "dpt_supply_E",
                  {"a", "b", "c", "d", "e", "f", "g", "h", "i"},
                  std::vector<std::vector<Cell>>(11, std::vector<Cell>(9, Cell{11.9})));
    EXPECT_EQ(SupplyGrilleE_Lw(data, point).status, 1);
}

TEST(GrilleRegulation, DamperTAlwaysWorksAtFiftyPercent) {
    EXPECT_EQ(effectiveRegulation(kDamperT, 100.0), 50.0);
    EXPECT_EQ(effectiveRegulation(kDamperF, 80.0), 80.0);
    EXPECT_EQ(effectiveRegulation(kDamperE, 30.0), 30.0);
}

// One grille, one band: Lp = Lw + 10 log10(Q / (4 pi r^2) + 4 rt / (0.163 V)),
// worked out here with the corner directivity of f sqrt(A) = 63 x sqrt(0.1)
// = 19.92, i.e. Q = 4.0 + 0.992 x 0.2 = 4.1984.
TEST_F(GrilleSoundData, RoomSoundPressureSumsTheGrillesOfBothWalls) {
    model::DesignState state;
    state.spaceLength = 8;
    state.spaceWidth = 6;
    state.spaceHeight = 3;
    state.occupiedZoneHeight = 1.8;
    state.reverberationTime = 0.8;
    state.soundIncrement = 20;
    state.grille.type = 4; // GA-50, list B
    state.grille.size = 0; // 225 x 75
    state.grille.damper = kDamperF;
    state.grille.regulation = 100;
    state.grille.nb = 1;
    state.grille.X3 = 1.0;
    state.grille.db = 0;
    state.grille.H = 2.6;
    const double Aeff = grilleDimensions(4, 0).Aeff;
    state.grille.Vol = 3.0 * Aeff * 1000; // 3 m/s: row 2, Lw63 raw = 14 dB

    const engine::RoomPoint receiver{0.0, 3.0, 1.8};
    const engine::TerminalSoundPressure one = LpaSupply(data, state, receiver, 0.1);
    ASSERT_EQ(one.status, 0);
    const double Lw = 14 + sizeCorrection(Aeff) + 20;
    const double dy = 3.0 - (0.225 / 2 + 1.0);
    const double r2 = dy * dy + 0.8 * 0.8;
    const double Q = 4.0 + (63 * std::sqrt(0.1) - 10) / 10 * 0.2;
    const double R = 4 * 0.8 / (0.163 * 8 * 6 * 3);
    EXPECT_NEAR(one.pressure.Lp[0], Lw + 10 * std::log10(Q / (4 * 3.1415927 * r2) + R), 1e-3);

    state.grille.supply = 1;
    const engine::TerminalSoundPressure both = LpaSupply(data, state, receiver, 0.1);
    ASSERT_EQ(both.status, 0);
    const double r2Opposite = r2 + 8.0 * 8.0;
    const double expected =
        10 * std::log10(
                 std::pow(10, 0.1 * (Lw + 10 * std::log10(Q / (4 * 3.1415927 * r2) + R))) +
                 std::pow(10, 0.1 * (Lw + 10 * std::log10(Q / (4 * 3.1415927 * r2Opposite) + R))));
    EXPECT_NEAR(both.pressure.Lp[0], expected, 1e-3);

    state.grille.Vol = 12.0 * Aeff * 1000; // above every table
    EXPECT_EQ(LpaSupply(data, state, receiver, 0.1).status, 1);
}

// The shipped tables against the published estimate of regenerated noise:
// peak octave 10 + 10 log10(A) + 30 log10(dp) at f = 160 u, 3 dB per octave
// less below f and 5 dB per octave less above it; the A level of that
// spectrum, worked out here apart from the program's acoustics.
double estimatedLWA(double area, double dp, double u) {
    constexpr std::array<double, 8> kBands{63, 125, 250, 500, 1000, 2000, 4000, 8000};
    constexpr std::array<double, 8> kWeights{-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};
    const double peak = 10 + 10 * std::log10(area) + 30 * std::log10(dp);
    const double f = 160 * u;
    double energy = 0;
    for (std::size_t k = 0; k < kBands.size(); ++k) {
        const double level = kBands[k] < f ? peak - 3 * std::log2(f / kBands[k])
                                           : peak - 5 * std::log2(kBands[k] / f);
        energy += std::pow(10.0, 0.1 * (level + kWeights[k]));
    }
    return 10 * std::log10(energy);
}

class ShippedGrilleTables : public ::testing::Test {
protected:
    GrilleOperatingPoint damperE(double reg, int choice, double veff) const {
        GrilleOperatingPoint point;
        point.damper = kDamperE;
        point.ductVelocityChoice = choice;
        point.reg = reg;
        point.Aeff = 0.1;
        point.veff = veff;
        return point;
    }

    const engine::SqliteProductData data{engine::dataFolder()};
};

// Ordinary designs with damper E (veff 1.5 to 6 m/s, damper at 50 % or
// more) keep the pressure drop on the 12 to 80 Pa of the E sound table, so
// the Results page shows their sound.
TEST_F(ShippedGrilleTables, DamperEHasSoundAcrossOrdinarySupplyVelocities) {
    for (const double reg : {50.0, 75.0, 100.0}) {
        for (int choice = 0; choice < 3; ++choice) {
            for (const double veff : {1.5, 1.75, 2.5, 3.3, 4.5, 5.5, 6.0}) {
                EXPECT_EQ(SupplyGrilleE_Lw(data, damperE(reg, choice, veff)).status, 0)
                    << "reg " << reg << ", vk choice " << choice << ", veff " << veff;
            }
        }
    }
}

// Each level follows the estimate at its own pressure drop. Damper E at
// veff 1 m/s and vk 8 m/s loses 43.0 Pa across its collar of 0.1 / 8 m2
// and 0.8 Pa on the grille face; the grilles with dampers T and F are
// rated on their face (Aeff, veff).
TEST_F(ShippedGrilleTables, SoundPowerFollowsTheRegeneratedNoiseEstimate) {
    const GrilleOperatingPoint lowFlow = damperE(100, 2, 1.0);
    const engine::TerminalPressureDrop drop = SupplyGrilleE_dpt(data, 100, 1.0, 2);
    ASSERT_EQ(drop.status, 0);
    EXPECT_NEAR(drop.dpt, 43.8, 0.05);
    const double estimate = 10 * std::log10(std::pow(10, 0.1 * estimatedLWA(0.1 / 8, 43.0, 8)) +
                                            std::pow(10, 0.1 * estimatedLWA(0.1, 0.78, 1)));
    const engine::TerminalSoundPower e = SupplyGrilleE_Lw(data, lowFlow);
    ASSERT_EQ(e.status, 0);
    EXPECT_NEAR(e.power.LWA, estimate, 3.0);

    for (const double reg : {100.0, 50.0, 25.0}) {
        // The rows of the tables from 2 m/s; between them the program draws
        // straight lines in veff, which the estimate does not, and at 1 m/s
        // the estimate lies below 0 dB in every band.
        for (const double veff : {2.0, 3.0, 4.0, 6.0, 8.0, 10.0}) {
            const engine::TerminalPressureDrop face = SupplyGrilleF_dpt(data, reg, veff);
            const engine::TerminalSoundPower grille = SupplyGrilleF_Lw(data, reg, 0.1, veff, 0.0);
            if (grille.status != 0) {
                continue;
            }
            ASSERT_EQ(face.status, 0);
            EXPECT_NEAR(grille.power.LWA, estimatedLWA(0.1, face.dpt, veff), 4.0)
                << "reg " << reg << ", veff " << veff;
        }
    }
}

} // namespace
} // namespace orx::grilles
