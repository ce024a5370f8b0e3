#include "engine/InMemoryProductData.h"
#include "engine/Interpolation.h"
#include "engine/ProductDataRules.h"
#include "engine/SqlIdentifier.h"
#include "engine/SqliteHandles.h"
#include "engine/SqliteProductData.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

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

// A database, table and stored value in place of a product-data file, each
// refused with the reason of its table's rule or read as it is.
struct StoredField {
    const char* database;
    const char* table;
    const char* value;  // as SQL writes it
    int column;         // of the two
    const char* reason; // null: the field reads as `expected`
    std::optional<double> expected = std::nullopt;
};

TEST(SqliteProductDataRules, RefuseAFieldItsTableMayNotHoldNamingItsPlace) {
    const StoredField cases[] = {
        // What came out as "dpt = -nan Pa" and "dpt = -3.4 Pa".
        {"GAdpt", "dpt_supply_F", "1e308", 1,
         "the field holds 1e+308, not a pressure drop of 0 to 10000 Pa"},
        {"GAdpt", "dpt_supply_F", "-3.4", 0,
         "the field holds -3.4, not a pressure drop of 0 to 10000 Pa"},
        {"GAdpt", "dpt_supply_F", "10000.5", 0,
         "the field holds 10000.5, not a pressure drop of 0 to 10000 Pa"},
        {"GAdpt", "dpt_supply_E", "9e999", 0,
         "the field holds inf, not a pressure drop of 0 to 10000 Pa"},
        // A number written as text is held to the same range.
        {"GAdpt", "dpt_supply_F", "'12000'", 1,
         "the field holds 12000, not a pressure drop of 0 to 10000 Pa"},
        // No value where the catalogue has no gaps; before, the table
        // diffusers printed it as "Air velocity vH1 exceeds the allowed value".
        {"RXdpt", "RX20400_9", "NULL", 0, "the field holds no value"},
        {"RXvl", "RX20400_7", "NULL", 1, "the field holds no value"},
        {"RX80c", "RX80125_1", "NULL", 0, "the field holds no value"},
        {"GAlw", "ga_100%_supply", "150.5", 0,
         "the field holds 150.5, not a sound level of -150 to 150 dB"},
        {"SLlp", "SL10-1_9", "-151", 1,
         "the field holds -151, not a sound level of -150 to 150 dB"},
        {"RXvh1", "RX60310K2", "-0.1", 0,
         "the field holds -0.1, not an air velocity of 0 to 50 m/s"},
        {"RXdt", "RX20400_6", "1.2", 0,
         "the field holds 1.2, not a temperature quotient of 0 to 1"},
        {"RXdpt", "RX20400_9", "-100", 1,
         "the field holds -100, not an air flow of 0 to 100000 m3/h"},
        {"RX80tr", "RX80tr", "95", 1, "the field holds 95, not a vane angle of 0 to 90 degrees"},
        {"RX80mind", "RX80mind", "-9e999", 0, "the field holds -inf, not a length of 0 to 1000 m"},
        {"dc", "met", "-1", 1, "the field holds -1, not a design criteria figure of 0 to 1000"},
        {"SLdpt", "SL50_dpt", "2e6", 0,
         "the field holds 2000000, not a curve coefficient of -1000000 to 1000000"},
        {"SLdpt", "a table of no rule", "9e999", 0, "the field holds inf, not a finite number"},
        // The ends of a range and what the rules let through.
        {"GAdpt", "dpt_supply_F", "10000", 0, nullptr, 10000.0},
        {"GAdpt", "dpt_supply_F", "0", 1, nullptr, 0.0},
        {"GAlw", "ga_E_supply", "-150", 0, nullptr, -150.0},
        {"SLdpt", "SL50_dpt", "-2.5e-6", 1, nullptr, -2.5e-6},
        // The last column of these tables holds the row's grid node.
        {"RXdt", "RX20400_6", "5.8", 1, nullptr, 5.8},
        {"RXlp", "RX60310K10", "1400", 1, nullptr, 1400.0},
        // The gaps of the catalogue: the calculation reports no data.
        {"RXvh1", "RX20400_2", "NULL", 0, nullptr},
        {"RXvl", "RX50300_8_5", "NULL", 1, nullptr},
        {"RXdt", "RX60310K6", "NULL", 0, nullptr},
        {"RX80c", "RX80125_2", "NULL", 1, nullptr},
        {"RX80h", "RX80800_4", "NULL", 0, nullptr},
        {"SLdpt", "a table of no rule", "-1e308", 1, nullptr, -1e308},
        {"SLdpt", "a table of no rule", "NULL", 0, nullptr},
    };
    for (const StoredField& c : cases) {
        SCOPED_TRACE(std::string(c.database) + " " + c.table + " " + c.value);
        TempFolder folder;
        const std::string table = quotedIdentifier(c.table);
        const std::string stored =
            c.column == 0 ? std::string(c.value) + ", 1" : "1, " + std::string(c.value);
        folder.sqlite(c.database, "CREATE TABLE " + table + " (a, b); INSERT INTO " + table +
                                      " VALUES (" + stored + "), (0.5, 0.5);");
        const SqliteProductData data(folder.path());
        if (c.reason) {
            try {
                data.field(c.database, c.table, 0, c.column);
                ADD_FAILURE() << "no error";
            } catch (const ProductDataError& error) {
                EXPECT_EQ(std::string(error.what()),
                          "Product data " + std::string(c.database) + ", table \"" + c.table +
                              "\", row 0, column " + std::to_string(c.column) + ": " + c.reason);
            }
        } else {
            EXPECT_EQ(data.field(c.database, c.table, 0, c.column), c.expected);
        }
        // One bad field leaves the rest of its table readable.
        EXPECT_EQ(data.field(c.database, c.table, 1, c.column), 0.5);
    }
}

