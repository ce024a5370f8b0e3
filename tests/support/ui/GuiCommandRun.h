#pragma once

// Runs `orx SUBCOMMAND ...` in-process with every subcommand of the orx
// program, the painting ones included.

#include "app/cli/ui/ReportAndChartCommands.h"
#include "tests/support/CommandRun.h"

namespace orx::testing::ui {

inline CommandRun runCommandWithGui(const std::vector<std::string>& arguments) {
    app::cli::CommandRegistry registry;
    app::cli::registerCoreCommands(registry);
    app::cli::ui::registerGuiCommands(registry);
    return runCommand(registry, arguments);
}

} // namespace orx::testing::ui
