#include "nozzles/NozzleSound.h"

#include "engine/DataFolder.h"
#include "engine/InMemoryProductData.h"
#include "engine/SqliteProductData.h"
#include "model/DesignState.h"
#include "nozzles/NozzleCatalogue.h"
#include "tests/support/RuleTables.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orx::nozzles {
namespace {

// Tables laid out like the nozzle databases whose every field tells where it
// was read: pressure drops 100 x (column + 1) + row, band levels 10 + 2 x
// row + 0.1 x band. A wrong row, column or interpolation shows as a wrong
// number.
class NozzleSoundData : public ::testing::Test {
protected:
    void SetUp() override {
        addTable(kPressureDropDatabase, "JN10_dpt", 10, 6,
                 [](int row, int column) { return 100.0 * (column + 1) + row; });
        addTable(kSoundPowerDatabase, "JN10_lw", 8, 8,
                 [](int row, int band) { return 10.0 + 2.0 * row + 0.1 * band; });
    }

    void addTable(const char* database, const char* table, int rows, int columns,
                  const orx::testing::CellRule& value) {
        orx::testing::addRuleTable(data, database, table, rows, columns, value);
    }

    engine::InMemoryProductData data;
};

TEST(NozzlePressureDrop, AxialIsTheDynamicPressureOfTheJet) {
    const engine::TerminalPressureDrop drop = Nozzle_Axial_dpt(10.0);
    EXPECT_EQ(drop.status, 0);
    EXPECT_FLOAT_EQ(drop.dpt, 60.0f);
}

TEST_F(NozzleSoundData, BranchPressureDropReadsTheDuctVelocityColumn) {
    struct Case {
        double u0;
        int choice;
        int code;
        double dpt;
    };
    for (const Case& c : {
             Case{7.0, 0, 0, 100.0},  // first node, vk = 1 m/s
             Case{10.0, 3, 0, 403.0}, // a node of the fourth column, vk = 5 m/s
             Case{13.0, 5, 0, 604.5}, // halfway between 12 and 14 m/s
             Case{30.0, 2, 0, 309.0}, // last node
             Case{6.99, 0, 1, 0.0},   // below the table
             Case{30.01, 0, 1, 0.0},  // above it
         }) {
        const engine::TerminalPressureDrop drop = Nozzle_Branch_dpt(data, c.u0, c.choice);
        EXPECT_EQ(drop.status, c.code) << c.u0;
        if (c.code == 0) {
            EXPECT_NEAR(drop.dpt, c.dpt, 1e-4) << c.u0;
        }
    }
}

// JN-10 size 2 at 260 l/s lies between its rows 5 (245) and 6 (290): a
// third of the way to row 6.
TEST_F(NozzleSoundData, AxialSoundInterpolatesOnTheRowsOfTheSize) {
    const engine::TerminalSoundPower power = Nozzle_Axial_Lw(data, kJn10, 2, 260.0, 0.0);
    ASSERT_EQ(power.status, 0);
    EXPECT_NEAR(power.power.Lw[0], 10 + 2 * (5 + 1.0 / 3), 1e-4);
    EXPECT_NEAR(power.power.Lw[7], 10 + 2 * (5 + 1.0 / 3) + 0.7, 1e-4);
    // JN-10 has seven rows, JN-20 eight: 640 l/s is the last JN-10 4 row,
    // 650 lies beyond it; JN-20 6 reaches 820.
    EXPECT_EQ(Nozzle_Axial_Lw(data, kJn10, 4, 640.0, 0.0).status, 0);
    EXPECT_NEAR(Nozzle_Axial_Lw(data, kJn10, 4, 640.0, 0.0).power.Lw[0], 22.0, 1e-4);
    EXPECT_EQ(Nozzle_Axial_Lw(data, kJn10, 4, 650.0, 0.0).status, 1);
    EXPECT_NEAR(Nozzle_Axial_Lw(data, kJn20, 6, 820.0, 0.0).power.Lw[0], 24.0, 1e-4);
    EXPECT_EQ(Nozzle_Axial_Lw(data, kJn20, 0, 19.0, 0.0).status, 1);
}

TEST_F(NozzleSoundData, BranchSoundFollowsTheOutletVelocityOfTheDuctVelocity) {
    // vk = 1 m/s: u0 = 5 m/s lies below the first row (6.3): no sound lines.
    EXPECT_EQ(Nozzle_Branch_Lw(data, 5.0, 0, 0.0).status, 1);
    const engine::TerminalSoundPower exact = Nozzle_Branch_Lw(data, 9.7, 0, 0.0);
    ASSERT_EQ(exact.status, 0);
    EXPECT_NEAR(exact.power.Lw[0], 14.0, 1e-4);
    // vk = 10 m/s: 21.0 m/s is its last row.
    EXPECT_NEAR(Nozzle_Branch_Lw(data, 21.0, 5, 0.0).power.Lw[0], 24.0, 1e-4);
    EXPECT_EQ(Nozzle_Branch_Lw(data, 21.5, 5, 0.0).status, 1);
    // The sound increment raises every band; no size correction.
    EXPECT_NEAR(Nozzle_Branch_Lw(data, 9.7, 0, 3.0).power.Lw[3], 14.3 + 3.0, 1e-4);
}

model::DesignState hall() {
    model::DesignState state;
    state.spaceLength = 30;
    state.spaceWidth = 18;
    state.spaceHeight = 8;
    state.occupiedZoneHeight = 1.8;
    state.reverberationTime = 1.8;
    state.nozzle.type = kJn10;
    state.nozzle.size = 2;
    state.nozzle.Vol = 150;
    state.nozzle.nb = 6;
    state.nozzle.db = 3;
    state.nozzle.X3 = 1.5;
    state.nozzle.X4 = 1.5;
    state.nozzle.H = 6;
    state.nozzle.X1 = 15;
    return state;
}

TEST(NozzleSoundPressure, EachArrangementHasItsDirectivityAndReceiver) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    model::DesignState state = hall();
    state.nozzle.supply = kOneWall;
    const engine::TerminalSoundPressure wall = LpaSupply(data, state);
    state.nozzle.supply = kOppositeWalls;
    const engine::TerminalSoundPressure opposite = LpaSupply(data, state);
    ASSERT_EQ(wall.status, 0);
    ASSERT_EQ(opposite.status, 0);
    // The opposite wall's row adds its sound, far from the receiver.
    EXPECT_GT(opposite.pressure.LpA, wall.pressure.LpA);
    EXPECT_LT(opposite.pressure.LpA, wall.pressure.LpA + 3.0f);

    state.nozzle.supply = kCeiling;
    EXPECT_DOUBLE_EQ(nozzleReceiver(state).x, 15.0);
    EXPECT_EQ(LpaSupply(data, state).status, 0);
    // A duct always has its nozzles on its side.
    state.nozzle.supply = kOneDuct;
    state.nozzle.installation = kAxial;
    EXPECT_EQ(effectiveInstallation(state), kBranch);
    state.spaceWidth = 0;
    EXPECT_EQ(LpaSupply(data, state).status, 1);
}

} // namespace
} // namespace orx::nozzles
