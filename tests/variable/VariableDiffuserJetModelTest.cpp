#include "variable/VariableDiffuserJetModel.h"

#include "tests/variable/VariableDiffuserFixture.h"

#include <gtest/gtest.h>

namespace orx::variable {
namespace {

using testing::conditions;
using testing::VariableTables;
using testing::veffForRatio;

struct LookUpCase {
    const char* name;
    double dtz;
    double veff;
    double angle;
    int status;
    double h1;
};

// T = 2 + 3c + r, h1 = T (0.5 + 0.02 (angle - 30)).
TEST(DiffuserCooling, TwoStageLookUpAtTheEndsOfEveryGrid) {
    const VariableTables tables;
    const LookUpCase cases[] = {
        {"first ratio, first record", 0.0, veffForRatio(0.03), 30, 0, 2.0 * 0.5},
        {"ratio between fields", 0.0, veffForRatio(0.035), 30, 0, 3.5 * 0.5},
        {"last ratio uses the last interval", 0.0, veffForRatio(0.15), 30, 0, 29.0 * 0.5},
        {"dtz between records", -1.0, veffForRatio(0.03), 30, 0, 2.5 * 0.5},
        {"dtz -15 is the last record", -15.0, veffForRatio(0.03), 50, 0, 6.0 * 0.9},
        {"angle between fields", 0.0, veffForRatio(0.03), 42.5, 0, 2.0 * 0.75},
        {"dtz below -15", -15.1, veffForRatio(0.03), 30, kTemperatureOutsideTables, 0},
        {"ratio below 0.03", 0.0, 7.0, 30, kVelocityBelowTables, 0},
        {"ratio above 0.15", 0.0, 1.0, 30, kVelocityAboveTables, 0},
        {"angle above 50", 0.0, veffForRatio(0.03), 51, kAngleOutsideTables, 0},
        {"angle below 30", 0.0, veffForRatio(0.03), 29, kAngleOutsideTables, 0},
        {"reduced throw above 30", -5.0, veffForRatio(0.15), 30, kThrowAboveTables, 0},
    };
    for (const LookUpCase& c : cases) {
        const ThrowResult result =
            Diffuser_Cooling(tables.data, conditions(c.dtz, c.veff), c.angle);
        EXPECT_EQ(result.status, c.status) << c.name;
        if (c.status == 0) {
            EXPECT_NEAR(result.h1, c.h1, 1e-5) << c.name;
        }
    }
}

// T = 4 + c + r; h1 = 0.5 T at 45 to 0.9 T at 90 degrees.
TEST(DiffuserHeating, TwoStageLookUpAtTheEndsOfEveryGrid) {
    const VariableTables tables;
    const LookUpCase cases[] = {
        {"first velocity, first band", 0.0, 1.5, 45, 0, 4.0 * 0.5},
        {"last velocity and band", 15.0, 5.0, 90, 0, 14.0 * 0.9},
        {"between angle fields", 5.0, 2.0, 80, 0, 6.0 * 0.85},
        {"dtz above 15", 15.1, 2.0, 60, kTemperatureOutsideTables, 0},
        {"veff below 1.5", 5.0, 1.49, 60, kVelocityBelowTables, 0},
        {"veff above 5", 5.0, 5.01, 60, kVelocityAboveTables, 0},
        {"angle below 45", 5.0, 2.0, 44, kAngleOutsideTables, 0},
        {"angle above 90", 5.0, 2.0, 91, kAngleOutsideTables, 0},
    };
    for (const LookUpCase& c : cases) {
        const ThrowResult result =
            Diffuser_Heating(tables.data, conditions(c.dtz, c.veff), c.angle);
        EXPECT_EQ(result.status, c.status) << c.name;
        if (c.status == 0) {
            EXPECT_NEAR(result.h1, c.h1, 1e-5) << c.name;
        }
    }
}

TEST(DiffuserLookUps,
     AReducedThrowBelowTheFirstRecordIsNoThrowAndHeatingStatusFiveTellsNoSolution) {
    VariableTables tables;
    tables.add(kCoolingDatabase, "RX80125_1", 5, 10, [](int, int) { return 0.6; });
    const ThrowResult below = Diffuser_Cooling(tables.data, conditions(0.0, 4.0), 40);
    EXPECT_EQ(below.status, 0);
    EXPECT_EQ(below.h1, 0.0f);

    tables.add(kHeatingDatabase, "RX80125_3", 4, 8, [](int, int) { return 31.0; });
    EXPECT_EQ(Diffuser_Heating(tables.data, conditions(5.0, 2.0), 60).status, kThrowAboveTables);
    EXPECT_EQ(statusMessage(kThrowAboveTables, true), kNoSolutionMessage);
}

TEST(DiffuserCeilingEffect, IsTheCoolingThrowAtThirtyDegrees) {
    const VariableTables tables;
    const ThrowResult result =
        Diffuser_Cooling_Ceileff(tables.data, conditions(0.0, veffForRatio(0.05)));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.angle, 30.0f);
    EXPECT_NEAR(result.h1, 8.0 * 0.5, 1e-5);
}

// T = 8 (ratio 0.05, dtz 0): h1 = 8 (0.5 + 0.02 (angle - 30)), 4.0 at 30 to 7.2 at 50.
TEST(DiffuserCoolingAuto, LowersTheAngleUntilTheThrowStaysOutOfTheOccupiedZone) {
    const VariableTables tables;
    const double veff = veffForRatio(0.05);
    const ThrowResult found = Diffuser_Cooling_Auto(tables.data, conditions(0.0, veff, 5.0));
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.angle, 36.0f);
    EXPECT_NEAR(found.h1, 4.96, 1e-5);
    EXPECT_EQ(Diffuser_Cooling_Auto(tables.data, conditions(0.0, veff, 8.0)).angle, 50.0f);
    EXPECT_EQ(Diffuser_Cooling_Auto(tables.data, conditions(0.0, veff, 3.9)).status,
              kAngleOutsideTables);
    EXPECT_EQ(Diffuser_Cooling_Auto(tables.data, conditions(-16.0, veff, 5.0)).status,
              kTemperatureOutsideTables);
}

