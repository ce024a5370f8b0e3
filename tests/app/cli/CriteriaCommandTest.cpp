#include "app/cli/Command.h"
#include "model/ProjectFile.h"
#include "tests/support/CommandRun.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orx::app::cli {
namespace {

using orx::testing::CommandRun;
using orx::testing::fileContents;
using orx::testing::runCommand;
using orx::testing::TempFolder;

namespace fs = std::filesystem;

class CriteriaCommand : public ::testing::Test {
protected:
    fs::path saved(model::DesignState state) {
        const fs::path path = folder_.path() / "project.orx";
        EXPECT_FALSE(model::saveProject(path, state));
        return path;
    }

    TempFolder folder_;
};

TEST_F(CriteriaCommand, PrintsTheCriteriaOfASavedProject) {
    model::DesignState state;
    state.clo = 0.5;
    state.met = 1.2;
    state.relativeAirVelocity = 0.1;
    state.relativeHumidity = 50;
    state.turbulenceIntensity = 20;
    state.draughtCategory = 1;
    const CommandRun result = runCommand({"criteria", saved(state).string()});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.substr(0, result.out.find("comfortRange")), "to = 24.7000\n");
    EXPECT_NE(result.out.find("\nqThermal : Determine cooling load for thermal design !\n"),
              std::string::npos);
}

TEST_F(CriteriaCommand, ARateOutsideTheComfortModelsRangeIsNotedOnStandardError) {
    model::DesignState state;
    state.clo = 1.0;
    state.met = 0.7; // sleeping
    state.relativeAirVelocity = 0.1;
    state.relativeHumidity = 50;
    const CommandRun result = runCommand({"criteria", saved(state).string()});
    EXPECT_EQ(result.exitCode, kExitOk);
    EXPECT_EQ(result.err,
              "PMV is valid for metabolic rates from 0.8 to 4.0 met and clothing from 0 to 2.0 "
              "clo ( ISO 7730 ): the operative temperature is extrapolated !\n");
    EXPECT_EQ(result.out.substr(0, 3), "to ");
    EXPECT_EQ(result.out.find("to :"), std::string::npos);
}

// The example project's criteria, checked once by hand against the worked
// examples of each formula.
TEST_F(CriteriaCommand, ExampleProjectGivesItsGoldenCriteria) {
    const fs::path examples = ORX_EXAMPLES_DIR;
    const std::string expected = fileContents(examples / "criteria-office.criteria.txt");
    ASSERT_FALSE(expected.empty());
    const CommandRun result = runCommand({"criteria", (examples / "criteria-office.orx").string()});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err;
    EXPECT_EQ(result.out, expected);
}

TEST_F(CriteriaCommand, UsageAndFileErrors) {
    EXPECT_EQ(runCommand({"criteria"}).exitCode, kExitUsage);
    EXPECT_EQ(runCommand({"criteria", "a.orx", "b.orx"}).exitCode, kExitUsage);
    const CommandRun missing = runCommand({"criteria", (folder_.path() / "missing.orx").string()});
    EXPECT_EQ(missing.exitCode, kExitFileOrDataError);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("missing.orx"), std::string::npos);
}

} // namespace
} // namespace orx::app::cli
