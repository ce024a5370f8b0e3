#pragma once

// The text commands on the example projects of examples/ and on edited
// copies of them.

#include "app/cli/Command.h"
#include "model/ProjectFile.h"
#include "tests/support/CommandRun.h"
#include "tests/support/CriteriaVerdictLines.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace orx::testing {

// What `orx results` prints for the example project `file` on `page`; a run
// that does not succeed fails the test.
inline std::string printedResults(const std::string& file, const std::string& page) {
    const CommandRun run =
        runCommand({"results", std::string(ORX_EXAMPLES_DIR "/") + file, "--page", page});
    EXPECT_EQ(run.exitCode, app::cli::kExitOk) << run.err;
    return run.out;
}

// `orx results` on examples/<example>.orx prints exactly the Results text
// frozen beside it in examples/<example>.<page>.txt, and nothing on
// standard error.
inline void expectFrozenResults(const std::string& example, const std::string& page) {
    SCOPED_TRACE(example);
    const std::string examples = ORX_EXAMPLES_DIR "/";
    const CommandRun result = runCommand({"results", examples + example + ".orx", "--page", page});
    EXPECT_EQ(result.exitCode, app::cli::kExitOk) << result.err;
    EXPECT_EQ(withoutCriteriaVerdict(result.err), "");
    EXPECT_EQ(result.out, fileContents(examples + example + "." + page + ".txt"));
}

// The design saved as `name` in folder, for the command line to read; its
// path.
inline std::string savedProject(const TempFolder& folder, model::DesignState state,
                                const std::string& name = "project.orx") {
    const std::filesystem::path path = folder.path() / name;
    EXPECT_FALSE(model::saveProject(path, state)) << path.string();
    return path.string();
}

} // namespace orx::testing