// T = 5 (veff 2, dtz 0): h1 = 4.5 at 90, 4.0 at 70, 2.5 at 45 degrees.
TEST(DiffuserHeatingAuto, StopsAtFortyFiveWithTheLastThrowAndStatusFour) {
    const VariableTables tables;
    const ThrowResult found = Diffuser_Heating_Auto(tables.data, conditions(0.0, 2.0, 4.01));
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.angle, 70.0f);
    EXPECT_EQ(Diffuser_Heating_Auto(tables.data, conditions(0.0, 2.0, 5.0)).angle, 90.0f);
    const ThrowResult floor = Diffuser_Heating_Auto(tables.data, conditions(0.0, 2.0, 2.0));
    EXPECT_EQ(floor.status, kAngleOutsideTables);
    EXPECT_EQ(floor.angle, 45.0f);
    EXPECT_NEAR(floor.h1, 2.5, 1e-5);
}

TEST(DiffuserStartingAngle, IsTheLargestAngleWhoseThrowStaysAboveTheZone) {
    const VariableTables tables;
    const double veff = veffForRatio(0.05);
    const ThrowResult found =
        Diffuser_Cooling_StartingAngle(tables.data, conditions(0.0, veff, 5.0));
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.angle, 36.0f);
    EXPECT_EQ(Diffuser_Cooling_StartingAngle(tables.data, conditions(0.0, veff, 100.0)).angle,
              50.0f);
    // Even 30 degrees reaches the zone: nothing recorded is status 4, not a
    // result of unset values.
    const ThrowResult none =
        Diffuser_Cooling_StartingAngle(tables.data, conditions(0.0, veff, 3.9));
    EXPECT_EQ(none.status, kAngleOutsideTables);
    EXPECT_EQ(Diffuser_Cooling_StartingAngle(tables.data, conditions(0.0, 7.0, 5.0)).status,
              kVelocityBelowTables);
}

