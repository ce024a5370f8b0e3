#include "app/cli/Command.h"
#include "tests/support/CommandRun.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orx::app::cli {
namespace {

using orx::testing::CommandRun;
using orx::testing::runCommand;

// A command that only counts its runs and keeps the arguments of the last.
class ProbeCommand final : public Command {
public:
    ProbeCommand(int& runs, std::vector<std::string>& arguments)
        : runs_(runs)
        , arguments_(arguments) {}

    std::string_view name() const override { return "probe"; }
    std::string arguments() const override { return "IN.orx"; }
    std::string_view summary() const override { return "look at a project"; }
    int run(std::span<const std::string> arguments, std::ostream&, std::ostream&) const override {
        ++runs_;
        arguments_.assign(arguments.begin(), arguments.end());
        return kExitOk;
    }

private:
    int& runs_;
    std::vector<std::string>& arguments_;
};

TEST(CommandHelp, IsAnsweredBeforeTheCommandRuns) {
    int runs = 0;
    std::vector<std::string> passed;
    CommandRegistry registry;
    registry.add(std::make_unique<ProbeCommand>(runs, passed));

    for (const char* help : {"--help", "-h"}) {
        const CommandRun run = runCommand(registry, {"probe", help, "a.orx"});
        EXPECT_EQ(run.exitCode, kExitOk) << help;
        EXPECT_EQ(run.out, "Usage:\n  orx probe IN.orx                look at a project\n") << help;
        EXPECT_EQ(run.err, "") << help;
    }
    EXPECT_EQ(runs, 0);

    // Further on, --help is one of the command's own arguments.
    EXPECT_EQ(runCommand(registry, {"probe", "a.orx", "--help"}).out, "");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(passed, (std::vector<std::string>{"a.orx", "--help"}));
}

TEST(CommandHelp, EveryCommandPrintsItsOwnLinesOfTheUsageText) {
    CommandRegistry registry;
    registerCoreCommands(registry);
    std::string lines;
    for (const auto& command : registry.commands()) {
        const std::string name(command->name());
        const CommandRun help = runCommand(registry, {name, "--help"});
        EXPECT_EQ(help.exitCode, kExitOk) << name;
        EXPECT_EQ(help.err, "") << name;
        EXPECT_EQ(runCommand(registry, {name, "-h"}).out, help.out) << name;
        ASSERT_TRUE(help.out.starts_with("Usage:\n  orx " + name + " ")) << help.out;
        lines += help.out.substr(std::string("Usage:\n").size());
    }
    const std::string all = usage(registry);
    EXPECT_NE(all.find("start the desktop program\n" + lines + "  orx --help "), std::string::npos)
        << "the usage text lists the commands in order between the desktop program and --help:\n"
        << lines;
}

// Scripts go by the exit codes: the usage text and the manual page list each
// with its number and meaning.
TEST(CommandHelp, ListsEveryExitCodeWithItsMeaning) {
    CommandRegistry registry;
    registerCoreCommands(registry);
    const std::string help = runCommand(registry, {"--help"}).out;
    const std::string page = manualPage(registry);
    const std::pair<ExitCode, const char*> codes[] = {
        {kExitOk, "success"},
        {kExitFileOrDataError, "file or data error"},
        {kExitUsage, "usage error"},
        {kExitCheckFailed, "a check failed"},
        {kExitNoSizePasses, "no size meets the design criteria (select)"},
        {kExitNoChart, "the window of the page has no chart (chart)"},
    };
    for (const auto& [code, meaning] : codes) {
        const std::string entry = std::to_string(code) + " " + meaning;
        EXPECT_NE(help.find(entry), std::string::npos) << entry << "\n" << help;
        EXPECT_NE(page.find(entry), std::string::npos) << entry;
    }
}

// A short call keeps the summary on its line; a long one puts it below.
TEST(CommandHelp, PrintsTheCallAndTheSummaryInTheirColumns) {
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    const Case cases[] = {
        {{"new", "--help"},
         "Usage:\n  orx new OUT.orx                 write a new project as Save Project does (- = "
         "standard output)\n"},
        {{"results", "-h"},
         "Usage:\n  orx results FILE.orx --page grilles|diffusers|variable|slots|nozzles\n"
         "                                  run the page's Calculate checks and print the Results "
         "text of its window\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runCommand(c.arguments).out, c.out) << c.arguments[0];
    }
}

} // namespace
} // namespace orx::app::cli
