#pragma once

#include "app/Families.h"
#include "app/cli/Command.h"
#include "model/DesignState.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace orx::app::cli {

// The arguments of a page command: FILE.orx, --page PAGE and, for commands
// that write a file, -o OUT, in any order.
struct PageRequest {
    std::string file;
    std::string page;
    std::string output;
};
std::optional<PageRequest> parsePageRequest(std::span<const std::string> arguments,
                                            bool withOutput);

// A project opened as Open Project opens it, whose page passed its Calculate
// checks.
struct CheckedProject {
    model::DesignState state;
    const FamilyDescriptor* family = nullptr;
};

// Finds the page, opens the file and runs the page's Calculate checks as the
// Calculate button would. On a failure writes its message to err and gives
// the command's exit code: usage for an unknown page, a file error, or a
// failed check with the check's own message after the file's name.
std::variant<CheckedProject, int> openCheckedProject(const PageRequest& request,
                                                     std::string_view command, std::ostream& err);

// "FILE.orx --page grilles|diffusers|...": the page names of the family
// table, with " -o OUT.<extension>" for a command that writes a file.
std::string pageArguments(std::string_view outputExtension = {});

// `orx results FILE.orx --page PAGE` and `orx definitions FILE.orx --page PAGE`.
void registerResultsCommands(CommandRegistry& registry);

} // namespace orx::app::cli
