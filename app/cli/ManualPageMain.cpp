#include "app/cli/Command.h"
#include "app/cli/PaintingCommands.h"

#include <fstream>
#include <iostream>

namespace {

// The manual page only lists the commands; none of them runs here.
int neverHandedOver(std::ostream&) {
    return orx::app::cli::kExitUsage;
}

} // namespace

// orx_manual_page OUT.1: writes the manual page orx(1) from the command list
// that `orx --help` prints, so the two cannot drift apart. Run by the build.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: orx_manual_page OUT.1\n";
        return orx::app::cli::kExitUsage;
    }
    orx::app::cli::CommandRegistry registry;
    orx::app::cli::registerOrxCommands(registry, neverHandedOver);
    std::ofstream out(argv[1], std::ios::binary);
    out << orx::app::cli::manualPage(registry);
    out.close();
    if (!out) {
        std::cerr << "orx_manual_page: cannot write " << argv[1] << "\n";
        return orx::app::cli::kExitFileOrDataError;
    }
    return orx::app::cli::kExitOk;
}
