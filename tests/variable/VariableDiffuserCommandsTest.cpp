#include "app/cli/Command.h"
#include "model/ProjectFile.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ExampleCommands.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orx::variable {
namespace {

using orx::testing::CommandRun;
using orx::testing::runCommand;

namespace fs = std::filesystem;

const fs::path kExamples = ORX_EXAMPLES_DIR;

// The example projects print the Results text frozen beside them; its key
// numbers were checked by tests/variable/check_examples.py.
class VariableExample : public ::testing::TestWithParam<const char*> {};

TEST_P(VariableExample, PrintsItsResultsText) {
    orx::testing::expectFrozenResults(GetParam(), "variable");
}

INSTANTIATE_TEST_SUITE_P(Examples, VariableExample,
                         ::testing::Values("variable-foyer", "variable-workshop"));

TEST(VariableCommands, AFailedCheckPrintsItsMessageAndDefinitionsFollowTheWindow) {
    orx::testing::TempFolder folder;
    model::DesignState state;
    ASSERT_FALSE(model::openProject(kExamples / "variable-foyer.orx", state));
    state.variable.H = 0;
    const std::string project = orx::testing::savedProject(folder, state);
    const CommandRun failed = runCommand({"results", project, "--page", "variable"});
    EXPECT_EQ(failed.exitCode, app::cli::kExitCheckFailed);
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(failed.err, project + ": Determine installation height of the diffuser !\n");

    const CommandRun definitions = runCommand(
        {"definitions", (kExamples / "variable-foyer.orx").string(), "--page", "variable"});
    EXPECT_EQ(definitions.exitCode, app::cli::kExitOk);
    EXPECT_TRUE(definitions.out.starts_with(
        "dtz [ K ] :   Temperature difference between the supply air and the room air\n"
        "Vol [ m3/h ] :   Air flow rate at the diffuser\n"));
    EXPECT_TRUE(definitions.out.ends_with(
        "nb [  ] :   Number of diffusers along broad side of the space\n"));
}

} // namespace
} // namespace orx::variable