// What stands where a database file belongs, refused before it is opened,
// naming the file: a folder, and a device, which SQLite would read as an
// empty database and answer "no such table". A named pipe is tried by the
// command-line tests, which can give up on a command that waits.
TEST(SqliteProductData, RefusesAPathThatIsNoFileWithoutOpeningIt) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "GAdpt.db");
    std::filesystem::create_symlink("/dev/null", folder.path() / "GAlw.db");
    const SqliteProductData data(folder.path());
    const std::pair<const char*, const char*> cases[] = {{"GAdpt", "a folder"},
                                                         {"GAlw", "a device"}};
    for (const auto& [database, what] : cases) {
        try {
            data.rowCount(database, "dpt_supply_F");
            ADD_FAILURE() << database << ": no error";
        } catch (const ProductDataError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Product data " + std::string(database) + ", table \"dpt_supply_F\": " +
                          (folder.path() / (std::string(database) + ".db")).string() + " is " +
                          what + ", not a database file");
        }
    }
}

// Every table of the built databases has a declared rule, and every field
// that holds a number or no value keeps it: the rules are no tighter than
// the product data the program ships with. The only fields read as errors
// are the names of the criteria tables, which are text.
TEST(ShippedProductData, EveryTableHasARuleThatEveryFieldKeeps) {
    const std::filesystem::path folder(ORX_BUILD_DATA_DIR);
    const SqliteProductData data(folder);
    int databases = 0;
    int fields = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".db") {
            continue;
        }
        ++databases;
        const std::string database = entry.path().stem().string();
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(entry.path().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        const Connection connection(raw);
        sqlite3_stmt* query = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT name FROM sqlite_master WHERE type = 'table'", -1,
                                     &query, nullptr),
                  SQLITE_OK);
        const Statement tables(query);
        while (sqlite3_step(query) == SQLITE_ROW) {
            const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
            EXPECT_NE(tableRule(database, table), nullptr) << database << " " << table;
            const int rows = data.rowCount(database, table);
            const int columns = static_cast<int>(data.columnNames(database, table).size());
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column) {
                    ++fields;
                    try {
                        data.field(database, table, row, column);
                    } catch (const ProductDataError& error) {
                        EXPECT_NE(std::string(error.what()).find("the field holds the text"),
                                  std::string::npos)
                            << error.what();
                    }
                }
            }
        }
    }
    // The 24 databases of data/ hold some 39 000 fields.
    EXPECT_GE(databases, 24);
    EXPECT_GT(fields, 30000);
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
