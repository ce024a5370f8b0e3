#include "app/cli/Command.h"
#include "tests/support/CriteriaVerdictLines.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ui/GuiCommandRun.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <locale.h>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace orx::app::cli {
namespace {

using orx::testing::CommandRun;
using orx::testing::fileContents;
using orx::testing::TempFolder;
using orx::testing::ui::runCommandWithGui;

namespace fs = std::filesystem;

// Ample on a loaded machine. A run that opens the desktop program instead
// waits for a window nobody closes; it is stopped then.
constexpr auto kTimeLimit = std::chrono::seconds(60);

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Runs the built orx program under the locale, without a shell, and keeps
// what it wrote to standard output and standard error, unless its standard
// output goes to the file `standardOutput`. Its environment holds
// only what it needs: the product databases of the build, the offscreen
// platform, a runtime folder of its own, without which Qt warns on standard
// error, and the sanitizer options of the test run.
CommandRun runProgram(const std::vector<std::string>& arguments,
                      const std::string& locale = "C.UTF-8", const std::string& standardOutput = {},
                      const std::string& program = ORX_PROGRAM) {
    const std::string dataFolder = ORX_BUILD_DATA_DIR;
    const TempFolder folder;
    const std::string out =
        standardOutput.empty() ? (folder.path() / "stdout").string() : standardOutput;
    // A device such as /dev/full is not read back: it reads without end.
    const auto printed = [&] {
        return standardOutput.empty() ? fileContents(out) : std::string();
    };
    const std::string err = (folder.path() / "stderr").string();
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment{"LC_ALL=" + locale, "ORX_DATA_DIR=" + dataFolder,
                                         "QT_QPA_PLATFORM=offscreen",
                                         "XDG_RUNTIME_DIR=" + folder.path().string()};
    // A sanitizer build's child reports by the same options as the tests.
    for (const char* option : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* value = std::getenv(option)) {
            environment.push_back(std::string(option) + "=" + value);
        }
    }
    std::vector<char*> argvPointers = pointersTo(argv);
    std::vector<char*> environmentPointers = pointersTo(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argvPointers.data(),
                                    environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << ORX_PROGRAM << ": " << std::strerror(spawned);
        return {-1, "", ""};
    }

    int status = 0;
    pid_t finished = 0;
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    while ((finished = waitpid(child, &status, WNOHANG)) == 0 ||
           (finished == -1 && errno == EINTR)) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "orx did not finish within " << kTimeLimit.count() << " s";
            return {-1, printed(), fileContents(err)};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(WIFEXITED(status)) << "orx ended with status " << status;
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {exitCode, printed(), fileContents(err)};
}

std::string argumentsOf(const std::vector<std::string>& arguments) {
    std::string text = "orx";
    for (const std::string& argument : arguments) {
        text += " " + argument;
    }
    return text;
}

// main hands a command, --help and --version to the dispatcher, with
// standard output and standard error as they are, and returns its exit code.
TEST(OrxProgram, PrintsWhatTheCommandPrintsInProcess) {
    const TempFolder folder;
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
    };
    const Case cases[] = {
        {{"--version"}, kExitOk},
        {{"--help"}, kExitOk},
        {{"-h"}, kExitOk},
        {{"chart", "--help"}, kExitOk},
        {{"resave", "-h"}, kExitOk},
        {{"resave", "a.orx"}, kExitUsage},
        {{"results", (folder.path() / "missing.orx").string(), "--page", "grilles"},
         kExitFileOrDataError},
    };
    for (const Case& c : cases) {
        const CommandRun program = runProgram(c.arguments);
        const CommandRun inProcess = runCommandWithGui(c.arguments);
        const std::string call = argumentsOf(c.arguments);
        EXPECT_EQ(program.exitCode, c.exitCode) << call << "\n" << program.err;
        EXPECT_EQ(inProcess.exitCode, c.exitCode) << call;
        EXPECT_EQ(program.out, inProcess.out) << call;
        EXPECT_EQ(program.err, inProcess.err) << call;
        EXPECT_NE(program.out.empty(), program.err.empty()) << call << ": one of the two speaks";
    }
}

