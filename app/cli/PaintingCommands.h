#pragma once

#include "app/cli/Command.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace orx::app::cli {

// The subcommands that paint, `orx report` (the printed report as PDF) and
// `orx chart` (the "Air diffusion" chart as PNG), as the usage text shows
// them. The desktop program runs them; the text commands' program only hands
// them over, so it never loads the desktop's libraries.
struct PaintingCommand {
    std::string_view name;
    std::string_view outputExtension; // of OUT, the file written
    std::string_view summary;
};

inline constexpr std::array<PaintingCommand, 2> kPaintingCommands{{
    {"report", "pdf", "run the page's Calculate checks and write the printed report as PDF"},
    {"chart", "png",
     "run the page's Calculate checks and write the \"Air diffusion\" chart as PNG"},
}};

// A painting command's line of the usage text, whoever runs it.
class PaintingCommandDescription : public Command {
public:
    explicit PaintingCommandDescription(const PaintingCommand& command)
        : command_(command) {}

    std::string_view name() const override { return command_.name; }
    std::string arguments() const override;
    std::string_view summary() const override { return command_.summary; }

protected:
    const PaintingCommand& command_;
};

// What the text commands' program does with a painting command: hands its
// whole command line to the desktop program. Gives the exit code to return
// when that could not start.
using HandOver = int (*)(std::ostream& err);

// Registers the painting commands so that running one calls handOver.
void registerHandedOverPaintingCommands(CommandRegistry& registry, HandOver handOver);

// Every subcommand of the text commands' program orx, in the order its usage
// text and its manual page list them.
void registerOrxCommands(CommandRegistry& registry, HandOver handOver);

} // namespace orx::app::cli