TEST(DiffuserAngleBlades, RaisesTheTemperatureToTheRingsStartAndLimitsItToThirty) {
    const VariableTables tables;
    JetConditions jet = conditions(4.0, 2.0);
    jet.supplyCelsius = 26.0; // record 12: 66 - 5 rings
    EXPECT_NEAR(Diffuser_AngleBlades(tables.data, jet, 0), 66.0, 1e-5);
    EXPECT_NEAR(Diffuser_AngleBlades(tables.data, jet, 4), 46.0, 1e-5);
    jet.supplyCelsius = 26.25;
    EXPECT_NEAR(Diffuser_AngleBlades(tables.data, jet, 0), 67.5, 1e-5);
    jet.supplyCelsius = 19.0; // three rings start at 23 degC: record 6
    EXPECT_NEAR(Diffuser_AngleBlades(tables.data, jet, 3), 33.0, 1e-5);
    jet.supplyCelsius = 35.0; // the table ends at 30 degC: record 20
    EXPECT_NEAR(Diffuser_AngleBlades(tables.data, jet, 1), 85.0, 1e-5);
}

// ts = 26: 66, 61, 56, 51, 46 degrees for 0..4 rings; T = 5 gives h1 = 3.8,
// 3.55, 3.3, 3.05, 2.55 m.
TEST(DiffuserMetalRings, TheFewestRingsThatKeepTheJetOutOfTheZone) {
    const VariableTables tables;
    JetConditions jet = conditions(0.0, 2.0, 3.4);
    jet.supplyCelsius = 26.0;
    const MetalRingsResult found = Diffuser_Heating_MetalRings(tables.data, jet);
    EXPECT_EQ(found.jet.status, 0);
    EXPECT_EQ(found.rings, 2);
    EXPECT_NEAR(found.jet.angle, 56.0, 1e-5);
    EXPECT_NEAR(found.jet.h1, 3.3, 1e-5);
    jet.Hinst = jet.occupiedZone + 2.0;
    EXPECT_EQ(Diffuser_Heating_MetalRings(tables.data, jet).jet.status, kThrowAboveTables);
    jet.veff = 1.0;
    EXPECT_EQ(Diffuser_Heating_MetalRings(tables.data, jet).jet.status, kVelocityBelowTables);
}

TEST(DiffuserFdtz, ListsTheAutomaticAngleForEachDifferenceAndADashWhereNonePasses) {
    const VariableTables tables;
    // Ratio 0.05 at 0.2 m/s: T = 8 + r; the throw grows with |dtz| until no
    // angle keeps it above 4.6 m.
    const FdtzResult cooling =
        Diffuser_Cooling_Fdtz(tables.data, conditions(-5.0, veffForRatio(0.05), 4.6));
    ASSERT_EQ(cooling.status, 0);
    ASSERT_EQ(cooling.angles.size(), 15u);
    EXPECT_EQ(cooling.angles.front().dtz, -1.0);
    ASSERT_TRUE(cooling.angles.front().angle);
    EXPECT_EQ(*cooling.angles.front().angle, 32.0f); // T = 8.5: 4.59 m at 32 degrees
    EXPECT_EQ(cooling.angles.back().dtz, -15.0);
    EXPECT_FALSE(cooling.angles.back().angle); // T = 12: 6 m even at 30 degrees

    const FdtzResult heating = Diffuser_Heating_Fdtz(tables.data, conditions(5.0, 2.0, 4.4));
    ASSERT_EQ(heating.angles.size(), 15u);
    EXPECT_EQ(heating.angles.front().dtz, 1.0);
    EXPECT_TRUE(heating.angles.front().angle);

    // A velocity outside the tables holds for every difference.
    EXPECT_EQ(Diffuser_Cooling_Fdtz(tables.data, conditions(-5.0, 7.0, 4.6)).status,
              kVelocityBelowTables);
}

