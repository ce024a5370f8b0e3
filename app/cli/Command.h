#pragma once

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orx::app::cli {

// Exit codes of every subcommand; scripts depend on them.
enum ExitCode : int {
    kExitOk = 0,
    kExitFileOrDataError = 1,
    kExitUsage = 2,
    kExitCheckFailed = 3,
    kExitNoSizePasses = 4, // orx select: no size meets the design criteria
    kExitNoChart = 5,      // orx chart: the window of the page has no chart
};

// One subcommand of `orx`. It writes its results to `out` and its messages
// to `err`, so tests run it in-process.
class Command {
public:
    virtual ~Command() = default;
    virtual std::string_view name() const = 0;
    // "FILE.orx --page PAGE", shown in the usage text.
    virtual std::string arguments() const = 0;
    virtual std::string_view summary() const = 0;
    virtual int run(std::span<const std::string> arguments, std::ostream& out,
                    std::ostream& err) const = 0;
};

// The subcommands known to one run of the program. The core registers the
// commands that need no screen; the GUI side adds those that paint.
class CommandRegistry {
public:
    void add(std::unique_ptr<Command> command);
    const Command* find(std::string_view name) const;
    const std::vector<std::unique_ptr<Command>>& commands() const { return commands_; }

private:
    std::vector<std::unique_ptr<Command>> commands_;
};

// Registers the subcommands of the core (new, resave, ...).
void registerCoreCommands(CommandRegistry& registry);

// The usage text of `orx --help`.
std::string usage(const CommandRegistry& registry);

// The manual page orx(1), in roff, with an entry for each line of the usage
// text.
std::string manualPage(const CommandRegistry& registry);

// The usage text of `orx NAME --help`: the command's own line of the usage
// text of `orx --help`.
std::string usage(const Command& command);

// The version line of `orx --version`.
std::string versionLine();

// Whether a command line (without the program name) asks for a subcommand,
// --help or --version, which run without a window, rather than the desktop.
bool asksForSubcommand(const CommandRegistry& registry, std::span<const std::string> arguments);

// Runs `orx SUBCOMMAND ...`, `orx SUBCOMMAND --help` or `--help` /
// `--version`; arguments exclude the program name. Returns the exit code,
// 1 when what was written to `out` did not all get through (said on `err`).
int dispatch(const CommandRegistry& registry, std::span<const std::string> arguments,
             std::ostream& out, std::ostream& err);

} // namespace orx::app::cli
