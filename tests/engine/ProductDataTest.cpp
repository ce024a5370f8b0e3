#include "engine/InMemoryProductData.h"
#include "engine/Interpolation.h"
#include "engine/SqliteProductData.h"
#include "tests/support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace orx::engine {
namespace {

using testing::TempFolder;

// The same small table in both implementations: three rows, a no-value
// field, a number stored as text and a text column. In the SQLite file the
// rows were inserted out of order and one was deleted, so only rowid order
// gives the expected sequence.
struct Implementation {
    const char* name;
    std::function<std::unique_ptr<ProductData>(const TempFolder&)> make;
    friend void PrintTo(const Implementation& i, std::ostream* out) { *out << i.name; }
};

std::unique_ptr<ProductData> makeSqlite(const TempFolder& folder) {
    folder.sqlite("GAdpt", R"(
        CREATE TABLE "ga_100%_supply" (v, dp, note);
        INSERT INTO "ga_100%_supply" (rowid, v, dp, note) VALUES (20, 2, NULL, 'second');
        INSERT INTO "ga_100%_supply" (rowid, v, dp, note) VALUES (10, 1.0, 2.5, 'first');
        INSERT INTO "ga_100%_supply" (rowid, v, dp, note) VALUES (25, 9, 9, 'deleted');
        INSERT INTO "ga_100%_supply" (rowid, v, dp, note) VALUES (30, '3.5', 7, 'third');
        DELETE FROM "ga_100%_supply" WHERE rowid = 25;
    )");
    return std::make_unique<SqliteProductData>(folder.path());
}

std::unique_ptr<ProductData> makeInMemory(const TempFolder&) {
    auto data = std::make_unique<InMemoryProductData>();
    data->addTable("GAdpt", "ga_100%_supply", {"v", "dp", "note"},
                   {{1.0, 2.5, "first"},
                    {2.0, InMemoryProductData::noValue, "second"},
                    {"3.5", 7.0, "third"}});
    return data;
}

class ProductDataLookup : public ::testing::TestWithParam<Implementation> {
protected:
    TempFolder folder;
    std::unique_ptr<ProductData> data = GetParam().make(folder);
};

TEST_P(ProductDataLookup, ReadsFieldsByRowInStorageOrderAndColumnPosition) {
    EXPECT_EQ(data->field("GAdpt", "ga_100%_supply", 0, 0), 1.0);
    EXPECT_EQ(data->field("GAdpt", "ga_100%_supply", 0, 1), 2.5);
    EXPECT_EQ(data->field("GAdpt", "ga_100%_supply", 1, 0), 2.0);
    EXPECT_EQ(data->field("GAdpt", "ga_100%_supply", 1, 1), std::nullopt);
    EXPECT_EQ(data->field("GAdpt", "ga_100%_supply", 2, 0), 3.5);
    EXPECT_EQ(data->field("GAdpt", "ga_100%_supply", 2, 1), 7.0);
    EXPECT_EQ(data->rowCount("GAdpt", "ga_100%_supply"), 3);
}

TEST_P(ProductDataLookup, GivesThePickingGridItsTitlesAndRowsAsText) {
    EXPECT_EQ(data->columnNames("GAdpt", "ga_100%_supply"),
              (std::vector<std::string>{"v", "dp", "note"}));
    const auto rows = data->rows("GAdpt", "ga_100%_supply");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][2], "first");
    EXPECT_EQ(rows[1][1], "");
    EXPECT_EQ(rows[2], (std::vector<std::string>{"3.5", "7", "third"}));
}

struct FailedLookup {
    const char* database;
    const char* table;
    int row;
    int column;
};

TEST_P(ProductDataLookup, NamesDatabaseTableRowAndColumnOfAFailedLookup) {
    const FailedLookup cases[] = {
        {"GAmissing", "ga_100%_supply", 0, 0}, // no database file
        {"GAdpt", "ga_50%_supply", 1, 1},      // no table
        {"GAdpt", "ga_100%_supply", -1, 0},    {"GAdpt", "ga_100%_supply", 3, 0},
        {"GAdpt", "ga_100%_supply", 0, -1},    {"GAdpt", "ga_100%_supply", 0, 3},
        {"GAdpt", "ga_100%_supply", 0, 2}, // text, not a number
    };
    for (const FailedLookup& c : cases) {
        SCOPED_TRACE(std::string(c.database) + " " + c.table + " " + std::to_string(c.row) + " " +
                     std::to_string(c.column));
        try {
            data->field(c.database, c.table, c.row, c.column);
            ADD_FAILURE() << "no error";
        } catch (const ProductDataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.database), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("\"") + c.table + "\""), std::string::npos)
                << message;
            EXPECT_NE(message.find("row " + std::to_string(c.row)), std::string::npos) << message;
            EXPECT_NE(message.find("column " + std::to_string(c.column)), std::string::npos)
                << message;
        }
    }
    EXPECT_THROW(data->rows("GAdpt", "ga_50%_supply"), ProductDataError);
    EXPECT_THROW(data->columnNames("GAmissing", "ga_100%_supply"), ProductDataError);
}

