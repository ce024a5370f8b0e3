#include "diffusers/DiffuserTableModel.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserTableSound.h"
#include "engine/InMemoryProductData.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <string>

namespace orx::diffusers::table {
namespace {

using engine::InMemoryProductData;
using Cell = InMemoryProductData::Cell;

TEST(DiffuserTableNames, FollowTheNamingRuleOfEachModel) {
    EXPECT_EQ(tableName(kRx20, 0, 1), "RX20400_1");
    EXPECT_EQ(tableName(kRx20, 4, 10), "RX20600D_10");
    EXPECT_EQ(tableName(kRx40, 8, 7), "RX40400_7");
    EXPECT_EQ(tableName(kRx50, 0, 1), "RX50300_8_1");
    EXPECT_EQ(tableName(kRx50, 11, 9), "RX50825_72_9");
    EXPECT_EQ(tableName(kRx60, 0, 1), "RX60310K1");
    EXPECT_EQ(tableName(kRx60, 11, 10), "RX60800R10");
}

// Small tables of the RX-20 400 (flows 100, 150, ..., 350 m3/h) whose fields
// are linear in their row and column numbers, so that every interpolation
// must land on the plane exactly and a row or column taken one off shows.
class DiffuserTableLookups : public ::testing::Test {
protected:
    void SetUp() override {
        in_.type = kRx20;
        in_.size = 0;
        in_.q = 175.0;
        in_.H1 = 1.2;
        in_.dl = 3.0;
        in_.db = 2.0;
        in_.nl = 2;
        in_.nb = 2;
        in_.X1 = 1.0;
        in_.X2 = 1.5;
        in_.X3 = 1.2;
        in_.X4 = 2.0;
        plane(kVelocityDatabase, "RX20400_1", 16, 6, 0.30, 0.01, 0.02);
        plane(kVelocityDatabase, "RX20400_3", 16, 6, 0.20, 0.01, 0.02);
        plane(kVelocityDatabase, "RX20400_2", 31, 8, 0.05, 0.01, 0.001);
        plane(kWallVelocityDatabase, "RX20400_5", 23, 6, 0.15, 0.005, 0.01);
        plane(kWallVelocityDatabase, "RX20400_7", 9, 10, 0.10, 0.02, 0.001);
        plane(kQuotientDatabase, "RX20400_6", 23, 1, 0.30, -0.01, 0.0);
        plane(kPressureDropDatabase, "RX20400_9", 6, 1, 10.0, 5.0, 0.0);
        plane(kSoundDatabase, "RX20400_10", 6, 8, 20.0, 2.0, -4.0);
    }

    void table(const char* database, const std::string& name, int rows, int columns,
               const std::function<Cell(int, int)>& cell) {
        std::vector<std::string> titles;
        for (int c = 0; c < columns; ++c) {
            titles.push_back("f" + std::to_string(c));
        }
        std::vector<std::vector<Cell>> cells(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                cells[static_cast<std::size_t>(r)].push_back(cell(r, c));
            }
        }
        data_.addTable(database, name, titles, cells);
    }

    void plane(const char* database, const std::string& name, int rows, int columns, double base,
               double perRow, double perColumn) {
        table(database, name, rows, columns,
              [=](int r, int c) { return Cell{base + perRow * r + perColumn * c}; });
    }

    // The same table with one field emptied.
    void emptied(const char* database, const std::string& name, int rows, int columns, double base,
                 double perRow, double perColumn, int emptyRow, int emptyColumn) {
        table(database, name, rows, columns, [=](int r, int c) {
            return r == emptyRow && c == emptyColumn ? Cell{InMemoryProductData::noValue}
                                                     : Cell{base + perRow * r + perColumn * c};
        });
    }

