#include "app/cli/Command.h"
#include "app/cli/ui/ReportAndChartCommands.h"
#include "app/ui/DesktopApplication.h"

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

// orx-desktop: the desktop program and the commands that paint; orx hands
// them over to it with the command line as typed.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    orx::app::cli::CommandRegistry registry;
    orx::app::cli::registerCoreCommands(registry);
    orx::app::cli::ui::registerGuiCommands(registry);

    if (orx::app::cli::asksForSubcommand(registry, arguments)) {
        // Numbers on the command line follow LC_NUMERIC / LC_ALL like the GUI's.
        std::setlocale(LC_ALL, "");
        return orx::app::cli::dispatch(registry, arguments, std::cout, std::cerr);
    }
    return orx::app::ui::runDesktop(argc, argv);
}
