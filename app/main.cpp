#include "app/DesktopLauncher.h"
#include "app/cli/Command.h"
#include "app/cli/PaintingCommands.h"

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

namespace {

char** commandLine = nullptr;

int handOver(std::ostream& err) {
    return orx::app::handOverToDesktop(commandLine, err);
}

} // namespace

// orx: the text commands, run here without any of the desktop's libraries;
// the desktop program and the painting commands are handed over to
// orx-desktop beside it, with the command line as it was typed.
int main(int argc, char** argv) {
    commandLine = argv;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    orx::app::cli::CommandRegistry registry;
    orx::app::cli::registerOrxCommands(registry, handOver);

    if (orx::app::cli::asksForSubcommand(registry, arguments)) {
        // Numbers on the command line follow LC_NUMERIC / LC_ALL like the GUI's.
        // The text commands read no other part of the locale, and loading
        // only this one keeps their start quick.
        std::setlocale(LC_NUMERIC, "");
        return orx::app::cli::dispatch(registry, arguments, std::cout, std::cerr);
    }
    return orx::app::handOverToDesktop(argv, std::cerr);
}
