#include "app/cli/Command.h"
#include "model/ProjectFile.h"
#include "tests/support/CommandRun.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace orx::app::cli {
namespace {

using orx::testing::CommandRun;
using orx::testing::fileContents;
using orx::testing::runCommand;

namespace fs = std::filesystem;

class CriteriaCommand : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("orx-criteria-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path saved(model::DesignState state) {
        const fs::path path = folder_ / "project.orx";
        EXPECT_FALSE(model::saveProject(path, state));
        return path;
    }

    fs::path folder_;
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

// The example project's criteria, checked once by hand against the worked
// examples of each formula.
TEST_F(CriteriaCommand, ExampleProjectGivesItsGoldenCriteria) {
    const fs::path examples = ORX_EXAMPLES_DIR;
    std::ifstream golden(examples / "criteria-office.criteria.txt", std::ios::binary);
    const std::string expected{std::istreambuf_iterator<char>(golden),
                               std::istreambuf_iterator<char>()};
    ASSERT_FALSE(expected.empty());
    const CommandRun result = runCommand({"criteria", (examples / "criteria-office.orx").string()});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err;
    EXPECT_EQ(result.out, expected);
}

TEST_F(CriteriaCommand, UsageAndFileErrors) {
    EXPECT_EQ(runCommand({"criteria"}).exitCode, kExitUsage);
    EXPECT_EQ(runCommand({"criteria", "a.orx", "b.orx"}).exitCode, kExitUsage);
    const CommandRun missing = runCommand({"criteria", (folder_ / "missing.orx").string()});
    EXPECT_EQ(missing.exitCode, kExitFileOrDataError);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("missing.orx"), std::string::npos);
}

} // namespace
} // namespace orx::app::cli
