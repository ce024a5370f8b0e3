#include "app/cli/Command.h"

#include "model/ProductIdentity.h"

#include <ostream>
#include <string_view>
#include <vector>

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

std::string commandCall(const Command& command) {
    return "orx " + std::string(command.name()) + " " + command.arguments();
}

std::string usageLine(const Command& command) {
    return usageLine(commandCall(command), command.summary());
}

// One call of the program with what it does: a line of the usage text, an
// entry of the manual page.
struct UsageEntry {
    std::string call;
    std::string summary;
};

std::vector<UsageEntry> usageEntries(const CommandRegistry& registry) {
    std::vector<UsageEntry> entries{{"orx [--no-splash] [FILE.orx]", "start the desktop program"}};
    for (const auto& command : registry.commands()) {
        entries.push_back({commandCall(*command), std::string(command->summary())});
    }
    entries.push_back({"orx --help", "this text"});
    entries.push_back({"orx --version", "the program's version"});
    return entries;
}

constexpr const char* kExitCodes =
    "Exit codes: 0 success, 1 file or data error, 2 usage error, 3 a check failed, 4 no size "
    "meets the design criteria (select), 5 the window of the page has no chart (chart).";

// A text as roff shows it as typed: backslashes and minus signs escaped, and
// a line that would start with a control character guarded.
std::string roff(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\') {
            escaped += "\\e";
        } else if (c == '-') {
            escaped += "\\-";
        } else {
            escaped += c;
        }
    }
    if (!escaped.empty() && (escaped.front() == '.' || escaped.front() == '\'')) {
        escaped.insert(0, "\\&");
    }
    return escaped;
}

bool asksForHelp(const std::string& argument) {
    return argument == "--help" || argument == "-h";
}

} // namespace

std::string usage(const CommandRegistry& registry) {
    std::string text = "Usage:\n";
    for (const UsageEntry& entry : usageEntries(registry)) {
        text += usageLine(entry.call, entry.summary);
    }
    return text + "\n" + kExitCodes + "\n";
}

std::string manualPage(const CommandRegistry& registry) {
    std::string page = std::string(".TH ORX 1 \"\" \"orx ") + model::kProgramVersion +
                       "\" \"User Commands\"\n"
                       // Calls and page lists are not to be hyphenated.
                       ".nh\n.ad l\n"
                       ".SH NAME\n"
                       "orx \\- design of room air distribution with supply air terminals\n"
                       ".SH SYNOPSIS\n";
    const std::vector<UsageEntry> entries = usageEntries(registry);
    for (const UsageEntry& entry : entries) {
        page += ".B " + roff(entry.call) + "\n.br\n";
    }
    page += ".SH DESCRIPTION\n" +
            roff(std::string(model::kProgramTitle) +
                 ". Without a command, orx starts the desktop program, opening FILE.orx when "
                 "one is given. With a command it runs without a window, writes its results to "
                 "standard output and its messages to standard error; a command with --page "
                 "first runs the Calculate checks of that page, as its Calculate button does, "
                 "and stops at the first that fails.") +
            "\n.SH COMMANDS\n";
    for (const UsageEntry& entry : entries) {
        page += ".TP\n.B " + roff(entry.call) + "\n" + roff(entry.summary) + "\n";
    }
    page += ".SH EXIT STATUS\n" + roff(kExitCodes) +
            "\n"
            ".SH ENVIRONMENT\n"
            ".TP\n.B ORX_DATA_DIR\n" +
            roff("The folder of the product databases and bitmaps, in place of the program's own "
                 "folder or ../share/orx beside it.") +
            "\n.TP\n.B LC_ALL, LC_NUMERIC\n" +
            roff("The decimal separator of the numbers the commands read and print; LC_ALL=C "
                 "gives full stops. Project files always use full stops.") +
            "\n.SH FILES\n"
            ".TP\n.I share/orx\n" +
            roff("The product and criteria databases and the logo bitmaps, beside the folder of "
                 "the program.") +
            "\n.TP\n.I ~/.config/Orx/orx.conf\n" +
            roff("The desktop program's last folders of Open and Save and its recent projects.") +
            "\n";
    return page;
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
