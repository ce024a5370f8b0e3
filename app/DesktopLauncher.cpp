#include "app/DesktopLauncher.h"

#include "app/cli/Command.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <unistd.h>

namespace orx::app {

namespace {

constexpr const char* kDesktopProgram = "orx-desktop";

} // namespace

int handOverToDesktop(char** argv, std::ostream& err) {
    std::error_code failure;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failure);
    const std::string desktop =
        (failure ? std::filesystem::path(argv[0]).parent_path() : self.parent_path()) /
        kDesktopProgram;
    std::string name = desktop;
    argv[0] = name.data();
    ::execv(desktop.c_str(), argv);
    err << "orx: cannot start the desktop program \"" << desktop << "\": " << std::strerror(errno)
        << "\n";
    return cli::kExitFileOrDataError;
}

} // namespace orx::app
