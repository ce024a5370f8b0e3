#include "app/cli/Command.h"
#include "engine/SqlIdentifier.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace orx::app::cli {
namespace {

using orx::testing::CommandRun;
using orx::testing::runCommand;
using orx::testing::ScopedEnvironment;
using orx::testing::TempFolder;

namespace fs = std::filesystem;

std::string example(const std::string& name) {
    return std::string(ORX_EXAMPLES_DIR "/") + name + ".orx";
}

// A data folder that the commands read through ORX_DATA_DIR: the built
// databases, each a link, until a test puts something else in the place of
// one.
class DataFolder {
public:
    DataFolder() {
        for (const auto& entry : fs::directory_iterator(std::string(ORX_BUILD_DATA_DIR))) {
            if (entry.path().extension() == ".db") {
                fs::create_symlink(entry.path(), file(entry.path().stem().string()));
            }
        }
    }

    fs::path file(const std::string& database) const { return folder_.path() / (database + ".db"); }

    // Makes the database a copy of its own and sets every field of `table`
    // (every table for "*") to `value`, in which X stands for the field's
    // own value.
    void rewrite(const std::string& database, const std::string& table,
                 const std::string& value) const {
        fs::remove(file(database));
        fs::copy_file(std::string(ORX_BUILD_DATA_DIR "/") + database + ".db", file(database));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file(database).c_str(), &db), SQLITE_OK);
        const std::vector<std::string> tables =
            table == "*" ? names(db, "SELECT name FROM sqlite_master WHERE type = 'table'")
                         : std::vector<std::string>{table};
        for (const std::string& name : tables) {
            const std::string quoted = engine::quotedIdentifier(name);
            std::string settings;
            for (const std::string& column :
                 names(db, "SELECT name FROM pragma_table_info(" + literal(name) + ")")) {
                std::string field = value;
                if (const auto at = field.find('X'); at != std::string::npos) {
                    field.replace(at, 1, engine::quotedIdentifier(column));
                }
                settings += (settings.empty() ? "" : ", ") + engine::quotedIdentifier(column) +
                            " = " + field;
            }
            const std::string sql = "UPDATE " + quoted + " SET " + settings;
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        }
        sqlite3_close(db);
    }

    const fs::path& path() const { return folder_.path(); }

private:
    static std::string literal(const std::string& text) {
        std::string quoted = "'";
        for (const char c : text) {
            quoted += c == '\'' ? "''" : std::string(1, c);
        }
        return quoted + "'";
    }

    static std::vector<std::string> names(sqlite3* db, const std::string& sql) {
        std::vector<std::string> result;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                result.emplace_back(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            }
        }
        sqlite3_finalize(statement);
        return result;
    }

    TempFolder folder_;
};

// A table of an example's product data rewritten as no product has it.
struct AlteredTable {
    const char* what;
    const char* database;
    const char* table; // "*": every table of the database
    const char* value; // X: the field's own value
    const char* example;
    const char* page;
    const char* reason; // at the end of the message
};