    InMemoryProductData data_;
    DiffuserJetInputs in_;
};

TEST_F(DiffuserTableLookups, VelocityBetweenInterpolatesBothStagesOnTheCloseSpacingTable) {
    // Stage 1: d = db = 2.0 m is row 3 1/3, q = 175 m3/h column 1.5:
    // u = 0.20 + 0.01 * 10/3 + 0.02 * 1.5; stage 2: u is row 8 1/6, H1 = 1.2 m
    // column 2.
    const double u = 0.20 + 0.01 * 10.0 / 3.0 + 0.03;
    const TableValue v = Diffuser_vH1(data_, in_);
    ASSERT_EQ(v.status, 0);
    EXPECT_NEAR(v.value, 0.05 + 0.01 * (u - 0.10) / 0.02 + 0.002, 1e-6);
}

TEST_F(DiffuserTableLookups, VelocityBetweenChoosesTheTableBySpacingAndRows) {
    const double closeU = Diffuser_vH1(data_, in_).value;
    // The wide spacing table holds 0.10 m/s more, 5 rows of group 2 higher.
    for (const auto& [dl, nl, nb] : {std::tuple{4.01, 2, 2}, {3.0, 1, 2}, {3.0, 2, 1}}) {
        DiffuserJetInputs in = in_;
        in.dl = dl;
        in.nl = nl;
        in.nb = nb;
        in.db = nb == 1 ? 5.0 : 2.0;
        in.dl = nb == 1 ? 2.0 : dl; // one row along the broad side: d is dl
        const TableValue v = Diffuser_vH1(data_, in);
        ASSERT_EQ(v.status, 0) << dl << " " << nl << " " << nb;
        EXPECT_NEAR(v.value, closeU + 0.05, 1e-6) << dl << " " << nl << " " << nb;
    }
}

TEST_F(DiffuserTableLookups, VelocityBetweenStatusesAndClamps) {
    struct Case {
        const char* what;
        std::function<void(DiffuserJetInputs&)> change;
        int status;
    };
    const Case cases[] = {
        {"flow below the grid", [](auto& in) { in.q = 99.9; }, vH1Status::flow},
        {"flow above the grid", [](auto& in) { in.q = 350.1; }, vH1Status::flow},
        {"last flow of the grid", [](auto& in) { in.q = 350.0; }, 0},
        {"spacing below 1.0 m", [](auto& in) { in.db = 0.99; }, vH1Status::spacing},
        {"spacing of 1.0 m", [](auto& in) { in.db = 1.0; }, 0},
        {"H1 below the first interval", [](auto& in) { in.H1 = 0.79; }, vH1Status::height},
        {"H1 just below 0.8 m", [](auto& in) { in.H1 = 0.79999; }, 0},
        {"H1 of 2.2 m", [](auto& in) { in.H1 = 2.2; }, 0},
        {"H1 above 2.2 m", [](auto& in) { in.H1 = 2.21; }, vH1Status::height},
    };
    for (const Case& c : cases) {
        DiffuserJetInputs in = in_;
        c.change(in);
        EXPECT_EQ(Diffuser_vH1(data_, in).status, c.status) << c.what;
    }
    // A spacing beyond the last row is taken as 5.5 m.
    DiffuserJetInputs far = in_;
    far.db = 7.0;
    DiffuserJetInputs last = in_;
    last.db = 5.5;
    EXPECT_EQ(Diffuser_vH1(data_, far).status, 0);
    EXPECT_FLOAT_EQ(Diffuser_vH1(data_, far).value, Diffuser_vH1(data_, last).value);
}

TEST_F(DiffuserTableLookups, VelocityBetweenReadsOneColumnForAFlowOnTheGrid) {
    // Column 3 (250 m3/h) has no value in the rows of d = 2.0 m.
    emptied(kVelocityDatabase, "RX20400_3", 16, 6, 0.20, 0.01, 0.02, 3, 3);
    in_.q = 200.0;
    const TableValue onGrid = Diffuser_vH1(data_, in_);
    ASSERT_EQ(onGrid.status, 0);
    const double u = 0.20 + 0.01 * 10.0 / 3.0 + 0.02 * 2;
    EXPECT_NEAR(onGrid.value, 0.05 + 0.01 * (u - 0.10) / 0.02 + 0.002, 1e-6);
    in_.q = 210.0;
    EXPECT_EQ(Diffuser_vH1(data_, in_).status, vH1Status::noData);
}

TEST_F(DiffuserTableLookups, VelocityBetweenAtTheEndsOfTheVelocityRange) {
    const auto withU = [&](double u) {
        plane(kVelocityDatabase, "RX20400_3", 16, 6, u, 0.0, 0.0);
        return Diffuser_vH1(data_, in_);
    };
    EXPECT_EQ(withU(0.70).status, vH1Status::exceeds);
    const TableValue justBelow = withU(0.69);
    ASSERT_EQ(justBelow.status, 0);
    EXPECT_NEAR(justBelow.value, 0.05 + 0.01 * 29.5 + 0.002, 1e-6);
    const TableValue slow = withU(0.08);
    EXPECT_EQ(slow.status, 0);
    EXPECT_EQ(slow.value, 0.0f);
    // No data in the second stage is the same fault as in the first.
    emptied(kVelocityDatabase, "RX20400_2", 31, 8, 0.05, 0.01, 0.001, 21, 2);
    EXPECT_EQ(withU(0.53).status, vH1Status::noData);
}

TEST_F(DiffuserTableLookups, VelocityByTheWallInterpolatesBothStagesAndReturnsL) {
    // L = X1 + H1 = 2.2 m is row 3, q column 1.5: u = 0.15 + 0.015 + 0.015;
    // stage 2: u row 1.6, d = 2.0 m field 2.
    const TableValue v = Diffuser_vL(data_, in_);
    ASSERT_EQ(v.status, 0);
    EXPECT_NEAR(v.value, 0.10 + 0.02 * 1.6 + 0.002, 1e-6);
    EXPECT_NEAR(v.L, 2.2, 1e-6);
}

TEST_F(DiffuserTableLookups, VelocityByTheWallStatusesAndClamps) {
    struct Case {
        const char* what;
        std::function<void(DiffuserJetInputs&)> change;
        int status;
        double vL;
    };
    const double u = 0.18;
    const auto byWall = [u](double field) {
        return 0.10 + 0.02 * (u - 0.10) / 0.05 + 0.001 * field;
    };
    const Case cases[] = {
        {"flow outside the grid", [](auto& in) { in.q = 360.0; }, vLStatus::flow, 0.0},
        {"L below 1.6 m", [](auto& in) { in.X1 = 0.39; }, vLStatus::distance, 0.0},
        {"L above 6.0 m", [](auto& in) { in.X1 = in.X2 = 4.81; }, vLStatus::distance, 0.0},
        {"spacing below 1.0 m", [](auto& in) { in.db = 0.5; }, 0, byWall(0)},
        {"spacing above 5.5 m", [](auto& in) { in.db = 8.0; }, 0, byWall(9)},
        {"spacing of 5.25 m in the last field", [](auto& in) { in.db = 5.25; }, 0, byWall(8.5)},
        {"one row along the broad side", [](auto& in) { in.nb = 1, in.dl = 3.0; }, 0, byWall(4)},
        {"a single diffuser", [](auto& in) { in.nl = in.nb = 1; }, 0, byWall(9)},
    };
    for (const Case& c : cases) {
        DiffuserJetInputs in = in_;
        c.change(in);
        const TableValue v = Diffuser_vL(data_, in);
        EXPECT_EQ(v.status, c.status) << c.what;
        EXPECT_NEAR(v.L, std::min(in.X1, in.X2) + in.H1, 1e-6) << c.what;
        if (c.status == 0) {
            EXPECT_NEAR(v.value, c.vL, 1e-6) << c.what;
        }
    }
    // L = 6.0 m lies in the last interval; a null field there is no data.
    in_.X1 = 4.8;
    in_.X2 = 4.8;
    EXPECT_EQ(Diffuser_vL(data_, in_).status, 0);
    emptied(kWallVelocityDatabase, "RX20400_5", 23, 6, 0.15, 0.005, 0.01, 22, 2);
    EXPECT_EQ(Diffuser_vL(data_, in_).status, vLStatus::noData);
}

TEST_F(DiffuserTableLookups, VelocityByTheWallRangeOfTheWallVelocityByModel) {
    const auto withU = [&](const std::string& name, double u) {
        plane(kWallVelocityDatabase, name, 23, 6, u, 0.0, 0.0);
        return Diffuser_vL(data_, in_);
    };
    EXPECT_EQ(withU("RX20400_5", 0.5).status, 0);
    EXPECT_EQ(withU("RX20400_5", 0.51).status, vLStatus::exceeds);
    const TableValue slow = withU("RX20400_5", 0.08);
    EXPECT_EQ(slow.status, 0);
    EXPECT_EQ(slow.value, 0.0f);

    // The RX-40 takes wall velocities up to 0.70 m/s, on 13 rows of group 7.
    in_.type = kRx40;
    in_.size = 0;
    in_.q = 70.0;
    plane(kWallVelocityDatabase, "RX40100_7", 13, 10, 0.10, 0.02, 0.001);
    const TableValue fast = withU("RX40100_5", 0.70);
    ASSERT_EQ(fast.status, 0);
    EXPECT_NEAR(fast.value, 0.10 + 0.02 * 12 + 0.002, 1e-6);
    EXPECT_EQ(withU("RX40100_5", 0.71).status, vLStatus::exceeds);
}

TEST_F(DiffuserTableLookups, RxFiftyWallDistancesRunFromHalfAMetre) {
    in_.type = kRx50;
    in_.size = 0; // 300/8: 50 .. 200 m3/h
    in_.q = 100.0;
    in_.X1 = 0.0;
    in_.H1 = 0.8;
    plane(kWallVelocityDatabase, "RX50300_8_5", 12, 5, 0.15, 0.01, 0.01);
    plane(kWallVelocityDatabase, "RX50300_8_7", 9, 10, 0.10, 0.02, 0.001);
    // L = 0.8 m is row 0.6 of 0.5, 1.0, ...; q = 100 column 2.
    const TableValue v = Diffuser_vL(data_, in_);
    ASSERT_EQ(v.status, 0);
    const double u = 0.15 + 0.006 + 0.02;
    EXPECT_NEAR(v.value, 0.10 + 0.02 * (u - 0.10) / 0.05 + 0.002, 1e-6);
    in_.H1 = 0.49;
    EXPECT_EQ(Diffuser_vL(data_, in_).status, vLStatus::distance);
}

TEST_F(DiffuserTableLookups, TemperatureQuotientsTakeTheirDistances) {
    struct Case {
        const char* what;
        std::function<void(DiffuserJetInputs&)> change;
        HalfSpacing half;
        double L;
    };
    const Case cases[] = {
        {"the smaller spacing", [](auto&) {}, HalfSpacing::db, 2.2},
        {"dl smaller", [](auto& in) { in.dl = 1.6; }, HalfSpacing::dl, 2.0},
        {"one row along the broad side", [](auto& in) { in.nb = 1; }, HalfSpacing::dl, 2.7},
        {"one row along the long side", [](auto& in) { in.nl = 1; }, HalfSpacing::db, 2.2},
        {"a single diffuser", [](auto& in) { in.nl = in.nb = 1, in.db = 3.6; }, HalfSpacing::db,
         3.0},
        {"beyond 6.0 m", [](auto& in) { in.db = in.dl = 11.6; }, HalfSpacing::db, 6.0},
    };
    for (const Case& c : cases) {
        DiffuserJetInputs in = in_;
        c.change(in);
        EXPECT_EQ(dtH1Spacing(in), c.half) << c.what;
        const TableValue tq = Diffuser_dtH1(data_, in);
        ASSERT_EQ(tq.status, 0) << c.what;
        EXPECT_NEAR(tq.L, c.L, 1e-6) << c.what;
        EXPECT_NEAR(tq.value, 0.30 - 0.01 * (c.L - 1.6) / 0.2, 1e-6) << c.what;
    }
    // dtH1 below 1.6 m, and dtL outside 1.6 .. 6.0 m, are out of range.
    in_.H1 = 0.5;
    EXPECT_EQ(Diffuser_dtH1(data_, in_).status, quotientStatus::distance);
    in_.H1 = 1.2;
    in_.X4 = 0.6; // L = min(X1 .. X4) + H1 = 1.8 m
    TableValue tq = Diffuser_dtL(data_, in_);
    ASSERT_EQ(tq.status, 0);
    EXPECT_NEAR(tq.value, 0.29, 1e-6);
    EXPECT_NEAR(tq.L, 1.8, 1e-6);
    in_.X1 = in_.X2 = in_.X3 = in_.X4 = 4.8;
    EXPECT_EQ(Diffuser_dtL(data_, in_).status, 0);
    in_.X1 = in_.X2 = in_.X3 = in_.X4 = 4.81;
    tq = Diffuser_dtL(data_, in_);
    EXPECT_EQ(tq.status, quotientStatus::distance);
    EXPECT_NEAR(tq.L, 6.01, 1e-6);
    in_.X1 = in_.X2 = in_.X3 = in_.X4 = 0.39;
    EXPECT_EQ(Diffuser_dtL(data_, in_).status, quotientStatus::distance);
    // The 1.6 m row without a value: no data next to it.
    emptied(kQuotientDatabase, "RX20400_6", 23, 1, 0.30, -0.01, 0.0, 0, 0);
    in_.X1 = in_.X2 = in_.X3 = in_.X4 = 0.5;
    EXPECT_EQ(Diffuser_dtL(data_, in_).status, quotientStatus::noData);
}

TEST_F(DiffuserTableLookups, PressureDropAndSoundByFlowRows) {
    struct Case {
        double q;
        int status;
        double row; // the row position the flow selects
    };
    for (const Case& c : {Case{100.0, 0, 0.0}, Case{175.0, 0, 1.5}, Case{350.0, 0, 5.0},
                          Case{99.0, 1, 0.0}, Case{351.0, 1, 0.0}}) {
        in_.q = c.q;
        const TableValue dpt = Diffuser_dpt(data_, in_);
        EXPECT_EQ(dpt.status, c.status) << c.q;
        const TableSoundPower sound = Diffuser_Lw(data_, in_, 0.0);
        EXPECT_EQ(sound.status, c.status) << c.q;
        if (c.status == 0) {
            EXPECT_NEAR(dpt.value, 10.0 + 5.0 * c.row, 1e-5) << c.q;
            EXPECT_NEAR(sound.power.Lw[0], 20.0 + 2.0 * c.row, 1e-5) << c.q;
        }
    }
    // A band below 0 dB counts as 0; the increment is added to every band.
    in_.q = 100.0;
    EXPECT_EQ(Diffuser_Lw(data_, in_, 0.0).power.Lw[7], 0.0f);
    EXPECT_NEAR(Diffuser_Lw(data_, in_, 3.0).power.Lw[0], 23.0, 1e-5);
    // A flow on a grid value reads that row only.
    emptied(kPressureDropDatabase, "RX20400_9", 6, 1, 10.0, 5.0, 0.0, 1, 0);
    EXPECT_EQ(Diffuser_dpt(data_, in_).status, 0);
    in_.q = 110.0;
    EXPECT_EQ(Diffuser_dpt(data_, in_).status, quotientStatus::noData);
}

TEST_F(DiffuserTableLookups, InputsThatAreNoNumbersGiveAStatusNeverAValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double bad : {nan, inf, -inf, -1.0, 1e300}) {
        using Field = double DiffuserJetInputs::*;
        for (const Field field : std::initializer_list<Field>{
                 &DiffuserJetInputs::q, &DiffuserJetInputs::H1, &DiffuserJetInputs::dl,
                 &DiffuserJetInputs::db, &DiffuserJetInputs::X1, &DiffuserJetInputs::X4}) {
            DiffuserJetInputs in = in_;
            in.*field = bad;
            for (const TableValue v :
                 {Diffuser_vH1(data_, in), Diffuser_vL(data_, in), Diffuser_dtH1(data_, in),
                  Diffuser_dtL(data_, in), Diffuser_dpt(data_, in)}) {
                EXPECT_TRUE(std::isfinite(v.value)) << bad;
                EXPECT_TRUE(v.status != 0 || (v.value >= 0.0f && v.value < 100.0f)) << bad;
            }
        }
    }
}

