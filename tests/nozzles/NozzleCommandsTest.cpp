#include "app/cli/Command.h"
#include "model/ProjectFile.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ExampleCommands.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orx::nozzles {
namespace {

using app::cli::kExitCheckFailed;
using app::cli::kExitOk;
using orx::testing::CommandRun;
using orx::testing::runCommand;
using orx::testing::TempFolder;

namespace fs = std::filesystem;

const fs::path kExamples = ORX_EXAMPLES_DIR;

// The example projects print the Results text frozen beside them; its key
// numbers were checked by tests/nozzles/check_examples.py.
class NozzleExample : public ::testing::TestWithParam<const char*> {};

TEST_P(NozzleExample, PrintsItsResultsText) {
    orx::testing::expectFrozenResults(GetParam(), "nozzles");
}

INSTANTIATE_TEST_SUITE_P(Examples, NozzleExample,
                         ::testing::Values("nozzles-hall-walls", "nozzles-hall-opposite",
                                           "nozzles-hall-heating", "nozzles-hall-duct",
                                           "nozzles-hall-ceiling", "nozzles-hall-ceiling-heating"));

class NozzleCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(model::openProject(kExamples / "nozzles-hall-ceiling.orx", ceiling_));
    }

    std::string saved(const model::DesignState& state) {
        return orx::testing::savedProject(folder_, state);
    }

    TempFolder folder_;
    model::DesignState ceiling_;
};

TEST_F(NozzleCommands, DefinitionsFollowTheArrangement) {
    const CommandRun ceiling = runCommand({"definitions", saved(ceiling_), "--page", "nozzles"});
    EXPECT_EQ(ceiling.exitCode, kExitOk);
    EXPECT_EQ(ceiling.out.substr(0, ceiling.out.find('\n')),
              "Vol [ l/s ] :   Air flow rate at the nozzle");
    EXPECT_NE(ceiling.out.find(
                  "\nh1max [ m ] :   Maximum throw of the nozzle for heating ( 0.10 isovel )\n"),
              std::string::npos);
    const CommandRun duct = runCommand(
        {"definitions", (kExamples / "nozzles-hall-duct.orx").string(), "--page", "nozzles"});
    EXPECT_NE(duct.out.find("\nH [ m ] :   Installation height of the nozzle / duct\n"),
              std::string::npos);
    EXPECT_EQ(duct.out.find("h1max"), std::string::npos);
    EXPECT_EQ(duct.out.substr(duct.out.size() - 38), "db [ m ] :   Distance between nozzles\n");
}

// Close to the left wall a strong cooled jet spreads into the wall before its
// boundary reaches the floor: the velocity lines are left out.
TEST_F(NozzleCommands, ACeilingJetThatMeetsAWallHasNoVelocityLines) {
    model::DesignState state = ceiling_;
    state.nozzle.X1 = 0.5;
    state.nozzle.X2 = state.spaceLength - 0.5;
    state.nozzle.Vol = 150;
    state.qSpace = 600;
    const CommandRun result = runCommand({"results", saved(state), "--page", "nozzles"});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err;
    EXPECT_EQ(result.out.find("Mean air velocity"), std::string::npos);
    EXPECT_NE(result.out.find("\nPressure drop ( axial installation ) : dpt = "),
              std::string::npos);
}

TEST_F(NozzleCommands, ALowOutletVelocityIsAWarningOnStandardError) {
    model::DesignState state = ceiling_;
    state.nozzle.Vol = 7; // 0.93 m/s through 0.0075 m2
    state.qSpace = 28;
    const CommandRun result = runCommand({"results", saved(state), "--page", "nozzles"});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err;
    EXPECT_EQ(orx::testing::withoutCriteriaVerdict(result.err),
              "Effective supply velocity is below the critical value of 1.0 m/s !\n");
    EXPECT_EQ(result.out.find("Sound power"), std::string::npos);
}

TEST_F(NozzleCommands, AFailedCheckPrintsItsMessage) {
    model::DesignState state = ceiling_;
    state.to = 0;
    const std::string project = saved(state);
    const CommandRun result = runCommand({"results", project, "--page", "nozzles"});
    EXPECT_EQ(result.exitCode, kExitCheckFailed);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, project + ": Determine optimal operative temperature !\n");
}

} // namespace
} // namespace orx::nozzles