// Each of these once printed a figure or a status as if the data were a
// product's; now the command stops on the field, naming database, table,
// row and column, and prints no Results.
TEST(ProductDataErrors, AFieldNoProductHasStopsTheCommandNamingItsPlace) {
    const AlteredTable cases[] = {
        {"pressure drops of 1e308, which printed dpt = -nan Pa", "GAdpt", "dpt_supply_F", "1e308",
         "grilles-classroom", "grilles",
         "the field holds 1e+308, not a pressure drop of 0 to 10000 Pa"},
        {"negative pressure drops, which printed dpt = -3.4 Pa", "GAdpt", "dpt_supply_F", "-X",
         "grilles-classroom", "grilles",
         "the field holds -6.6, not a pressure drop of 0 to 10000 Pa"},
        {"an empty pressure-drop table, which printed that vH1 exceeds its limit", "RXdpt",
         "RX50600_24_9", "NULL", "diffusers-table-office", "diffusers", "the field holds no value"},
        {"sound levels above 150 dB", "RXlp", "RX50600_24_10", "X + 200", "diffusers-table-office",
         "diffusers", "the field holds 233.1, not a sound level of -150 to 150 dB"},
        {"negative pressure drops of the variable diffusers", "RX80dpt", "*", "-X",
         "variable-foyer", "variable", "not a pressure drop of 0 to 10000 Pa"},
        {"infinite sound levels", "JN10lw", "JN10_lw", "9e999", "nozzles-hall-walls", "nozzles",
         "the field holds inf, not a sound level of -150 to 150 dB"},
        {"temperature quotients above 1", "SLtq", "*", "X + 1", "slots-small-classroom", "slots",
         "not a temperature quotient of 0 to 1"},
        {"coefficients of 1e308", "SLdpt", "SL40_dpt_cooling", "1e308", "slots-open-plan-office",
         "slots", "the field holds 1e+308, not a curve coefficient of -1000000 to 1000000"},
    };
    for (const AlteredTable& c : cases) {
        SCOPED_TRACE(c.what);
        const DataFolder data;
        data.rewrite(c.database, c.table, c.value);
        const ScopedEnvironment folder("ORX_DATA_DIR", data.path().string());
        const CommandRun run = runCommand({"results", example(c.example), "--page", c.page});
        EXPECT_EQ(run.exitCode, kExitFileOrDataError);
        EXPECT_EQ(run.out, "");
        const std::string place = "orx: Product data " + std::string(c.database) + ", table \"";
        EXPECT_TRUE(run.err.starts_with(place)) << run.err;
        EXPECT_NE(run.err.find("\", row "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(", column "), std::string::npos) << run.err;
        EXPECT_TRUE(run.err.ends_with(std::string(c.reason) + "\n")) << run.err;
    }
}

// The velocity tables of the table diffusers leave the near field of a jet
// empty, as a catalogue gives no figures there: an empty field of theirs is
// no fault, and the Results say there is no data.
TEST(ProductDataErrors, TheGapsOfTheCatalogueStayNoData) {
    const DataFolder data;
    data.rewrite("RXvh1", "*", "NULL");
    const ScopedEnvironment folder("ORX_DATA_DIR", data.path().string());
    const CommandRun run =
        runCommand({"results", example("diffusers-table-office"), "--page", "diffusers"});
    EXPECT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_NE(run.out.find("Air velocity between the diffusers at the distance H1 : \n"
                           "     Error : There is no data in database !"),
              std::string::npos)
        << run.out;
}

// A folder, a named pipe or a device where a database file belongs is refused
// before it is opened: a pipe would keep every command waiting for a writer.
// The commands run in a child process, so that one that waits fails the test
// instead of hanging it.
TEST(ProductDataErrors, APathThatIsNoFileIsRefusedUnopenedNamingIt) {
    struct Obstacle {
        const char* what;
        void (*make)(const fs::path&);
    };
    const Obstacle obstacles[] = {
        {"a folder",
         [](const fs::path& path) {
             fs::create_directory(path);
         }},
        {"a named pipe",
         [](const fs::path& path) {
             ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
         }},
        {"a device",
         [](const fs::path& path) {
             fs::create_symlink("/dev/zero", path);
         }},
    };
    const std::vector<std::string> commands[] = {
        {"results", example("grilles-classroom"), "--page", "grilles"},
        {"select", example("grilles-classroom"), "--page", "grilles"},
    };
    for (const Obstacle& obstacle : obstacles) {
        const DataFolder data;
        fs::remove(data.file("GAdpt"));
        obstacle.make(data.file("GAdpt"));
        const ScopedEnvironment folder("ORX_DATA_DIR", data.path().string());
        for (const std::vector<std::string>& arguments : commands) {
            const std::string label = std::string(obstacle.what) + ", orx " + arguments[0];
            const auto report = orx::testing::runInChildProcess(
                [&arguments] {
                    const CommandRun run = runCommand(arguments);
                    return orx::testing::ChildReport{run.exitCode, run.err};
                },
                std::chrono::milliseconds(5000));
            if (!report) {
                ADD_FAILURE() << label << ": did not end in time, threw or crashed";
                continue;
            }
            EXPECT_EQ(report->code, kExitFileOrDataError) << label;
            EXPECT_NE(report->text.find(data.file("GAdpt").string() + " is " + obstacle.what +
                                        ", not a database file\n"),
                      std::string::npos)
                << label << ": " << report->text;
        }
    }
}

} // namespace
} // namespace orx::app::cli
