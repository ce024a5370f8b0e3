#include "slots/SmallSlotSound.h"

#include "engine/Directivity.h"
#include "engine/InMemoryProductData.h"
#include "model/DesignState.h"
#include "slots/SlotCatalogue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orx::slots {
namespace {

using Cell = engine::InMemoryProductData::Cell;

// A flow table of `rows` rows whose value 10 r + c names row r and length
// column c, so that the bracket and both weights show in the result.
void addFlowTable(engine::InMemoryProductData& data, const char* database, const char* name,
                  int rows) {
    std::vector<std::vector<Cell>> cells;
    for (int r = 0; r < rows; ++r) {
        const std::vector<double> values{10.0 * r, 10.0 * r + 1, 10.0 * r + 2, 10.0 * r + 3};
        cells.emplace_back(values.begin(), values.end());
    }
    data.addTable(database, name, {"0.5", "1.0", "1.5", "2.0"}, std::move(cells));
}

// Relative spectra whose rows at 2, 3, 5 and 7 m/s hold 0, 1, 2 and 3 dB in
// every band.
void addSpectrum(engine::InMemoryProductData& data, const char* name) {
    std::vector<std::vector<Cell>> cells;
    for (int r = 0; r < 4; ++r) {
        const std::vector<double> values(8, static_cast<double>(r));
        cells.emplace_back(values.begin(), values.end());
    }
    data.addTable(kSlotSoundDatabase, name,
                  std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"},
                  std::move(cells));
}

engine::InMemoryProductData smallTables() {
    engine::InMemoryProductData data;
    addFlowTable(data, kSlotPressureDropDatabase, "SL10-1_7", 12); // 10 .. 120 l/sm
    addFlowTable(data, kSlotPressureDropDatabase, "SL30-1v_7", 7); // 10 .. 70
    addFlowTable(data, kSlotPressureDropDatabase, "SL30-1i_7", 7);
    addFlowTable(data, kSlotSoundDatabase, "SL10-1_8", 12);
    addSpectrum(data, "SL10-1_9");
    return data;
}

SmallSlotOperatingPoint point(int type, int supply, double Vol, double Ls, double reg) {
    SmallSlotOperatingPoint p;
    p.type = type;
    p.supply = supply;
    p.Vol = Vol;
    p.Ls = Ls;
    p.reg = reg;
    return p;
}

TEST(SmallSlotSound, PressureDropInterpolatesFlowAndLengthWithinTheTableRange) {
    const engine::InMemoryProductData data = smallTables();
    struct Case {
        int type, supply;
        double Vol, Ls, reg;
        int status;
        double dpt;
    };
    const std::vector<Case> cases{
        // row 1.5, column 1.5: 16.5, times the open factor 0.845 at 1.25 m
        {kSl10, kOneSided, 25.0, 1.25, 100.0, 0, 16.5 * 0.845},
        // the vertical and wall modes are 1.0 open, 3.3 closed at 1.0 m
        {kSl10, kCoolingWall, 20.0, 1.0, 100.0, 0, 11.0},
        {kSl10, kHeatingVertical, 20.0, 1.0, 0.0, 0, 11.0 * 3.3},
        {kSl10, kOneSided, 20.0, 1.0, 0.0, 0, 11.0 * 3.02},
        // the upper limit reads the last row; 2.0 m and longer the last column
        {kSl10, kOneSided, 120.0, 2.5, 100.0, 0, 113.0 * 0.81},
        {kSl10, kOneSided, 9.99, 1.0, 100.0, 1, 0.0},
        {kSl10, kOneSided, 120.01, 1.0, 100.0, 1, 0.0},
        // SL-30 adds its regulation term: a50 at 50 %, nothing open, a0 closed
        {kSl30, kHeatingVertical, 10.0, 1.0, 50.0, 0, 1.0 + 12.0},
        {kSl30, kOneSided, 10.0, 1.0, 50.0, 0, 1.0 + 25.0},
        {kSl30, kOneSided, 10.0, 1.0, 100.0, 0, 1.0},
        {kSl30, kOneSided, 10.0, 1.0, 0.0, 0, 1.0 + 66.0},
        {kSl30, kOneSided, 70.0, 0.5, 75.0, 0, 60.0 + 0.5 * 7.0},
    };
    for (const Case& c : cases) {
        const SlotPressureDrop drop =
            tform30::Diffuser_dpt(data, point(c.type, c.supply, c.Vol, c.Ls, c.reg));
        EXPECT_EQ(drop.status, c.status) << c.Vol << " " << c.Ls;
        if (c.status == 0) {
            EXPECT_NEAR(drop.dpt, c.dpt, 1e-4) << c.type << " " << c.Vol << " " << c.Ls;
        }
    }
}

// The base level is read by the flow of one diffuser, Vol Ls; the spectrum
// by the slot exit velocity 0.001 Vol / (a n), a = 0.0092 for SL-10.
TEST(SmallSlotSound, SoundPowerIsTheBaseLevelPlusTheSpectrumAtTheExitVelocity) {
    const engine::InMemoryProductData data = smallTables();
    struct Case {
        double Vol, Ls;
        double relative;
    };
    for (const Case& c : {Case{36.8, 1.0, 1.5},  // 4 m/s: halfway from 3 to 5 m/s
                          Case{18.4, 2.0, 0.0},  // 2 m/s
                          Case{9.2, 2.0, 0.0},   // 1 m/s is held at 2 m/s
                          Case{73.6, 1.0, 3.0}}) // 8 m/s is held at 7 m/s
    {
        SmallSlotOperatingPoint p = point(kSl10, kOneSided, c.Vol, c.Ls, 100.0);
        const double flow = c.Vol * c.Ls;
        const double row = (flow - 10.0) / 10.0;
        const double base = 10.0 * row + (c.Ls >= 2.0 ? 3.0 : 1.0);
        const SlotSoundPower power = tform30::soundPower(data, p);
        ASSERT_EQ(power.status, 0) << c.Vol;
        EXPECT_NEAR(power.power.Lw[4], base + c.relative, 1e-3) << c.Vol;
        p.soundIncrement = 4.0;
        EXPECT_NEAR(tform30::soundPower(data, p).power.Lw[4], base + c.relative + 4.0, 1e-3);
    }
    // 70 l/sm over 2 m is 140 l/s, beyond the table's 120 l/s.
    EXPECT_EQ(tform30::soundPower(data, point(kSl10, kOneSided, 70.0, 2.0, 100.0)).status, 1);
}

// Wall diffusers stand on the supply wall at the installation height, the
// receiver in front of them at mid-width.
TEST(SmallSlotSound, WallArrangementStandsOnTheSupplyWall) {
    model::DesignState state;
    state.spaceLength = 8.0;
    state.spaceWidth = 5.0;
    state.occupiedZoneHeight = 1.8;
    state.slot.nb = 2;
    state.slot.length = 1.5;
    state.slot.X3 = 0.5;
    state.slot.db = 1.0;
    state.slot.H = 2.5;
    state.slot.wallSide = 1;
    const std::vector<engine::RoomPoint> terminals = smallSlotWallTerminals(state);
    ASSERT_EQ(terminals.size(), 2u);
    EXPECT_DOUBLE_EQ(terminals[0].x, 8.0);
    EXPECT_DOUBLE_EQ(terminals[0].y, 1.25);
    EXPECT_DOUBLE_EQ(terminals[1].y, 3.75);
    EXPECT_DOUBLE_EQ(terminals[1].z, 2.5);
    const engine::RoomPoint receiver = smallSlotWallReceiver(state);
    EXPECT_DOUBLE_EQ(receiver.x, 8.0);
    EXPECT_DOUBLE_EQ(receiver.y, 2.5);
    EXPECT_DOUBLE_EQ(smallSlotDirectivityArea(kSl20, 3, 2.0), 0.0136 * 3 * 2.0);
}

} // namespace
} // namespace orx::slots