TEST_F(DiffuserTableLookups, AMissingTableIsAProductDataErrorNotNoData) {
    in_.size = 1; // RX-20 500 has no tables here
    in_.q = 200.0;
    EXPECT_THROW(Diffuser_vH1(data_, in_), engine::ProductDataError);
    EXPECT_THROW(Diffuser_dpt(data_, in_), engine::ProductDataError);
}

// A pressure-drop or sound look-up that finds no data says so; its status 2
// is not the velocity's "exceeds".
TEST(DiffuserTableErrorLines, EachLookUpNamesItsOwnStatuses) {
    const std::string noData = "\n     Error : There is no data in database !";
    const std::string flow = "\n     Error : Air flow is outside the allowed range !";
    EXPECT_EQ(table::lookUpErrorLine(1), flow);
    EXPECT_EQ(table::lookUpErrorLine(table::quotientStatus::noData), noData);
    EXPECT_EQ(table::vH1ErrorLine(table::vH1Status::noData), noData);
    EXPECT_EQ(table::vLErrorLine(table::vLStatus::noData), noData);
    EXPECT_EQ(table::quotientErrorLine(table::quotientStatus::noData), noData);
    EXPECT_EQ(table::vH1ErrorLine(table::vH1Status::exceeds),
              "\n     Error : Air velocity vH1 exceeds the allowed value of 0.50 m/s !");
    EXPECT_TRUE(table::lookUpErrorLine(0).empty());
}

} // namespace
} // namespace orx::diffusers::table
