#include "variable/VariableDiffuserSound.h"

#include "tests/variable/VariableDiffuserFixture.h"

#include <gtest/gtest.h>

namespace orx::variable {
namespace {

using testing::VariableTables;

// Records q = 20, 30, 40, 50, 70, 90 m3/h; dpt = 10 (r + 1) + angle field.
TEST(DiffuserPressureDrop, InterpolatesInFlowAndAngleAndRefusesTheOutside) {
    const VariableTables tables;
    struct Case {
        double q;
        double angle;
        int status;
        float dpt;
    };
    const Case cases[] = {
        {20, 30, 0, 10.0f},  {25, 30, 0, 15.0f},  {90, 90, 0, 67.0f}, {60, 55, 0, 45.0f + 4.5f},
        {19.9, 30, 1, 0.0f}, {90.1, 30, 1, 0.0f}, {40, 29, 1, 0.0f},  {40, 91, 1, 0.0f},
    };
    for (const Case& c : cases) {
        const PressureDrop drop = Diffuser_dpt(tables.data, {0, c.q, c.angle});
        EXPECT_EQ(drop.status, c.status) << c.q << " m3/h at " << c.angle;
        EXPECT_NEAR(drop.dpt, c.dpt, 1e-4) << c.q << " m3/h at " << c.angle;
    }
}

// LwA 40 + r + 0.1 c; band k lies k dB below it.
TEST(DiffuserSoundPower, IsTheOverallLevelPlusTheRelativeBandsAndTheIncrement) {
    const VariableTables tables;
    const SoundPowerResult power = Diffuser_Lw(tables.data, {0, 30.0, 35.0}, 2.0);
    ASSERT_EQ(power.status, 0);
    for (std::size_t k = 0; k < power.power.Lw.size(); ++k) {
        EXPECT_NEAR(power.power.Lw[k], 41.1 - static_cast<double>(k) + 2.0, 1e-4) << k;
    }
    EXPECT_EQ(Diffuser_Lw(tables.data, {0, 100.0, 35.0}, 0.0).status, 1);
}

TEST(DiffuserSoundPressure, EveryDiffuserAtTheInstallationHeightToTheMiddleOfTheRoom) {
    const VariableTables tables;
    model::DesignState state;
    state.spaceLength = 10;
    state.spaceWidth = 8;
    state.spaceHeight = 4;
    state.variable.Vol = 30.0 / 3.6;
    state.variable.H = 3.5;
    state.variable.X1 = 2.5;
    state.variable.dl = 5;
    state.variable.nl = 2;
    state.variable.X3 = 4;
    state.variable.nb = 1;
    const std::vector<engine::RoomPoint> positions = diffuserPositions(state);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[1].x, 7.5);
    EXPECT_EQ(positions[1].y, 4.0);
    EXPECT_EQ(positions[1].z, 3.5);
    const engine::RoomPoint receiver = diffuserReceiver(state);
    EXPECT_EQ(receiver.x, 5.0);
    EXPECT_EQ(receiver.z, state.occupiedZoneHeight);

    const SoundResult one = Diffuser_Lp(tables.data, state, 30.0);
    ASSERT_EQ(one.status, 0);
    state.variable.nb = 2;
    state.variable.db = 0.0;
    const SoundResult two = Diffuser_Lp(tables.data, state, 30.0);
    ASSERT_EQ(two.status, 0);
    // Twice the diffusers at the same places: twice the energy.
    EXPECT_NEAR(two.pressure.Lp[4], one.pressure.Lp[4] + 3.0103, 1e-3);
    state.spaceHeight = 0;
    EXPECT_EQ(Diffuser_Lp(tables.data, state, 30.0).status, 2);
}

// d = 1 + 0.1 r + size index on the records 0.5 ... 7 m/s.
TEST(DiffuserMinimumDistance, InterpolatesInVeffAndClampsToTheTable) {
    const VariableTables tables;
    EXPECT_NEAR(Diffuser_MinimumDistance(tables.data, 2, 0.5), 3.0, 1e-6);
    EXPECT_NEAR(Diffuser_MinimumDistance(tables.data, 2, 0.8), 3.15, 1e-6);
    EXPECT_NEAR(Diffuser_MinimumDistance(tables.data, 2, 0.1), 3.0, 1e-6);
    EXPECT_NEAR(Diffuser_MinimumDistance(tables.data, 2, 25.0), 4.2, 1e-6);
}

} // namespace
} // namespace orx::variable
