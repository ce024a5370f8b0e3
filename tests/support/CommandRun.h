#pragma once

// Runs `orx SUBCOMMAND ...` in-process, as the command line would, and
// keeps what it printed.

#include "app/cli/Command.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace orx::testing {

struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
};

// The subcommands of the core; arguments exclude the program name.
inline CommandRun runCommand(const std::vector<std::string>& arguments) {
    app::cli::CommandRegistry registry;
    app::cli::registerCoreCommands(registry);
    std::ostringstream out;
    std::ostringstream err;
    const int code = app::cli::dispatch(registry, arguments, out, err);
    return {code, out.str(), err.str()};
}

inline std::string fileContents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace orx::testing
