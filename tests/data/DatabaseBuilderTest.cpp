#include "data/tool/DatabaseBuilder.h"

#include "engine/SqliteProductData.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace orx::data {
namespace {

using orx::testing::TempFolder;

TEST(CsvTable, ReadsTitlesTypesQuotesCommentsAndNoValue) {
    const CsvTable table = parseCsvTable("# Source: a catalogue, page 12\n"
                                         "\n"
                                         "Type, \"v [m/s]\",\"Say \"\"hi\"\"\"\r\n"
                                         "\"A, wide\",  1.5 ,12\r\n"
                                         "B,,\"0100\"\n"
                                         "C,-2e-1,x",
                                         "data/GAdpt/ga_100%_supply.csv");
    EXPECT_EQ(table.name, "ga_100%_supply");
    EXPECT_EQ(table.columns, (std::vector<std::string>{"Type", "v [m/s]", "Say \"hi\""}));
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0],
              (std::vector<FieldValue>{std::string("A, wide"), 1.5, std::int64_t{12}}));
    EXPECT_EQ(table.rows[1],
              (std::vector<FieldValue>{std::string("B"), Null{}, std::string("0100")}));
    EXPECT_EQ(table.rows[2], (std::vector<FieldValue>{std::string("C"), -0.2, std::string("x")}));
}

struct BadSource {
    const char* text;
    int line;
    const char* reason;
};

TEST(CsvTable, NamesFileAndLineOfAFault) {
    const BadSource cases[] = {
        {"# only a comment\n", 1, "no header row"},
        {"a,b\n1,2\n\n# note\n3\n", 5, "the row has 1 fields, the header has 2"},
        {"a,b\n1,2,3\n", 2, "the row has 3 fields, the header has 2"},
        {"a,b\n1,\"2\n3,4\n", 2, "a quoted field is not closed"},
        {"a,b\n1,\"2\"x\n", 2, "text after the closing quote"},
        {"a,b\n1,2\"\n", 2, "a double quote inside an unquoted field"},
        {"a,,c\n", 1, "an empty column title"},
        {"v,V\n", 1, "appears twice"},
        {"v,RowId\n", 1, "reserved for the row number"},
        {"oid,v\n", 1, "reserved for the row number"},
    };
    for (const BadSource& c : cases) {
        try {
            parseCsvTable(c.text, "data/dc/met.csv");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SourceError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("data/dc/met.csv:" + std::to_string(c.line) + ": ", 0), 0u)
                << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

TEST(DatabaseBuilder, BuildsTablesThatTheLookUpReadsByTheirFileNames) {
    TempFolder folder;
    const auto supply = folder.write("src/ga_100%_supply.csv", "v,dp\n1,2.5\n2,\n");
    const auto slot = folder.write("src/SL10-1_7.csv", "q,Lw,note\n10,35,\"low, quiet\"\n");
    buildDatabase(folder.path() / "GAdpt.db", {supply, slot});

    const engine::SqliteProductData data(folder.path());
    EXPECT_EQ(data.field("GAdpt", "ga_100%_supply", 0, 1), 2.5);
    EXPECT_EQ(data.field("GAdpt", "ga_100%_supply", 1, 1), std::nullopt);
    EXPECT_EQ(data.field("GAdpt", "SL10-1_7", 0, 1), 35.0);
    EXPECT_EQ(data.rows("GAdpt", "SL10-1_7")[0][2], "low, quiet");
    EXPECT_EQ(data.columnNames("GAdpt", "SL10-1_7"), (std::vector<std::string>{"q", "Lw", "note"}));
}

TEST(DatabaseBuilder, ABadSourceLeavesNoDatabaseBehind) {
    TempFolder folder;
    const auto good = folder.write("met.csv", "a,b\n1,2\n");
    const auto bad = folder.write("clothing.csv", "a,b\n1,2\n3\n");
    const auto output = folder.path() / "dc.db";
    buildDatabase(output, {good});
    ASSERT_TRUE(std::filesystem::exists(output));

    EXPECT_THROW(
        {
            try {
                buildDatabase(output, {good, bad});
            } catch (const SourceError& error) {
                EXPECT_NE(std::string(error.what()).find("clothing.csv:3: "), std::string::npos);
                throw;
            }
        },
        SourceError);
    // Neither the older file nor a half-written one remains.
    EXPECT_FALSE(std::filesystem::exists(output));
    buildDatabase(output, {good});
    EXPECT_THROW(buildDatabase(output, {good, good}), DatabaseError); // table "met" twice
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "dc.db.part"));
}

} // namespace
} // namespace orx::data
