#include "app/cli/Command.h"
#include "app/ui/DesktopApplication.h"
#include "results/ui/ReportCommands.h"

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    orx::cli::CommandRegistry registry;
    orx::cli::registerCoreCommands(registry);
    orx::ui::registerGuiCommands(registry);

    const bool headless = !arguments.empty() &&
                          (arguments.front() == "--help" || arguments.front() == "-h" ||
                           arguments.front() == "--version" || registry.find(arguments.front()));
    if (headless) {
        // Numbers on the command line follow LC_NUMERIC / LC_ALL like the GUI's.
        std::setlocale(LC_ALL, "");
        return orx::cli::dispatch(registry, arguments, std::cout, std::cerr);
    }
    return orx::ui::runDesktop(argc, argv);
}
