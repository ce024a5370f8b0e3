#include "app/cli/Command.h"
#include "model/ProjectFile.h"
#include "tests/support/CommandRun.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orx::app::cli {
namespace {

using testing::CommandRun;
using testing::fileContents;
using testing::runCommand;
using testing::TempFolder;

namespace fs = std::filesystem;

const fs::path kExamples = ORX_EXAMPLES_DIR;
const std::string kClassroom = (kExamples / "grilles-classroom.orx").string();

// The shipped classroom's three grilles meet the criteria with the GA-10
// 825 x 125 and 1025 x 125 sizes, which head the list.
TEST(SelectCommand, PrintsTheSizesOfTheClassroomExample) {
    const CommandRun result = runCommand({"select", kClassroom, "--page", "grilles"});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, fileContents(fs::path(ORX_SOURCE_DIR) /
                                       "tests/app/cli/golden/grilles-classroom.select.txt"));
}

TEST(SelectCommand, WritesCsvWithFullStopsWhateverTheLocale) {
    const CommandRun result =
        runCommand({"select", "--csv", kClassroom, "--by", "dpt", "--page", "grilles"});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err;
    const std::string header = "Rank,Size,vH1 [m/s],vH2 [m/s],dtz [K],dpt [Pa],LwA [dB(A)],"
                               "LpA [dB(A)],NR,Criteria,Reason\n";
    ASSERT_TRUE(result.out.starts_with(header)) << result.out;
    // A reason that holds a comma-free sentence needs no quotes; a size
    // without figures leaves their fields empty.
    EXPECT_NE(result.out.find(",GA-10 325  x  225,,,,,,,,not met,Minimum distance from the grille "
                              "to the ceiling is 0.1m !\n"),
              std::string::npos)
        << result.out;
}

TEST(SelectCommand, ExitsWith4WhenNoSizePasses) {
    // Two grilles on the wall in place of four blow too fast into the
    // occupied zone with every size of the model.
    model::DesignState state;
    ASSERT_FALSE(model::openProject(kClassroom, state));
    state.grille.nb = 2;
    state.grille.X3 = 1.34;
    state.grille.X4 = 1.34;
    state.grille.db = 2.68;
    state.grille.Vol = state.qSpace / 2;
    TempFolder folder;
    const fs::path project = folder.path() / "two.orx";
    ASSERT_FALSE(model::saveProject(project, state));
    const CommandRun result = runCommand({"select", project.string(), "--page", "grilles"});
    EXPECT_EQ(result.exitCode, kExitNoSizePasses) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string lines = result.out.substr(result.out.find('\n') + 1);
    EXPECT_TRUE(lines.starts_with("       GA-10 225  x  75 ")) << result.out;
    EXPECT_EQ(result.out.find("\n   1   "), std::string::npos) << "no size has a rank";
}

TEST(SelectCommand, RefusesWhatItCannotSelect) {
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;
    } cases[] = {
        {{"select", kClassroom, "--page", "grilles", "--by", "noise"},
         kExitUsage,
         "orx select: expected FILE.orx --page PAGE [--all-models] [--by lpa|dpt] [--csv]\n"},
        {{"select", kClassroom, "--page", "grilles", "--all-models", "--all-models"},
         kExitUsage,
         "orx select: expected FILE.orx --page PAGE [--all-models] [--by lpa|dpt] [--csv]\n"},
        {{"select", kClassroom, "--page", "ducts"},
         kExitUsage,
         "orx select: unknown page \"ducts\"\n"},
        {{"select", "missing.orx", "--page", "grilles"}, kExitFileOrDataError, ""},
    };
    for (const auto& c : cases) {
        const CommandRun result = runCommand(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.back();
        EXPECT_EQ(result.out, "");
        if (!c.err.empty()) {
            EXPECT_EQ(result.err, c.err);
        }
    }
}

TEST(SelectCommand, HelpShowsItsLineOfTheUsage) {
    const CommandRun result = runCommand({"select", "--help"});
    EXPECT_EQ(result.exitCode, kExitOk);
    // Only the pages whose families offer the selection are offered: every
    // terminal page.
    EXPECT_TRUE(result.out.starts_with("Usage:\n  orx select FILE.orx --page "
                                       "grilles|diffusers|variable|slots|nozzles [--all-models] "
                                       "[--by lpa|dpt] [--csv]\n"))
        << result.out;
}

} // namespace
} // namespace orx::app::cli
