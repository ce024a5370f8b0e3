#include "slots/SlotSound.h"

#include "engine/DataFolder.h"
#include "engine/InMemoryProductData.h"
#include "engine/SqliteProductData.h"
#include "model/DesignState.h"
#include "slots/SlotCatalogue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orx::slots {
namespace {

using Cell = engine::InMemoryProductData::Cell;

std::vector<Cell> row(std::initializer_list<double> values) {
    return {values.begin(), values.end()};
}

void addTable(engine::InMemoryProductData& data, const char* database, const char* name,
              std::vector<std::vector<Cell>> rows) {
    const std::size_t columns = rows.front().size();
    data.addTable(database, name, std::vector<std::string>(columns, "f"), std::move(rows));
}

// Coefficient tables whose every length column differs, so that the segment
// and its weight show in the result: SL-40 cooling /1 has dpt = Q k f with k
// 0.01, 0.02, 0.03, 0.04 and a closed f of 2, 3, 4, 5; its sound A steps
// 60, 61, 62, 63 dB at the length thresholds, closed 4 dB louder.
engine::InMemoryProductData coefficientTables() {
    engine::InMemoryProductData data;
    std::vector<std::vector<Cell>> cooling(
        4, row({0.01, 0.02, 0.03, 0.04, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5}));
    addTable(data, kSlotPressureDropDatabase, "SL40_dpt_cooling", cooling);
    addTable(data, kSlotPressureDropDatabase, "SL40_dpt_heating",
             std::vector<std::vector<Cell>>(4, row({1, 1, 1, 1, 2, 2, 2, 2})));
    addTable(
        data, kSlotPressureDropDatabase, "SL50_dpt",
        std::vector<std::vector<Cell>>(8, row({0.0, 0.0, 0.001, 0.002, 1, 1, 1, 1, 1, 1, 1, 1})));
    addTable(data, kSlotSoundDatabase, "SL40_lw",
             std::vector<std::vector<Cell>>(
                 8, row({60, -0.05, 61, -0.05, 62, -0.05, 63, -0.05, 0, 0, 0, 0, 4, 4, 4, 4})));
    addTable(
        data, kSlotSoundDatabase, "SL50_lw",
        std::vector<std::vector<Cell>>(8, row({70, 70, -0.03, -0.03, 0, 0, 0, 0, 2, 2, 2, 2})));
    return data;
}

SlotOperatingPoint point(double Ls, double reg = 100.0) {
    SlotOperatingPoint p;
    p.slots = 1;
    p.Ls = Ls;
    p.Vol = 30;
    p.reg = reg;
    return p;
}

// The length interpolation: each segment between the tabulated lengths, the
// last one at full weight at 2.0 m, the first carried on below 0.5 m; and
// the regulation blend from the open to the closed value.
TEST(SlotPressureDrop, InterpolatesInLengthAndBlendsTheRegulation) {
    const engine::InMemoryProductData data = coefficientTables();
    struct Case {
        double Ls;
        double reg;
        double k;
        double f;
    };
    for (const Case& c :
         {Case{2.0, 100, 0.04, 1.0}, Case{2.0, 0, 0.04, 5.0}, Case{0.75, 100, 0.015, 1.0},
          Case{0.3, 100, 0.006, 1.0}, Case{1.0, 50, 0.02, 2.0}, Case{1.25, 0, 0.025, 3.5}}) {
        const SlotOperatingPoint p = point(c.Ls, c.reg);
        const SlotPressureDrop drop = sl40::Diffuser_dpt(data, p);
        ASSERT_EQ(drop.status, 0);
        EXPECT_NEAR(drop.dpt, p.Q() * c.k * c.f, 1e-4 * p.Q()) << c.Ls << " m, " << c.reg << " %";
    }
}

TEST(SlotPressureDrop, HeatingAndTheSl50FormulaHaveTheirOwnShape) {
    const engine::InMemoryProductData data = coefficientTables();
    SlotOperatingPoint p = point(1.5);
    p.heating = true;
    p.slots = 2;
    const double velocityTerm = (p.Q() * 0.6 / p.Ls) / 2;
    EXPECT_NEAR(sl40::Diffuser_dpt(data, p).dpt, velocityTerm * velocityTerm * 0.00475, 1e-4);
    p.reg = 0;
    EXPECT_NEAR(sl50::Diffuser_dpt(data, p).dpt, 0.002 * p.Q() * p.Q(), 1e-3);
}

// A-weighted level of the formula at the threshold Ls reaches, the sound
// increment added once to every band.
TEST(SlotSoundPower, TakesTheLengthThresholdAndAddsTheIncrementOnce) {
    const engine::InMemoryProductData data = coefficientTables();
    const auto formula = [](double A, double Ls, double Q) {
        return 10 *
               std::log10(10 * Ls * std::pow(10.0, 0.1 * A * (1 - std::exp(0.1 * -0.05 * Q / Ls))));
    };
    for (const auto& [Ls, A] : {std::pair{0.99, 60.0}, std::pair{1.0, 61.0}, std::pair{1.6, 62.0},
                                std::pair{2.0, 63.0}}) {
        const SlotOperatingPoint p = point(Ls);
        const SlotSoundPower power = sl40::soundPower(data, p);
        ASSERT_EQ(power.status, 0);
        EXPECT_NEAR(power.power.LWA, formula(A, Ls, p.Q()), 0.01) << Ls;
    }
    SlotOperatingPoint p = point(1.0);
    const SlotSoundPower quiet = sl40::soundPower(data, p);
    p.soundIncrement = 3;
    const SlotSoundPower louder = sl40::soundPower(data, p);
    for (std::size_t k = 1; k < engine::kBandCount; ++k) {
        EXPECT_NEAR(louder.power.Lw[k] - quiet.power.Lw[k], 3.0, 1e-4) << k;
    }
    EXPECT_NEAR(louder.power.LWA - quiet.power.LWA, 3.0, 0.01);
    p.soundIncrement = 0;
    p.reg = 0;
    EXPECT_NEAR(sl40::soundPower(data, p).power.LWA - quiet.power.LWA, 4.0, 0.01);
    p.Ls = 0;
    EXPECT_EQ(sl40::soundPower(data, p).status, 1);
}

// Every diffuser of the ceiling sounds into the room, the directivity taken
// over the slots' jet width times their count times the length.
TEST(SlotRoomSound, PlacesEveryDiffuserInTheCeiling) {
    model::DesignState state;
    state.spaceLength = 12;
    state.spaceWidth = 8;
    state.spaceHeight = 3;
    state.slot.type = kSl40;
    state.slot.length = 1.5;
    state.slot.X1 = 2;
    state.slot.dl = 4;
    state.slot.X4 = 1.5;
    state.slot.db = 2;
    state.slot.nl = 3;
    state.slot.nb = 2;
    const std::vector<engine::RoomPoint> terminals = slotTerminals(state);
    ASSERT_EQ(terminals.size(), 6u);
    EXPECT_DOUBLE_EQ(terminals[1].x, 2.0);
    EXPECT_DOUBLE_EQ(terminals[1].y, 8.0 - (1.5 + 3.5 + 0.75));
    EXPECT_DOUBLE_EQ(terminals[5].x, 10.0);
    EXPECT_DOUBLE_EQ(terminals[5].z, 3.0);
    EXPECT_DOUBLE_EQ(directivityArea(kSl40, 2, 1.5), 0.015 * 2 * 1.5);
    EXPECT_DOUBLE_EQ(directivityArea(kSl50, 3, 2.0), 0.0265 * 3 * 2.0);
}

// The built tables: SL-50 heating with two slots closes its b by the row's
// own ratio of a.
TEST(SlotProductData, HoldsTheDerivedClosedValueOfSl50HeatingWithTwoSlots) {
    const engine::SqliteProductData data(ORX_BUILD_DATA_DIR);
    EXPECT_DOUBLE_EQ(data.field("SLdpt", "SL50_dpt", 5, 2).value(), 0.0008054431);
    EXPECT_DOUBLE_EQ(data.field("SLdpt", "SL50_dpt", 5, 3).value(), 0.0016096);
}

} // namespace
} // namespace orx::slots
