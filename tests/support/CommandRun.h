#pragma once

// Runs `orx SUBCOMMAND ...` in-process, as the command line would, and
// keeps what it printed.

#include "app/cli/Command.h"
#include "tests/support/TempFolder.h"

#include <sstream>
#include <string>
#include <vector>

namespace orx::testing {

struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
};

// The subcommands of registry; arguments exclude the program name.
inline CommandRun runCommand(const app::cli::CommandRegistry& registry,
                             const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = app::cli::dispatch(registry, arguments, out, err);
    return {code, out.str(), err.str()};
}

// The subcommands of the core.
inline CommandRun runCommand(const std::vector<std::string>& arguments) {
    app::cli::CommandRegistry registry;
    app::cli::registerCoreCommands(registry);
    return runCommand(registry, arguments);
}

} // namespace orx::testing