// orx runs the text commands itself and hands painting over to orx-desktop
// beside it; without that program beside it, it says so.
TEST(OrxProgram, HandsPaintingToTheDesktopProgramBesideIt) {
    const TempFolder folder;
    const fs::path chart = folder.path() / "chart.png";
    const CommandRun painted =
        runProgram({"chart", std::string(ORX_EXAMPLES_DIR "/grilles-classroom.orx"), "--page",
                    "grilles", "-o", chart.string()});
    EXPECT_EQ(painted.exitCode, kExitOk) << painted.err;
    EXPECT_EQ(fileContents(chart).substr(0, 4), "\x89PNG");

    const fs::path alone = folder.path() / "orx";
    fs::copy_file(ORX_PROGRAM, alone);
    fs::permissions(alone, fs::perms::owner_all);
    const CommandRun orphan =
        runProgram({"chart", std::string(ORX_EXAMPLES_DIR "/grilles-classroom.orx"), "--page",
                    "grilles", "-o", chart.string()},
                   "C.UTF-8", {}, alone.string());
    EXPECT_EQ(orphan.exitCode, kExitFileOrDataError);
    EXPECT_EQ(orphan.err, "orx: cannot start the desktop program \"" +
                              (folder.path() / "orx-desktop").string() +
                              "\": No such file or directory\n");
    // The text commands need nothing beside it.
    EXPECT_EQ(runProgram({"--version"}, "C.UTF-8", {}, alone.string()).exitCode, kExitOk);
}

// An argument that is no command goes to the desktop program, which refuses
// an option it does not know before any window opens.
TEST(OrxProgram, AnUnknownOptionExitsTwoWithItsMessage) {
    const CommandRun run = runProgram({"--frobnicate"});
    EXPECT_EQ(run.exitCode, kExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "orx: unknown option --frobnicate\n"
                       "usage: orx [--no-splash] [FILE.orx], or orx --help\n");
}

// A full disk behind standard output is an error of its own, said on
// standard error.
TEST(OrxProgram, AFullStandardOutputExitsOneWithItsMessage) {
    const CommandRun run = runProgram({"new", "-"}, "C.UTF-8", "/dev/full");
    EXPECT_EQ(run.exitCode, kExitFileOrDataError);
    EXPECT_EQ(run.err, "orx: cannot write to standard output\n");
}

// A file-size limit below the size of the project, as a quota or a full
// disk would set it: the save ends with its message and exit code 1, where
// the kernel's signal would end the program silently, and leaves the old
// file and nothing else.
TEST(OrxProgram, ASaveBeyondTheFileSizeLimitExitsOneWithItsMessage) {
    const TempFolder folder;
    const fs::path project = folder.write("plan.orx", "previous\n");
    const CommandRun run = runProgram({"--fsize=256", ORX_PROGRAM, "new", project.string()},
                                      "C.UTF-8", {}, "/usr/bin/prlimit");
    EXPECT_EQ(run.exitCode, kExitFileOrDataError);
    EXPECT_EQ(run.err,
              "orx: Cannot save project file \"" + project.string() + "\": File too large\n");
    EXPECT_EQ(fileContents(project), "previous\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "the temporary file is removed";
}

// The Results text of an example project, with the decimal separator of the
// locale the program runs under.
TEST(OrxProgram, ResultsTextFollowsTheLocale) {
    const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", locale_t());
    ASSERT_TRUE(german) << "the de_DE.UTF-8 locale is missing; scripts/setup.sh generates it";
    freelocale(german);

    const fs::path examples = ORX_EXAMPLES_DIR;
    const std::string golden = fileContents(examples / "grilles-classroom.grilles.txt");
    const std::string withCommas = std::regex_replace(golden, std::regex(R"((\d)\.(\d))"), "$1,$2");
    ASSERT_NE(withCommas, golden);
    const std::vector<std::string> results{"results", (examples / "grilles-classroom.orx").string(),
                                           "--page", "grilles"};
    for (const auto& [locale, expected] :
         {std::pair{"C", golden}, std::pair{"de_DE.UTF-8", withCommas}}) {
        const CommandRun run = runProgram(results, locale);
        EXPECT_EQ(run.exitCode, kExitOk) << locale << "\n" << run.err;
        EXPECT_EQ(orx::testing::withoutCriteriaVerdict(run.err), "") << locale;
        EXPECT_EQ(run.out, expected) << locale;
    }
}

} // namespace
} // namespace orx::app::cli
