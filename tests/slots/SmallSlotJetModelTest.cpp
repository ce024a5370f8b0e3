#include "slots/SmallSlotJetModel.h"

#include "engine/InMemoryProductData.h"
#include "engine/SqliteProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "model/PhysicalConstants.h"
#include "slots/SlotCatalogue.h"
#include "slots/SmallSlotKit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orx::slots {
namespace {

using namespace tform30;

// Quotient tables whose every value names its table, row and column:
// table t (0.1 steps), row r (0.01), column i (0.001 * i down from 0.9).
engine::InMemoryProductData quotientTables() {
    engine::InMemoryProductData data;
    const std::vector<std::string> names{"SL10-1_6", "SL10-2_6", "SL10-3_6",
                                         "SL10-4_6", "SL20-1_6", "SL30-1_6"};
    std::vector<std::string> columns;
    for (int i = 1; i <= 10; ++i) {
        columns.push_back(std::to_string(i) + " m");
    }
    for (std::size_t t = 0; t < names.size(); ++t) {
        std::vector<std::vector<engine::InMemoryProductData::Cell>> rows;
        for (int r = 0; r < 2; ++r) {
            std::vector<double> values;
            for (int i = 0; i < 10; ++i) {
                values.push_back(0.9 - 0.1 * static_cast<double>(t) - 0.01 * r - 0.001 * i);
            }
            rows.emplace_back(values.begin(), values.end());
        }
        data.addTable(kSlotQuotientDatabase, names[t], columns, std::move(rows));
    }
    return data;
}

// A classroom cooled from SL-10/1 diffusers in the ceiling.
SmallSlotInputs ceiling() {
    SmallSlotInputs in;
    in.type = kSl10;
    in.slots = 1;
    in.supply = kOneSided;
    in.Vol = 40.0;
    in.to = 24.0;
    in.tz = 289.0;
    in.H = 3.2;
    in.occupiedZone = 1.8;
    in.H1 = 1.4;
    in.dl = 4.0;
    in.X1 = 2.0;
    in.X2 = 2.0;
    in.nl = 2;
    in.spaceLength = 8.0;
    in.vH1 = 0.2;
    in.Hw = 2.2;
    return in;
}

TEST(SmallSlotJetModel, QuotientTableByModelSlotsAndSupplyClampedToItsColumns) {
    const engine::InMemoryProductData data = quotientTables();
    struct Case {
        int type, slots, supply;
        double x;
        double expected;
    };
    const std::vector<Case> cases{
        {kSl10, 1, kOneSided, 0.5, 0.9},           // below 1 m: column 0
        {kSl10, 1, kOneSided, 12.0, 0.891},        // beyond 10 m: column 9 at full weight
        {kSl10, 1, kOneSided, 10.0, 0.891},        // 10 m itself: bracket 8
        {kSl10, 1, kOneSided, 2.5, 0.8985},        // halfway between columns 1 and 2
        {kSl10, 1, kAlternateSided, 1.0, 0.89},    // second row
        {kSl10, 1, kTwoThirdsOneThird, 1.0, 0.89}, // second row
        {kSl10, 1, kCoolingWall, 1.0, 0.9},        // first row
        {kSl10, 2, kTwoSided, 1.0, 0.9},           // one slot to each side: "-1_6"
        {kSl10, 2, kOneSided, 1.0, 0.8},           // "-2_6"
        {kSl10, 3, kOneSided, 1.0, 0.7},           // "-3_6"
        {kSl10, 4, kTwoSided, 1.0, 0.8},           // two slots to each side: "-2_6"
        {kSl10, 4, kAlternateSided, 1.0, 0.59},    // "-4_6", second row
        {kSl20, 1, kOneSided, 1.0, 0.5},           // "SL20-1_6"
        {kSl30, 1, kOneSided, 1.0, 0.4},           // "SL30-1_6"
    };
    for (const Case& c : cases) {
        SmallSlotInputs in = ceiling();
        in.type = c.type;
        in.slots = c.slots;
        in.supply = c.supply;
        const JetValue tq = Diffuser_TQ(data, in, c.x);
        EXPECT_EQ(tq.status, kJetValid);
        EXPECT_NEAR(tq.value, c.expected, 1e-6) << c.type << "/" << c.slots << " " << c.supply;
    }
}

// Without a temperature difference there is no buoyancy term: the velocity
// between the diffusers is the node table's at the meeting velocity, held at
// the first node below it and at the last above it.
TEST(SmallSlotJetModel, CeilingVelocityFollowsTheNodeTable) {
    const engine::InMemoryProductData data = quotientTables();
    SmallSlotInputs in = ceiling();
    in.tz = in.To();
    in.supply = kAlternateSided;
    in.Vol = 1.0; // vm far below the first node
    EXPECT_NEAR(Diffuser_Coolalt3_vH1(data, in).value, 0.12 * std::exp(-0.7038 * 1.4), 1e-6);
    in.Vol = 400.0; // far above the last
    EXPECT_NEAR(Diffuser_Coolalt3_vH1(data, in).value, 0.48 * std::exp(-0.3893 * 1.4), 1e-6);

    in.supply = kOneSided;
    // vm = u 3.5 cos 60 sqrt(w0 / (dl/2)) lands halfway between 0.3 and 0.4.
    const double vm = 0.35;
    const double u = vm / (3.5 * 0.5 * std::sqrt(0.015 / 2.0));
    in.Vol = u / (108.69565217391305 * 0.001);
    const double expected = 0.5 * (0.3 * std::exp(-0.4271 * 1.4) + 0.4 * std::exp(-0.428 * 1.4));
    EXPECT_NEAR(Diffuser_Cooling_vH1(data, in).value, expected, 1e-5);
    in.dl = 0.0;
    EXPECT_EQ(Diffuser_Cooling_vH1(data, in).status, kJetNotValid);
}

// A cold jet speeds up as it falls; a path too short for the buoyancy term
// has no real term and is outside the model's range; no horizontal run is
// no line at all.
TEST(SmallSlotJetModel, WallVelocitiesAddTheBuoyancyTermWhereItIsReal) {
    const engine::InMemoryProductData data = quotientTables();
    const SmallSlotInputs in = ceiling();
    SmallSlotInputs isothermal = in;
    isothermal.tz = in.To();
    for (auto f :
         {Diffuser_Cooling_vL, Diffuser_Coolalt_vL, Diffuser_CoolLeft_vL, Diffuser_CoolRight_vL}) {
        const JetValue cold = f(data, in, 1.4, 3.4);
        const JetValue still = f(data, isothermal, 1.4, 3.4);
        EXPECT_EQ(cold.status, kJetValid);
        EXPECT_GT(cold.value, still.value);
        EXPECT_EQ(f(data, in, 0.001, 2.001).status, kJetOutsideRange);
        EXPECT_EQ(f(data, in, 1.4, 1.4).status, kJetNotValid);
    }
    EXPECT_NEAR(Diffuser_CoolLeft_vL(data, isothermal, 1.4, 3.4).value /
                    Diffuser_CoolRight_vL(data, isothermal, 1.4, 3.4).value,
                0.66666 / 0.33333, 1e-4);
    const WallJetValue wall = Diffuser_Wall_vL(data, in, 1.4, 9.4);
    EXPECT_EQ(wall.status, kJetValid);
    EXPECT_LT(wall.dT, 0.0);
}

TEST(SmallSlotJetModel, FreeWallJetEndsAtTheOccupiedZoneOrTheOppositeWall) {
    SmallSlotInputs in = ceiling();
    in.supply = kCoolingWall;
    const WallJetValue jet = Diffuser_Wall_vH1(in);
    ASSERT_EQ(jet.status, kJetValid);
    EXPECT_GT(jet.path, 0.0);
    EXPECT_GT(jet.v, 0.0);
    EXPECT_LT(jet.dT, 0.0);

    SmallSlotInputs shortRoom = in;
    shortRoom.spaceLength = 0.5;
    EXPECT_EQ(Diffuser_Wall_vH1(shortRoom).status, kJetNotValid);
    for (const double Hw : {1.8, 1.5}) {
        SmallSlotInputs low = in;
        low.Hw = Hw;
        EXPECT_EQ(Diffuser_Wall_vH1(low).status, kJetNotValid) << Hw;
    }
}

// The Coanda rule and the Results page agree: more than 0.3 m of gap is a
// free jet; 0.3 m and less clings to the ceiling.
TEST(SmallSlotJetModel, GapAboveThreeTenthsIsAFreeWallJet) {
    SmallSlotInputs in = ceiling();
    in.supply = kCoolingWall;
    in.angle = 0.0;
    const double halfSlot = 0.0075;
    in.Hw = in.H - 0.3 - halfSlot + 1e-9;
    EXPECT_FALSE(isFreeWallJet(in));
    in.Hw = in.H - 0.3 - halfSlot - 1e-9;
    EXPECT_TRUE(isFreeWallJet(in));

    // The Results page of the cooling wall design of those inputs.
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    model::DesignState state;
    state.spaceLength = in.spaceLength;
    state.spaceHeight = in.H;
    state.occupiedZoneHeight = in.occupiedZone;
    state.to = in.to;
    state.tz = in.tz;
    state.vH1 = in.vH1;
    state.slot.supply = kCoolingWall;
    state.slot.Vol = in.Vol;
    const auto text = [&](double Hw) {
        state.slot.H = Hw;
        return SmallSlotKit(state, data, model::NumberFormat('.')).sheet().text();
    };
    EXPECT_NE(text(in.H - 0.3 - halfSlot - 1e-9).find("Mean air velocity at the distance H1"),
              std::string::npos);
    EXPECT_NE(text(in.H - 0.3 - halfSlot + 1e-9)
                  .find("Mean air velocity by the wall at the "
                        "occupied zone level"),
              std::string::npos);
}

TEST(SmallSlotJetModel, HeatingThrowsStartAtZeroAndNeedWarmAir) {
    SmallSlotInputs in = ceiling();
    in.tz = 303.0;
    in.slots = 2;
    in.angle = -30.0;
    using Throw = ThrowValue (*)(const SmallSlotInputs&);
    for (const Throw f : {Throw{Diffuser_HeatingVertical_h1}, Throw{Diffuser_Heating2Sided_h1},
                          Throw{Diffuser_HeatingInclined_h1}, Throw{Diffuser_HeatingWallJet_h1}}) {
        const ThrowValue normal = f(in);
        ASSERT_EQ(normal.status, kJetValid);
        EXPECT_GT(normal.h1, 0.0);
        EXPECT_GE(normal.h1max, normal.h1);

        SmallSlotInputs fast = in;
        fast.vH1 = 50.0; // the first step is already slower
        EXPECT_EQ(f(fast).h1, 0.0);

        SmallSlotInputs cold = in;
        cold.tz = 289.0;
        EXPECT_EQ(f(cold).status, kJetNotValid);
    }
    // Narrower in the alternate slots: c = 0.5 against 0.7071.
    SmallSlotInputs slow = in;
    slow.vH1 = 0.6;
    EXPECT_LE(Diffuser_HeatingInclined_h1(slow).h1, Diffuser_Heating2Sided_h1(slow).h1);
}

TEST(SmallSlotJetModel, SeparationPointOnlyForColdCeilingJets) {
    SmallSlotInputs in = ceiling();
    const JetValue distance = separationDistance(in);
    ASSERT_EQ(distance.status, kJetValid);
    const double u = 108.69565217391305 * 0.001 * 40.0;
    const double Ar = (-8.0 * model::kGravity * 0.015 / 297.0) / u / u;
    EXPECT_NEAR(distance.value, 2.5 * 0.015 / std::pow(std::abs(Ar), 0.66666), 1e-3);

    for (const int supply : {kTwoThirdsOneThird, kHeatingVertical, kHeatingWall}) {
        SmallSlotInputs other = in;
        other.supply = supply;
        EXPECT_EQ(separationDistance(other).status, kJetNotValid) << supply;
    }
    in.tz = in.To(); // no temperature difference: no separation, no division by zero
    EXPECT_EQ(separationDistance(in).status, kJetNotValid);
}

TEST(SmallSlotJetModel, WallAngleFollowsTheModeAndTheTrackBarRange) {
    EXPECT_EQ(wallJetAngle(kCoolingWall, 25.0), 25.0);
    EXPECT_EQ(wallJetAngle(kCoolingWall, -25.0), 25.0);
    EXPECT_EQ(wallJetAngle(kHeatingWall, 25.0), -25.0);
    EXPECT_EQ(wallJetAngle(kHeatingWall, 90.0), -60.0);
    EXPECT_EQ(wallJetAngle(kOneSided, 25.0), 0.0);
}

} // namespace
} // namespace orx::slots