TEST(DiffuserDispatch, TheOptionsTakePrecedenceInTheirOrder) {
    struct Case {
        const char* name;
        int type;
        bool ceiling;
        bool fdtz;
        bool fixed;
        bool startingAngle;
        bool rings;
        double dtz;
        Operation expected;
    };
    const Case cases[] = {
        {"ceiling effect first", kRx80, true, true, true, false, false, -4,
         Operation::ceilingEffect},
        {"ceiling effect only cools", kRx80, true, true, true, false, false, 4,
         Operation::heatingFdtz},
        {"fdtz before fixed", kRx80, false, true, true, false, false, -4, Operation::coolingFdtz},
        {"fixed cooling", kRx80, false, false, true, false, false, 0, Operation::coolingFixedAngle},
        {"fixed heating", kRx80, false, false, true, false, false, 4, Operation::heatingFixedAngle},
        {"automatic cooling", kRx80, false, false, false, true, true, -4, Operation::coolingAuto},
        {"automatic heating", kRx80, false, false, false, true, true, 4, Operation::heatingAuto},
        {"TR has no fixed angle", kRx80Tr, false, false, true, true, false, -4,
         Operation::coolingStartingAngle},
        {"TR searches its starting angle", kRx80Tr, false, false, false, false, true, -4,
         Operation::coolingStartingAngleSearch},
        {"TR heats with its rings", kRx80Tr, false, false, false, false, true, 4,
         Operation::heatingMetalRings},
        {"TR searches its rings", kRx80Tr, false, false, false, true, false, 4,
         Operation::heatingMetalRingsSearch},
    };
    for (const Case& c : cases) {
        model::VariableDiffuserBlock block;
        block.type = c.type;
        block.ceilingEffect = c.ceiling ? 1 : 0;
        block.angleFromDtz = c.fdtz;
        block.angleCheck = c.fixed ? 1 : 0;
        block.startingAngleGiven = c.startingAngle;
        block.metalRingsGiven = c.rings;
        EXPECT_EQ(selectOperation(block, c.dtz), c.expected) << c.name;
    }
}

TEST(DiffuserStatusMessages, EachStatusHasTheMessageOfItsMode) {
    EXPECT_EQ(statusMessage(1, false), "Temperature difference database limitation. Maximum "
                                       "temperature difference for cooling is -15 K.");
    EXPECT_EQ(statusMessage(1, true), "Temperature difference database limitation. Maximum "
                                      "temperature difference for heating is +15 K.");
    EXPECT_EQ(statusMessage(2, false),
              "Effective velocity database limitation. Select bigger dimension of the diffuser.");
    EXPECT_EQ(statusMessage(2, true),
              "Effective velocity database limitation. Select smaller dimension of the diffuser.");
    EXPECT_EQ(statusMessage(2, false, true),
              "Effective velocity database limitation. Effective velocity at the diffuser is "
              "outside the allowed range.");
    EXPECT_EQ(statusMessage(3, true),
              "Effective velocity database limitation. Select bigger dimension of the diffuser.");
    EXPECT_EQ(statusMessage(4, false), "Angle of the vanes database limitation. Minimum angle for "
                                       "cooling is 30\nInstallation height of the diffuser might "
                                       "be too small.");
    EXPECT_EQ(statusMessage(4, true), "Angle of the vanes database limitation. Minimum angle for "
                                      "heating is 45\nInstallation height of the diffuser might "
                                      "be too small.");
    EXPECT_EQ(statusMessage(5, false),
              "Effective velocity database limitation. Select smaller dimension of the diffuser.");
}

} // namespace
} // namespace orx::variable
