#include "app/cli/Command.h"
#include "model/ProjectFile.h"
#include "tests/support/CommandRun.h"
#include "tests/support/CriteriaVerdictLines.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orx::diffusers {
namespace {

using app::cli::kExitOk;
using orx::testing::CommandRun;
using orx::testing::fileContents;
using orx::testing::runCommand;
using orx::testing::TempFolder;

namespace fs = std::filesystem;

const fs::path kExamples = ORX_EXAMPLES_DIR;

// The example projects print the Results text frozen beside them; its key
// numbers are checked by tests/diffusers/check_jets.py.
class DiffuserExample : public ::testing::TestWithParam<const char*> {};

TEST_P(DiffuserExample, PrintsItsResultsText) {
    const fs::path project = kExamples / (std::string(GetParam()) + ".orx");
    const CommandRun result = runCommand({"results", project.string(), "--page", "diffusers"});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err;
    EXPECT_EQ(orx::testing::withoutCriteriaVerdict(result.err), "");
    EXPECT_EQ(result.out, fileContents(kExamples / (std::string(GetParam()) + ".diffusers.txt")));
}

INSTANTIATE_TEST_SUITE_P(Examples, DiffuserExample,
                         ::testing::Values("diffusers-office", "diffusers-meeting-room",
                                           "diffusers-table-office",
                                           "diffusers-table-meeting-room"));

class DiffuserCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(model::openProject(kExamples / "diffusers-office.orx", office_));
    }

    std::string saved(model::DesignState state) {
        const fs::path path = folder_.path() / "project.orx";
        EXPECT_FALSE(model::saveProject(path, state));
        return path.string();
    }

    TempFolder folder_;
    model::DesignState office_;
};

TEST_F(DiffuserCommands, DefinitionsFollowTheWindowOfTheModel) {
    const CommandRun office = runCommand({"definitions", saved(office_), "--page", "diffusers"});
    EXPECT_EQ(office.exitCode, kExitOk);
    EXPECT_EQ(office.out.substr(0, office.out.find('\n')),
              "Vol [ l/s ] :   Air flow rate at the diffuser");
    EXPECT_NE(office.out.find("\nLd [ m ] :   Estimated separation point"), std::string::npos);
    EXPECT_NE(office.out.find("\nPlacement :\nX1 [ m ] :   Distance from the left wall\n"),
              std::string::npos);

    model::DesignState square;
    ASSERT_FALSE(model::openProject(kExamples / "diffusers-meeting-room.orx", square));
    const CommandRun meeting = runCommand({"definitions", saved(square), "--page", "diffusers"});
    EXPECT_EQ(meeting.out.find("Ld ["), std::string::npos);
}

TEST_F(DiffuserCommands, ACheckOfTheDiffusersPageStopsTheResults) {
    model::DesignState state = office_;
    state.diffuser.Vol = 55.9; // RX-30 CC 500 takes 56 .. 125 l/s
    const std::string project = saved(state);
    const CommandRun result = runCommand({"results", project, "--page", "diffusers"});
    EXPECT_EQ(result.exitCode, app::cli::kExitCheckFailed);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, project + ": Out of range !\nVol = ( 56 ... 125 ) l/s\n");
}

} // namespace
} // namespace orx::diffusers
