#include "app/cli/Command.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ExampleCommands.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orx::slots {
namespace {

using app::cli::kExitOk;
using orx::testing::CommandRun;
using orx::testing::runCommand;

namespace fs = std::filesystem;

const fs::path kExamples = ORX_EXAMPLES_DIR;

// The example projects print the Results text frozen beside them; its key
// numbers were checked by tests/slots/check_examples.py.
class SlotExample : public ::testing::TestWithParam<const char*> {};

TEST_P(SlotExample, PrintsItsResultsText) {
    orx::testing::expectFrozenResults(GetParam(), "slots");
}

INSTANTIATE_TEST_SUITE_P(Examples, SlotExample,
                         ::testing::Values("slots-open-plan-office", "slots-shop-window",
                                           "slots-small-classroom", "slots-small-shop-heating"));

TEST(SlotCommands, PrintsTheDefinitionsOfTheSlotWindows) {
    const CommandRun result = runCommand(
        {"definitions", (kExamples / "slots-shop-window.orx").string(), "--page", "slots"});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err;
    EXPECT_TRUE(result.out.starts_with(
        "Vol [ l/sm ] :   Air flow rate at the diffuser per meter\nH1 [ m ] :   "))
        << result.out;
    EXPECT_NE(result.out.find("\n\nPlacement :\n"), std::string::npos);
}

} // namespace
} // namespace orx::slots