INSTANTIATE_TEST_SUITE_P(, ProductDataLookup,
                         ::testing::Values(Implementation{"Sqlite", makeSqlite},
                                           Implementation{"InMemory", makeInMemory}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteProductData, TableNamesAreOnlyEverNames) {
    TempFolder folder;
    folder.sqlite("SLdpt", R"(
        CREATE TABLE "SL10-1_7" (q, dp);
        INSERT INTO "SL10-1_7" VALUES (10, 4.5);
        CREATE TABLE "odd ""quoted"" name" (x);
        INSERT INTO "odd ""quoted"" name" VALUES (42);
    )");
    const SqliteProductData data(folder.path());
    EXPECT_EQ(data.field("SLdpt", "SL10-1_7", 0, 1), 4.5);
    EXPECT_EQ(data.field("SLdpt", "odd \"quoted\" name", 0, 0), 42.0);
    // Pasted into the statement without quoting, this name would read
    // "SL10-1_7" with no rows.
    EXPECT_THROW(data.rowCount("SLdpt", "SL10-1_7\" WHERE 0 --"), ProductDataError);
    EXPECT_THROW(data.rowCount("SLdpt", "SL10-1_7; DROP TABLE x"), ProductDataError);
    EXPECT_THROW(data.field("../SLdpt", "SL10-1_7", 0, 0), ProductDataError);
    // Cut at the NUL, these would name SLdpt.db and the table "SL10-1_7".
    using namespace std::string_literals;
    EXPECT_THROW(data.field("SLdpt.db\0"s, "SL10-1_7", 0, 0), ProductDataError);
    EXPECT_THROW(data.rowCount("SLdpt", "SL10-1_7\0"s), ProductDataError);
}

TEST(SqliteProductData, KeepsTheFileOpenAndTheTableReadOnce) {
    TempFolder folder;
    folder.sqlite("dc", "CREATE TABLE met (activity, wm2, met); "
                        "INSERT INTO met VALUES ('Seated', 58, 1.0), ('Walking', 110, 1.9);");
    const SqliteProductData data(folder.path());
    EXPECT_EQ(data.field("dc", "met", 0, 2), 1.0);
    std::filesystem::remove(folder.path() / "dc.db");
    EXPECT_EQ(data.field("dc", "met", 1, 2), 1.9);
}

TEST(SqliteProductData, RefusesAFileThatIsNoDatabase) {
    TempFolder folder;
    folder.write("dc.db", "met,clo\n1,2\n");
    const SqliteProductData data(folder.path());
    EXPECT_THROW(data.field("dc", "met", 0, 0), ProductDataError);
}

TEST(RowInterval, IsTheRowAtOrBelowAndTheWeightOfTheNext) {
    const std::vector<double> nodes{1.0, 2.0, 4.0};
    struct Case {
        double v;
        int row;
        double weight;
    };
    const Case cases[] = {
        {0.5, 0, -0.5}, {1.0, 0, 0.0}, {1.25, 0, 0.25}, {2.0, 1, 0.0},
        {3.0, 1, 0.5},  {4.0, 2, 0.0}, {9.0, 2, 0.0},
    };
    for (const Case& c : cases) {
        const RowInterval at = rowInterval(nodes, c.v);
        EXPECT_EQ(at.row, c.row) << c.v;
        EXPECT_DOUBLE_EQ(at.weight, c.weight) << c.v;
    }
    EXPECT_EQ(rowInterval(std::vector<double>{3.0}, 5.0).row, 0);
}

TEST(FieldBetweenRows, ReadsANodesRowAndTheStraightLineBetweenTwoRows) {
    InMemoryProductData data;
    // 0.1 is not a float: the fields come back in single precision.
    data.addTable("GAlw", "rows", {"a", "b"}, {{10.0, 0.1}, {20.0, 1.0}, {40.0, 2.0}});
    const std::vector<double> nodes{1.0, 2.0, 4.0};
    struct Case {
        double v;
        int column;
        double value;
    };
    const Case cases[] = {
        {1.0, 0, 10.0}, // on the first node
        {1.5, 0, 15.0}, // half way to the second
        {3.0, 0, 30.0}, // between the second and the third
        {4.0, 0, 40.0}, // on the last node
        {5.0, 0, 40.0}, // beyond the last: its row
        {1.0, 1, static_cast<double>(0.1f)},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(fieldBetweenRows(data, "GAlw", "rows", nodes, c.v, c.column), c.value)
            << c.v << " column " << c.column;
    }
    EXPECT_EQ(singlePrecisionField(data, "GAlw", "rows", 0, 1), 0.1f);
    EXPECT_THROW(fieldBetweenRows(data, "GAlw", "missing", nodes, 1.5, 0), ProductDataError);
}

TEST(SpectrumBetweenRows, ReadsEveryBandOfTheRowsAroundV) {
    InMemoryProductData data;
    const std::vector<std::string> bands{"63", "125", "250", "500", "1k", "2k", "4k", "8k"};
    data.addTable("GAlw", "levels", bands,
                  {{40.0, 41.0, 42.0, 43.0, 44.0, 45.0, 46.0, 47.0},
                   {50.0, 51.0, 52.0, 53.0, 54.0, 55.0, 56.0, 0.1}});
    const std::vector<double> nodes{2.0, 4.0};
    const Spectrum between = spectrumBetweenRows(data, "GAlw", "levels", nodes, 3.0);
    for (int k = 0; k + 1 < kBandCount; ++k) {
        EXPECT_FLOAT_EQ(between[static_cast<std::size_t>(k)], 45.0f + k) << k;
    }
    EXPECT_FLOAT_EQ(between[7], static_cast<float>(47.0 + 0.5 * (0.1f - 47.0)));
    const Spectrum last = spectrumBetweenRows(data, "GAlw", "levels", nodes, 4.0);
    EXPECT_EQ(last[0], 50.0f);
    EXPECT_EQ(last[7], 0.1f);
    EXPECT_THROW(spectrumBetweenRows(data, "GAlw", "missing", nodes, 3.0), ProductDataError);
}

} // namespace
} // namespace orx::engine
