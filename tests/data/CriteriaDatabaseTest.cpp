#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"

#include <gtest/gtest.h>

namespace orx::engine {
namespace {

// The columns the picking dialogs copy, with the range a reference value of
// that quantity must lie in.
struct CopiedColumn {
    const char* table;
    int column;
    double lowest;
    double highest;
};

TEST(CriteriaTables, HoldANumberInEveryCopiedColumnOfEveryRow) {
    const SqliteProductData data(dataFolder());
    const CopiedColumn columns[] = {
        {"met", 2, 0.7, 8.0},        // met
        {"clothing", 1, 0.0, 4.0},   // clo
        {"occupancy", 1, 0.01, 3.0}, // occupants per m2 floor
        {"polload", 1, 0.5, 30.0},   // olf per occupant
        {"polload", 2, 10.0, 200.0}, // CO2, l/h per occupant
        {"polloadb", 1, 0.01, 1.0},  // olf per m2 floor
    };
    for (const CopiedColumn& c : columns) {
        const int rows = data.rowCount("dc", c.table);
        EXPECT_GE(rows, 5) << c.table;
        EXPECT_EQ(data.rows("dc", c.table).size(), static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row) {
            const std::optional<double> value = data.field("dc", c.table, row, c.column);
            ASSERT_TRUE(value) << c.table << " row " << row;
            EXPECT_GE(*value, c.lowest) << c.table << " row " << row;
            EXPECT_LE(*value, c.highest) << c.table << " row " << row;
        }
    }
}

// A copied column and a column of the same quantity in other units beside
// it: a swap of the two, or a value typed into the wrong one, breaks the
// conversion.
struct ConvertedColumn {
    const char* table;
    int column;
    int otherUnitColumn;
    double otherUnitsPerUnit;
    double tolerance; // in the copied column's unit
};

TEST(CriteriaTables, ShowEachCopiedValueInItsOtherUnitBeside) {
    const SqliteProductData data(dataFolder());
    const ConvertedColumn columns[] = {
        {"met", 2, 1, 58.2, 0.05},       // met rounded to one decimal, W/m2
        {"clothing", 1, 2, 0.155, 1e-9}, // clo, m2K/W
    };
    for (const ConvertedColumn& c : columns) {
        for (int row = 0; row < data.rowCount("dc", c.table); ++row) {
            const std::optional<double> value = data.field("dc", c.table, row, c.column);
            const std::optional<double> other = data.field("dc", c.table, row, c.otherUnitColumn);
            ASSERT_TRUE(value && other) << c.table << " row " << row;
            EXPECT_NEAR(*other / c.otherUnitsPerUnit, *value, c.tolerance)
                << c.table << " row " << row;
        }
    }
}

} // namespace
} // namespace orx::engine
