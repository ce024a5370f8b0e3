#include "app/cli/Command.h"
#include "model/AtomicFile.h"
#include "model/ProjectFile.h"
#include "tests/support/CommandRun.h"
#include "tests/support/CriteriaVerdictLines.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <streambuf>
#include <vector>

namespace orx::app::cli {
namespace {

using orx::testing::CommandRun;
using orx::testing::fileContents;
using orx::testing::runCommand;
using orx::testing::TempFolder;

namespace fs = std::filesystem;

class ProjectCommands : public ::testing::Test {
protected:
    TempFolder folder_;
};

TEST_F(ProjectCommands, NewThenResaveIsByteIdentical) {
    const fs::path created = folder_.path() / "x.orx";
    const CommandRun made = runCommand({"new", created.string()});
    ASSERT_EQ(made.exitCode, kExitOk) << made.err;
    EXPECT_EQ(made.out, "");
    const std::string text = fileContents(created);
    EXPECT_NE(text.find("\n0.00 0.00 1 0.20\n"), std::string::npos);

    const CommandRun toStdout = runCommand({"resave", created.string(), "-"});
    EXPECT_EQ(toStdout.exitCode, kExitOk) << toStdout.err;
    EXPECT_EQ(toStdout.out, text);

    const fs::path resaved = folder_.path() / "y.orx";
    EXPECT_EQ(runCommand({"resave", created.string(), resaved.string()}).exitCode, kExitOk);
    EXPECT_EQ(fileContents(resaved), text);
}

TEST_F(ProjectCommands, RefusedFileExitsOneAndWritesNothing) {
    const fs::path bad = folder_.write("bad.orx", "only\nthree\nlines\n");
    const fs::path target = folder_.path() / "out.orx";
    const CommandRun result = runCommand({"resave", bad.string(), target.string()});
    EXPECT_EQ(result.exitCode, kExitFileOrDataError);
    EXPECT_NE(result.err.find(bad.string()), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("ends before line 17"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(target));

    const CommandRun missing = runCommand({"resave", (folder_.path() / "none.orx").string(), "-"});
    EXPECT_EQ(missing.exitCode, kExitFileOrDataError);
    EXPECT_EQ(missing.out, "");
}

// A save that cannot be made exits one, and its message names both the
// project file and what stands in the way.
TEST_F(ProjectCommands, AFailedSaveExitsOneNamingWhatStandsInTheWay) {
    const fs::path blocked = folder_.write("blocked.orx", "previous\n");
    const fs::path temporary = folder_.path() / model::temporaryFileName(blocked);
    fs::create_directory(temporary);
    const fs::path dangling = folder_.path() / "dangling.orx";
    fs::create_symlink("missing/plan.orx", dangling);
    const fs::path missing = fs::weakly_canonical(folder_.path() / "missing" / "plan.orx");
    struct Case {
        fs::path target;
        std::string message;
    };
    const Case cases[] = {
        {blocked, "orx: Cannot save project file \"" + blocked.string() +
                      "\": the save writes to a temporary file \"" + temporary.string() +
                      "\" first, and a folder has that name; move it away and save again\n"},
        {dangling, "orx: Cannot save project file \"" + dangling.string() + "\": it leads to \"" +
                       missing.string() + "\": No such file or directory\n"},
    };
    for (const Case& c : cases) {
        const CommandRun run = runCommand({"new", c.target.string()});
        EXPECT_EQ(run.exitCode, kExitFileOrDataError) << c.target;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
    EXPECT_EQ(fileContents(blocked), "previous\n");
    EXPECT_TRUE(fs::is_directory(temporary));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_FALSE(fs::exists(folder_.path() / "missing"));
}

TEST(Dispatcher, UsageErrorsExitTwo) {
    EXPECT_EQ(runCommand({}).exitCode, kExitUsage);
    EXPECT_EQ(runCommand({"frobnicate"}).exitCode, kExitUsage);
    EXPECT_EQ(runCommand({"new"}).exitCode, kExitUsage);
    EXPECT_EQ(runCommand({"resave", "a.orx"}).exitCode, kExitUsage);
    const CommandRun help = runCommand({"--help"});
    EXPECT_EQ(help.exitCode, kExitOk);
    EXPECT_NE(help.out.find("orx resave IN.orx OUT.orx"), std::string::npos) << help.out;
    const CommandRun version = runCommand({"--version"});
    EXPECT_EQ(version.out, "orx 5.6.0 (Tevaro Orx 5.6 / 5.6.0)\n");
}

// Standard output on a device that takes nothing, as a full disk would.
class FullDevice : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// Whatever writes to standard output, a write that fails is said on standard
// error; the exit code is not a success.
TEST(Dispatcher, AFailedWriteToStandardOutputIsReported) {
    const fs::path examples = ORX_EXAMPLES_DIR;
    const std::string classroom = (examples / "grilles-classroom.orx").string();
    const std::vector<std::vector<std::string>> calls = {
        {"new", "-"},
        {"resave", classroom, "-"},
        {"results", classroom, "--page", "grilles"},
        {"definitions", classroom, "--page", "grilles"},
        {"criteria", (examples / "criteria-office.orx").string()},
        {"--help"},
        {"--version"},
        {"resave", "--help"},
    };
    CommandRegistry registry;
    registerCoreCommands(registry);
    for (const std::vector<std::string>& call : calls) {
        FullDevice device;
        std::ostream out(&device);
        std::ostringstream err;
        EXPECT_EQ(dispatch(registry, call, out, err), kExitFileOrDataError) << call.front();
        EXPECT_EQ(orx::testing::withoutCriteriaVerdict(err.str()),
                  "orx: cannot write to standard output\n")
            << call.front();
    }
}

} // namespace
} // namespace orx::app::cli
