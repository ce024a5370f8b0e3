#include "app/cli/Command.h"
#include "model/ProjectFile.h"
#include "tests/support/CommandRun.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orx::app::cli {
namespace {

using orx::testing::CommandRun;
using orx::testing::runCommand;
using orx::testing::TempFolder;

namespace fs = std::filesystem;

bool writeAll(int descriptor, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Runs a command in a child process and gives up on it after `limit`: a
// reader that blocks on a pipe, reads a device without end or throws must
// fail the test, not hang it, fill the memory or end it.
std::optional<CommandRun> runWithin(const std::vector<std::string>& arguments,
                                    std::chrono::milliseconds limit) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // The child never returns into the test program, whatever the
        // command does.
        ::close(channel[0]);
        try {
            const CommandRun run = runCommand(arguments);
            const std::string sizes =
                std::to_string(run.out.size()) + " " + std::to_string(run.err.size()) + "\n";
            const bool sent = writeAll(channel[1], sizes + run.out + run.err);
            ::_exit(sent ? run.exitCode : 100);
        } catch (...) {
            ::_exit(101);
        }
    }
    ::close(channel[1]);
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool finished = false;
    while (!finished) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{channel[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char buffer[4096];
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got <= 0) {
            finished = true;
        } else {
            received.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(channel[0]);
    if (!finished) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!finished || !WIFEXITED(status)) {
        return std::nullopt;
    }
    const std::size_t headerEnd = received.find('\n');
    if (headerEnd == std::string::npos) {
        return std::nullopt;
    }
    std::size_t outSize = 0;
    std::size_t errSize = 0;
    if (std::sscanf(received.c_str(), "%zu %zu", &outSize, &errSize) != 2 ||
        received.size() != headerEnd + 1 + outSize + errSize) {
        return std::nullopt;
    }
    return CommandRun{WEXITSTATUS(status), received.substr(headerEnd + 1, outSize),
                      received.substr(headerEnd + 1 + outSize)};
}

// A file given where a project file is expected: its path, or nothing when
// the case cannot be made here.
struct HostileFile {
    const char* what;
    std::optional<fs::path> (*make)(const TempFolder&);
};

std::string projectWithLongInformation(std::size_t informationBytes) {
    model::DesignState state;
    model::resetToDefaults(state);
    std::string text = model::serializeProject(state);
    text.insert(text.find("\n\n\n\n\n") + 4, std::string(informationBytes, 'i'));
    return text;
}

const HostileFile kHostileFiles[] = {
    {"folder",
     [](const TempFolder& folder) -> std::optional<fs::path> {
         const fs::path path = folder.path() / "folder.orx";
         fs::create_directory(path);
         return path;
     }},
    {"named pipe",
     [](const TempFolder& folder) -> std::optional<fs::path> {
         const fs::path path = folder.path() / "pipe.orx";
         if (::mkfifo(path.c_str(), 0600) != 0) {
             throw std::runtime_error("cannot make a named pipe");
         }
         return path;
     }},
    {"endless device",
     [](const TempFolder&) -> std::optional<fs::path> {
         return "/dev/zero";
     }},
    {"empty device",
     [](const TempFolder&) -> std::optional<fs::path> {
         return "/dev/null";
     }},
    {"link to a device",
     [](const TempFolder& folder) -> std::optional<fs::path> {
         const fs::path path = folder.path() / "zero.orx";
         fs::create_symlink("/dev/zero", path);
         return path;
     }},
    {"unreadable file",
     [](const TempFolder& folder) -> std::optional<fs::path> {
         if (::geteuid() == 0) {
             return std::nullopt; // root reads it anyway
         }
         model::DesignState state;
         model::resetToDefaults(state);
         const fs::path path = folder.write("locked.orx", model::serializeProject(state));
         fs::permissions(path, fs::perms::none);
         return path;
     }},
    {"file over the size limit",
     [](const TempFolder& folder) -> std::optional<fs::path> {
         // A project in every other way, so only its size can refuse it.
         return folder.write("huge.orx", projectWithLongInformation(model::kLargestProjectFile));
     }},
};

const std::vector<std::string> kPageCommands[] = {
    {"results", "FILE", "--page", "grilles"},
    {"criteria", "FILE"},
    {"resave", "FILE", "-"},
};

TEST(HostileProjectFiles, EveryPageCommandRefusesThemQuicklyNamingTheFile) {
    for (const HostileFile& hostile : kHostileFiles) {
        TempFolder folder;
        const std::optional<fs::path> path = hostile.make(folder);
        if (!path) {
            continue;
        }
        for (std::vector<std::string> arguments : kPageCommands) {
            std::replace(arguments.begin(), arguments.end(), std::string("FILE"), path->string());
            const std::string label = std::string(hostile.what) + ", orx " + arguments[0];
            const std::optional<CommandRun> run =
                runWithin(arguments, std::chrono::milliseconds(5000));
            if (!run) {
                ADD_FAILURE() << label << ": did not end in time, threw or crashed";
                continue;
            }
            EXPECT_EQ(run->exitCode, kExitFileOrDataError) << label << ": " << run->err;
            EXPECT_TRUE(run->out.empty()) << label << ": " << run->out.size() << " bytes written";
            EXPECT_NE(run->err.find("\"" + path->string() + "\""), std::string::npos)
                << label << ": " << run->err;
        }
    }
}

} // namespace
} // namespace orx::app::cli
