#include "app/cli/Command.h"
#include "model/ProjectFile.h"
#include "slots/SlotCatalogue.h"
#include "tests/support/CommandRun.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orx::slots {
namespace {

using app::cli::kExitOk;
using app::cli::kExitUsage;
using orx::testing::CommandRun;
using orx::testing::fileContents;
using orx::testing::runCommand;
using orx::testing::TempFolder;

namespace fs = std::filesystem;

const fs::path kExamples = ORX_EXAMPLES_DIR;

// The example projects print the Results text frozen beside them; its key
// numbers were checked by tests/slots/check_examples.py.
class SlotExample : public ::testing::TestWithParam<const char*> {};

TEST_P(SlotExample, PrintsItsResultsText) {
    const fs::path project = kExamples / (std::string(GetParam()) + ".orx");
    const CommandRun result = runCommand({"results", project.string(), "--page", "slots"});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, fileContents(kExamples / (std::string(GetParam()) + ".slots.txt")));
}

INSTANTIATE_TEST_SUITE_P(Examples, SlotExample,
                         ::testing::Values("slots-open-plan-office", "slots-shop-window"));

TEST(SlotCommands, PrintsTheDefinitionsOfTheSlotWindows) {
    const CommandRun result = runCommand(
        {"definitions", (kExamples / "slots-shop-window.orx").string(), "--page", "slots"});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err;
    EXPECT_TRUE(result.out.starts_with(
        "Vol [ l/sm ] :   Air flow rate at the diffuser per meter\nH1 [ m ] :   "))
        << result.out;
    EXPECT_NE(result.out.find("\n\nPlacement :\n"), std::string::npos);
}

// The window of the small slot models comes with a later version: their
// designs pass the page's checks but the page commands refuse them.
TEST(SlotCommands, RefusesTheSmallModelsWithUsage) {
    model::DesignState state;
    ASSERT_FALSE(model::openProject(kExamples / "slots-open-plan-office.orx", state));
    state.slot.type = kSl10;
    state.slot.supply = kTwoSided;
    state.slot.Vol = 40;
    const TempFolder folder;
    const fs::path project = folder.path() / "small.orx";
    ASSERT_FALSE(model::saveProject(project, state));
    for (const char* command : {"results", "definitions"}) {
        const CommandRun result = runCommand({command, project.string(), "--page", "slots"});
        EXPECT_EQ(result.exitCode, kExitUsage) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "orx " + std::string(command) +
                                  ": the page \"slots\" has no result window for the design's "
                                  "model in this version\n");
    }
}

} // namespace
} // namespace orx::slots
