#include "app/cli/Command.h"
#include "tests/support/CommandRun.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orx::app::cli {
namespace {

namespace fs = std::filesystem;

// orx results leaves the Results text as it is and writes the verdict on
// the design criteria to standard error, after the side messages. The
// cooled ceiling jets of this example are too fast in the occupied zone and
// quiet enough.
TEST(ResultsVerdict, GoesToStandardErrorAfterTheText) {
    const std::string project = (fs::path(ORX_EXAMPLES_DIR) / "nozzles-hall-ceiling.orx").string();
    const testing::CommandRun result =
        testing::runCommand({"results", project, "--page", "nozzles"});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err;
    EXPECT_EQ(result.out, testing::fileContents(fs::path(ORX_EXAMPLES_DIR) /
                                                "nozzles-hall-ceiling.nozzles.txt"));
    EXPECT_EQ(result.err,
              "Mean air velocity in occupied zone : vH1 = 1.19 m/s   ( permissible 0.25 m/s )   "
              "exceeded !\n"
              "Sound pressure level in space : LpA = 27.6 dB(A)   ( permissible 45.0 dB(A) )   "
              "met\n");
    // The definitions carry no verdict.
    EXPECT_EQ(testing::runCommand({"definitions", project, "--page", "nozzles"}).err, "");
}

} // namespace
} // namespace orx::app::cli
