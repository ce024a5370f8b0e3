#include "app/cli/Command.h"

#include "model/ProductIdentity.h"

#include <ostream>

namespace orx::app::cli {

void CommandRegistry::add(std::unique_ptr<Command> command) {
    commands_.push_back(std::move(command));
}

const Command* CommandRegistry::find(std::string_view name) const {
    for (const auto& command : commands_) {
        if (command->name() == name) {
            return command.get();
        }
    }
    return nullptr;
}

namespace {

// One line of the usage text: the call, then its summary in a column.
std::string usageLine(const std::string& call, std::string_view summary) {
    constexpr std::size_t kSummaryColumn = 34;
    std::string line = "  " + call;
    if (line.size() < kSummaryColumn) {
        line.resize(kSummaryColumn, ' ');
    } else {
        line += "\n" + std::string(kSummaryColumn, ' ');
    }
    return line + std::string(summary) + "\n";
}

std::string usageLine(const Command& command) {
    return usageLine("orx " + std::string(command.name()) + " " + command.arguments(),
                     command.summary());
}

bool asksForHelp(const std::string& argument) {
    return argument == "--help" || argument == "-h";
}

} // namespace

std::string usage(const CommandRegistry& registry) {
    std::string text =
        "Usage:\n" + usageLine("orx [--no-splash] [FILE.orx]", "start the desktop program");
    for (const auto& command : registry.commands()) {
        text += usageLine(*command);
    }
    text += usageLine("orx --help", "this text");
    text += usageLine("orx --version", "the program's version");
    text += "\nExit codes: 0 success, 1 file or data error, 2 usage error, 3 a check failed.\n";
    return text;
}

std::string usage(const Command& command) {
    return "Usage:\n" + usageLine(command);
}

std::string versionLine() {
    return std::string("orx ") + model::kProgramVersion + " (" + model::kProductIdLine + ")";
}

namespace {

int dispatchCommand(const CommandRegistry& registry, std::span<const std::string> arguments,
                    std::ostream& out, std::ostream& err) {
    if (arguments.empty()) {
        err << usage(registry);
        return kExitUsage;
    }
    const std::string& first = arguments.front();
    if (asksForHelp(first)) {
        out << usage(registry);
        return kExitOk;
    }
    if (first == "--version") {
        out << versionLine() << "\n";
        return kExitOk;
    }
    const Command* command = registry.find(first);
    if (!command) {
        err << "orx: unknown command \"" << first << "\"\n" << usage(registry);
        return kExitUsage;
    }
    // Answered here for every command alike, from the line the usage text
    // shows, so no command's help can drift from it.
    if (arguments.size() > 1 && asksForHelp(arguments[1])) {
        out << usage(*command);
        return kExitOk;
    }
    return command->run(arguments.subspan(1), out, err);
}

} // namespace

bool asksForSubcommand(const CommandRegistry& registry, std::span<const std::string> arguments) {
    if (arguments.empty()) {
        return false;
    }
    const std::string& first = arguments.front();
    return asksForHelp(first) || first == "--version" || registry.find(first);
}

int dispatch(const CommandRegistry& registry, std::span<const std::string> arguments,
             std::ostream& out, std::ostream& err) {
    const int exitCode = dispatchCommand(registry, arguments, out, err);
    // Checked once here for every command, the help and the version alike: a
    // full disk behind standard output must not pass for a success.
    if (!out.flush()) {
        err << "orx: cannot write to standard output\n";
        return kExitFileOrDataError;
    }
    return exitCode;
}

} // namespace orx::app::cli
