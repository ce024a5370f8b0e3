#include "app/cli/Command.h"
#include "model/ProjectFile.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ExampleCommands.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orx::grilles {

using app::cli::kExitCheckFailed;
using app::cli::kExitFileOrDataError;
using app::cli::kExitOk;
using app::cli::kExitUsage;
namespace {

using orx::testing::CommandRun;
using orx::testing::runCommand;
using orx::testing::TempFolder;

namespace fs = std::filesystem;

const fs::path kExamples = ORX_EXAMPLES_DIR;

// The example projects print the Results text frozen beside them; its key
// numbers were checked once by tests/grilles/check_examples.py.
class GrilleExample : public ::testing::TestWithParam<const char*> {};

TEST_P(GrilleExample, PrintsItsResultsText) {
    orx::testing::expectFrozenResults(GetParam(), "grilles");
}

INSTANTIATE_TEST_SUITE_P(Examples, GrilleExample,
                         ::testing::Values("grilles-classroom", "grilles-hall"));

class GrilleCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(model::openProject(kExamples / "grilles-classroom.orx", classroom_));
    }

    std::string saved(const model::DesignState& state) {
        return orx::testing::savedProject(folder_, state);
    }

    TempFolder folder_;
    model::DesignState classroom_;
};

TEST_F(GrilleCommands, AFailedCheckPrintsItsMessageAndNoResults) {
    model::DesignState state = classroom_;
    state.grille.nb = 0;
    state.to = 0;
    for (const char* command : {"results", "definitions"}) {
        const std::string project = saved(state);
        const CommandRun result = runCommand({command, project, "--page", "grilles"});
        EXPECT_EQ(result.exitCode, kExitCheckFailed);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, project + ": Determine optimal operative temperature !\n");
    }
    // The common course checks the space after the page's own checks.
    state = classroom_;
    state.spaceLength = 0;
    const std::string project = saved(state);
    EXPECT_EQ(runCommand({"results", project, "--page", "grilles"}).err,
              project + ": Determine space length !\n");
}

TEST_F(GrilleCommands, SideMessagesGoToStandardError) {
    model::DesignState state = classroom_;
    state.grille.Vol = 50; // 0.83 m/s through 0.060 m2
    const CommandRun result = runCommand({"results", saved(state), "--page", "grilles"});
    EXPECT_EQ(result.exitCode, kExitOk);
    EXPECT_EQ(orx::testing::withoutCriteriaVerdict(result.err),
              "Effective supply velocity is below the critical value of 1.0 m/s !\n");
    EXPECT_NE(result.out.find("\nEffective supply velocity : veff = 0.83 m/s\n"),
              std::string::npos);
    // Below 1 m/s the tables hold neither pressure drop nor sound power.
    EXPECT_EQ(result.out.find("Pressure drop"), std::string::npos);
    EXPECT_EQ(result.out.find("Sound power"), std::string::npos);
}

TEST_F(GrilleCommands, DefinitionsListTheSymbolsOfTheGrilleWindow) {
    const CommandRun result = runCommand({"definitions", saved(classroom_), "--page", "grilles"});
    EXPECT_EQ(result.exitCode, kExitOk);
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')),
              "dtz [ K ] :   Temperature difference between the supply air and the room air");
    EXPECT_NE(result.out.find("\nPlacement :\nX3 [ m ] :   Distance from the lower wall\n"),
              std::string::npos);
    EXPECT_EQ(result.out.substr(result.out.size() - 42),
              "db [ m ] :   Distance between the grilles\n");
}

TEST_F(GrilleCommands, UsageAndFileErrorsHaveTheirExitCodes) {
    const std::string project = saved(classroom_);
    EXPECT_EQ(runCommand({"results", project}).exitCode, kExitUsage);
    EXPECT_EQ(runCommand({"results", "--page", "grilles"}).exitCode, kExitUsage);
    EXPECT_EQ(runCommand({"results", project, "--page", "ceilings"}).exitCode, kExitUsage);
    EXPECT_EQ(runCommand({"results", "--page", "grilles", project}).exitCode, kExitOk);
    const CommandRun missing =
        runCommand({"results", (folder_.path() / "missing.orx").string(), "--page", "grilles"});
    EXPECT_EQ(missing.exitCode, kExitFileOrDataError);
    EXPECT_NE(missing.err.find("missing.orx"), std::string::npos);
}

} // namespace
} // namespace orx::grilles
