#include "app/cli/Command.h"
#include "model/ProjectFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/CommandRun.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>

namespace orx::app::cli {
namespace {

using orx::testing::CommandRun;
using orx::testing::runCommand;
using orx::testing::TempFolder;

namespace fs = std::filesystem;

// Runs a command in a child process and gives up on it after `limit`: a
// reader that blocks on a pipe, reads a device without end or throws must
// fail the test, not hang it, fill the memory or end it.
std::optional<CommandRun> runWithin(const std::vector<std::string>& arguments,
                                    std::chrono::milliseconds limit) {
    const std::optional<orx::testing::ChildReport> report = orx::testing::runInChildProcess(
        [&arguments] {
            const CommandRun run = runCommand(arguments);
            return orx::testing::ChildReport{run.exitCode, std::to_string(run.out.size()) + "\n" +
                                                               run.out + run.err};
        },
        limit);
    if (!report) {
        return std::nullopt;
    }
    const std::size_t sizeEnd = report->text.find('\n');
    const std::size_t outSize = std::stoul(report->text.substr(0, sizeEnd));
    return CommandRun{report->code, report->text.substr(sizeEnd + 1, outSize),
                      report->text.substr(sizeEnd + 1 + outSize)};
}

// A file given where a project file is expected: its path, or nothing when
// the case cannot be made here.
struct HostileFile {
    const char* what;
    std::optional<fs::path> (*make)(const TempFolder&);
};

std::string newProjectText() {
    model::DesignState state;
    model::resetToDefaults(state);
    return model::serializeProject(state);
}

std::string projectWithLongInformation(std::size_t informationBytes) {
    std::string text = newProjectText();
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
    {"project cut inside its last number",
     [](const TempFolder& folder) -> std::optional<fs::path> {
         const std::string text = newProjectText();
         return folder.write("cut.orx", text.substr(0, text.size() - 2));
     }},
    {"project in UTF-16",
     [](const TempFolder& folder) -> std::optional<fs::path> {
         std::string wide = "\xFF\xFE";
         for (const char c : newProjectText()) {
             wide += std::string{c, '\0'};
         }
         return folder.write("wide.orx", wide);
     }},
    {"number of 100000 digits",
     [](const TempFolder& folder) -> std::optional<fs::path> {
         std::string text = newProjectText();
         const std::size_t line12 = text.find("\n0.00 0.00 0.00 0.00 0.00 1.80\n") + 1;
         return folder.write("digits.orx", text.insert(line12, std::string(100000, '9')));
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
            EXPECT_LT(run->err.size(), path->string().size() + 200)
                << label << ": a message of one readable line";
        }
    }
}

} // namespace
} // namespace orx::app::cli
