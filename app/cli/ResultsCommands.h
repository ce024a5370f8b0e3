#pragma once

#include "app/cli/Command.h"
#include "app/pages/CommonChecks.h"
#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultFamily.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace orx::cli {

// What the page commands need of one terminal page: its own Calculate checks
// (the common course adds the space dimensions) and the result window that
// Calculate would open, without its screen.
struct ResultPage {
    std::string_view name; // the value of --page
    pages::StateCheck checks;
    std::unique_ptr<results::ResultFamily> (*window)(const model::DesignState& state,
                                                     const engine::ProductData& data,
                                                     const model::NumberFormat& format);
};

// Every page the commands know, in the order of the main window's tabs; a
// family whose result window has not landed yet has no entry.
std::span<const ResultPage> resultPages();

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
    const ResultPage* page = nullptr;
};

// Finds the page, opens the file and runs the page's Calculate checks as the
// Calculate button would. On a failure writes its message to err and gives
// the command's exit code: usage for an unknown page, a file error, or a
// failed check with the check's own message.
std::variant<CheckedProject, int> openCheckedProject(const PageRequest& request,
                                                     std::string_view command, std::ostream& err);

// `orx results FILE.orx --page PAGE` and `orx definitions FILE.orx --page PAGE`.
void registerResultsCommands(CommandRegistry& registry);

} // namespace orx::cli
