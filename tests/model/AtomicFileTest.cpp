#include "model/AtomicFile.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace orx::model {
namespace {

namespace fs = std::filesystem;
using orx::testing::fileContents;

std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Writing files in a folder of the test's own.
class AtomicFile : public ::testing::Test {
protected:
    testing::TempFolder folder_;
};

// A target that is not a regular file, made in `folder`; nothing when the
// case cannot be made here.
struct SpecialTarget {
    const char* what;
    const char* kind;
    bool throughLink;
    std::optional<fs::path> (*make)(const fs::path& folder);
};

std::optional<fs::path> namedPipe(const fs::path& folder) {
    const fs::path pipe = folder / "pipe";
    if (::mkfifo(pipe.c_str(), 0600) != 0) {
        throw std::runtime_error("cannot make a named pipe");
    }
    return pipe;
}

// A null device of the test's own, so that a save which wrongly replaces it
// harms nothing; without the right to make one, the system's, which only
// root could replace.
std::optional<fs::path> device(const fs::path& folder) {
    const fs::path node = folder / "null";
    if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        return node;
    }
    if (::geteuid() != 0) {
        return fs::path("/dev/null");
    }
    return std::nullopt;
}

std::optional<fs::path> linkTo(const std::optional<fs::path>& destination, const fs::path& folder) {
    if (!destination) {
        return std::nullopt;
    }
    const fs::path link = folder / "link.orx";
    fs::create_symlink(*destination, link);
    return link;
}

TEST_F(AtomicFile, ATargetThatIsNotARegularFileIsRefusedAndKept) {
    const SpecialTarget targets[] = {
        {"folder", "folder", false,
         [](const fs::path& folder) -> std::optional<fs::path> {
             fs::create_directory(folder / "sub");
             return folder / "sub";
         }},
        {"named pipe", "named pipe", false, namedPipe},
        {"link to a named pipe", "named pipe", true,
         [](const fs::path& folder) {
             return linkTo(namedPipe(folder), folder);
         }},
        {"device", "device", false, device},
        {"link to a device", "device", true,
         [](const fs::path& folder) {
             return linkTo(device(folder), folder);
         }},
    };
    for (const SpecialTarget& target : targets) {
        testing::TempFolder folder;
        const std::optional<fs::path> path = target.make(folder.path());
        if (!path) {
            continue;
        }
        const fs::path destination = fs::canonical(*path);
        const auto typeBefore = fs::status(*path).type();
        const std::size_t entriesBefore = entriesIn(folder.path());

        const std::optional<std::string> failure = writeFileAtomically(*path, "project\n");

        ASSERT_TRUE(failure) << target.what;
        EXPECT_NE(failure->find(target.kind), std::string::npos) << *failure;
        if (target.throughLink) {
            EXPECT_NE(failure->find("\"" + destination.string() + "\""), std::string::npos)
                << *failure;
            EXPECT_TRUE(fs::is_symlink(*path)) << target.what;
        }
        EXPECT_EQ(fs::status(*path).type(), typeBefore) << target.what;
        EXPECT_EQ(entriesIn(folder.path()), entriesBefore) << target.what << ": nothing left";
    }
}

TEST_F(AtomicFile, AHardLinkedFileIsRefusedAndBothNamesKeepIt) {
    const fs::path first = folder_.write("first.orx", "previous\n");
    const fs::path second = folder_.path() / "second.orx";
    fs::create_hard_link(first, second);

    const std::optional<std::string> failure = writeFileAtomically(first, "saved\n");

    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("2 names"), std::string::npos) << *failure;
    EXPECT_EQ(fileContents(first), "previous\n");
    EXPECT_EQ(fileContents(second), "previous\n");
    EXPECT_TRUE(fs::equivalent(first, second));
    EXPECT_EQ(fs::hard_link_count(first), 2u);
    EXPECT_EQ(entriesIn(folder_.path()), 2u);
}

// A save killed part-way: when the file grows past the limit, the kernel's
// signal reaches a handler that kills the process in the middle of its write.
void saveKilledPartWay(const fs::path& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        struct sigaction killed {};
        killed.sa_handler = [](int) {
            ::raise(SIGKILL);
        };
        ::sigemptyset(&killed.sa_mask);
        ::sigaction(SIGXFSZ, &killed, nullptr);
        rlimit limited{};
        ::getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = 100;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        writeFileAtomically(path, std::string(1000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

std::optional<fs::path> leftOverBesides(const fs::path& folder,
                                        std::initializer_list<fs::path> known) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (std::find(known.begin(), known.end(), entry.path()) == known.end()) {
            return entry.path();
        }
    }
    return std::nullopt;
}

TEST_F(AtomicFile, TheNextSaveOfAFileRemovesWhatAKilledSaveLeft) {
    const fs::path target = folder_.write("plan.orx", "previous\n");
    saveKilledPartWay(target);
    ASSERT_EQ(fileContents(target), "previous\n");
    const std::optional<fs::path> leftOver = leftOverBesides(folder_.path(), {target});
    ASSERT_TRUE(leftOver) << "the killed save left its temporary file";

    // Another file, even one named like the first without its extension,
    // has a temporary file of its own.
    const fs::path other = folder_.path() / "plan";
    ASSERT_FALSE(writeFileAtomically(other, "other\n"));
    EXPECT_TRUE(fs::exists(*leftOver));

    // While a save holds its temporary file, a second save of the same file
    // leaves both alone.
    const int held = ::open(leftOver->c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const std::optional<std::string> busy = writeFileAtomically(target, "saved\n");
    ::close(held);
    ASSERT_TRUE(busy);
    EXPECT_NE(busy->find("another save"), std::string::npos) << *busy;
    EXPECT_EQ(fileContents(target), "previous\n");
    EXPECT_TRUE(fs::exists(*leftOver));

    ASSERT_FALSE(writeFileAtomically(target, "saved\n"));
    EXPECT_EQ(fileContents(target), "saved\n");
    EXPECT_EQ(fileContents(other), "other\n");
    EXPECT_EQ(entriesIn(folder_.path()), 2u) << "only plan.orx and plan are left";
}

// Under a file-size limit smaller than the file, with the signal that the
// kernel sends past the limit left at its default action, which ends the
// process: the save fails with the system's message instead, removes its
// temporary file, keeps the old file and gives the signal its default
// action back.
TEST_F(AtomicFile, AWriteBeyondTheFileSizeLimitFailsWithoutEndingTheProgram) {
    const fs::path target = folder_.write("plan.orx", "previous\n");
    const std::optional<testing::ChildReport> report = testing::runInChildProcess(
        [&target] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limited{};
            ::getrlimit(RLIMIT_FSIZE, &limited);
            limited.rlim_cur = 100;
            ::setrlimit(RLIMIT_FSIZE, &limited);
            const std::optional<std::string> failure =
                writeFileAtomically(target, std::string(1000, 'x'));
            struct sigaction after {};
            ::sigaction(SIGXFSZ, nullptr, &after);
            return testing::ChildReport{after.sa_handler == SIG_DFL ? 0 : 1,
                                        failure.value_or("saved")};
        },
        std::chrono::seconds(30));
    ASSERT_TRUE(report) << "the save ended the program";
    EXPECT_EQ(report->text, "File too large");
    EXPECT_EQ(report->code, 0) << "SIGXFSZ is left ignored";
    EXPECT_EQ(fileContents(target), "previous\n");
    EXPECT_EQ(entriesIn(folder_.path()), 1u) << "the temporary file is removed";
}

// The temporary file's name does not grow with the target's: a name of the
// longest length the file system takes is saved like any other.
TEST_F(AtomicFile, TheLongestFileNamesAreSaved) {
    for (const std::size_t length : {247u, 251u, 255u}) {
        const fs::path target = folder_.path() / (std::string(length - 4, 'p') + ".orx");
        ASSERT_FALSE(writeFileAtomically(target, "saved\n")) << length;
        EXPECT_EQ(fileContents(target), "saved\n") << length;
        ASSERT_FALSE(writeFileAtomically(target, "again\n")) << length;
        EXPECT_EQ(fileContents(target), "again\n") << length;
        fs::remove(target);
        EXPECT_EQ(entriesIn(folder_.path()), 0u) << length << ": nothing is left";
    }
}

// Whatever is not a regular file on the temporary name is not taken for a
// left-over temporary file: the save is refused naming it, and it stays as it
// was, a link not followed.
TEST_F(AtomicFile, WhatSitsOnTheTemporaryNameIsNamed) {
    struct Obstacle {
        const char* kind;
        void (*make)(const fs::path& at, const fs::path& folder);
        bool readableByRoot = false;
    };
    const Obstacle obstacles[] = {
        {"a folder",
         [](const fs::path& at, const fs::path&) {
             fs::create_directory(at);
         }},
        {"a symbolic link",
         [](const fs::path& at, const fs::path& folder) {
             fs::create_symlink(folder / "kept.txt", at);
         }},
        {"a named pipe",
         [](const fs::path& at, const fs::path&) {
             if (::mkfifo(at.c_str(), 0600) != 0) {
                 throw std::runtime_error("cannot make a named pipe");
             }
         }},
        // Another user's, say, which may be a save under way.
        {"a file this program cannot read",
         [](const fs::path& at, const fs::path&) {
             std::ofstream(at) << "half";
             fs::permissions(at, fs::perms::none);
         },
         true},
    };
    for (const Obstacle& obstacle : obstacles) {
        if (obstacle.readableByRoot && ::geteuid() == 0) {
            continue;
        }
        testing::TempFolder folder;
        const fs::path target = folder.write("plan.orx", "previous\n");
        folder.write("kept.txt", "kept\n");
        const fs::path temporary = folder.path() / temporaryFileName(target);
        obstacle.make(temporary, folder.path());
        const auto typeBefore = fs::symlink_status(temporary).type();

        const std::optional<std::string> failure = writeFileAtomically(target, "saved\n");

        ASSERT_TRUE(failure) << obstacle.kind;
        EXPECT_EQ(*failure, "the save writes to a temporary file \"" + temporary.string() +
                                "\" first, and " + obstacle.kind +
                                " has that name; move it away and save again");
        EXPECT_EQ(fileContents(target), "previous\n") << obstacle.kind;
        EXPECT_EQ(fs::symlink_status(temporary).type(), typeBefore) << obstacle.kind;
        EXPECT_EQ(fileContents(folder.path() / "kept.txt"), "kept\n") << obstacle.kind;
        EXPECT_EQ(entriesIn(folder.path()), 3u) << obstacle.kind;
    }
}

// A link whose file does not exist (yet) is followed as a live one is: the
// save creates the file it names and the links stay. Replacing the link by a
// regular file would split the name from where the user keeps the project.
TEST_F(AtomicFile, ADanglingLinkIsFollowedToTheFileItNames) {
    fs::create_directory(folder_.path() / "projects");
    const fs::path absolute = folder_.path() / "projects" / "absolute.orx";
    struct Case {
        const char* what;
        std::vector<std::pair<fs::path, fs::path>> links; // name, what it holds
        fs::path created;
    };
    const Case cases[] = {
        {"relative link",
         {{folder_.path() / "plan.orx", "projects/plan.orx"}},
         folder_.path() / "projects" / "plan.orx"},
        {"absolute link", {{folder_.path() / "absolute.orx", absolute}}, absolute},
        {"link to a link",
         {{folder_.path() / "first.orx", "second.orx"},
          {folder_.path() / "second.orx", "projects/../projects/chained.orx"}},
         folder_.path() / "projects" / "chained.orx"},
    };
    for (const Case& c : cases) {
        for (const auto& [name, destination] : c.links) {
            fs::create_symlink(destination, name);
        }
        const fs::path saved = c.links.front().first;
        ASSERT_FALSE(fs::exists(saved)) << c.what << ": the link dangles";

        ASSERT_FALSE(writeFileAtomically(saved, "saved\n")) << c.what;

        for (const auto& [name, destination] : c.links) {
            EXPECT_TRUE(fs::is_symlink(name)) << c.what << ": " << name;
            EXPECT_EQ(fs::read_symlink(name), destination) << c.what;
        }
        EXPECT_EQ(fileContents(c.created), "saved\n") << c.what;
        EXPECT_EQ(fileContents(saved), "saved\n") << c.what;
    }
    EXPECT_EQ(entriesIn(folder_.path() / "projects"), 3u) << "only the three projects";
}

// A dangling link into a folder that does not exist, or into itself, is
// refused, the message saying where it leads, and stays.
TEST_F(AtomicFile, ADanglingLinkThatCannotBeFollowedIsRefused) {
    const fs::path intoNowhere = folder_.path() / "nowhere.orx";
    fs::create_symlink("missing/plan.orx", intoNowhere);
    const fs::path loop = folder_.path() / "loop.orx";
    fs::create_symlink("loop.orx", loop);

    const std::optional<std::string> nowhere = writeFileAtomically(intoNowhere, "saved\n");
    ASSERT_TRUE(nowhere);
    EXPECT_EQ(*nowhere, "it leads to \"" +
                            fs::weakly_canonical(folder_.path() / "missing" / "plan.orx").string() +
                            "\": No such file or directory");
    const std::optional<std::string> looped = writeFileAtomically(loop, "saved\n");
    ASSERT_TRUE(looped);
    EXPECT_EQ(*looped, "Too many levels of symbolic links");

    EXPECT_TRUE(fs::is_symlink(intoNowhere));
    EXPECT_TRUE(fs::is_symlink(loop));
    EXPECT_EQ(entriesIn(folder_.path()), 2u);
}

// Temporary files of other names that killed saves left: a save removes
// those that nobody has written to for more than an hour, as no save takes
// that long, and leaves everything else in the folder as it is.
TEST_F(AtomicFile, ASaveRemovesTemporaryFilesOfOtherNamesLeftLongAgo) {
    const auto hoursAgo = [](const fs::path& file, int hours) {
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(hours));
    };
    struct Case {
        const char* what;
        bool removed;
        // Makes the file `name` in `folder`; what it returns stays open while
        // the save runs.
        int (*make)(const testing::TempFolder& folder, const std::string& name);
        // The name an earlier version gave it; else this version's for
        // "other.orx".
        const char* earlierName = nullptr;
    };
    const Case cases[] = {
        {"left two hours ago", true,
         [](const testing::TempFolder& folder, const std::string& name) {
             fs::last_write_time(folder.write(name, "half"),
                                 fs::file_time_type::clock::now() - std::chrono::hours(2));
             return -1;
         }},
        {"left by an earlier version two hours ago", true,
         [](const testing::TempFolder& folder, const std::string& name) {
             fs::last_write_time(folder.write(name, "half"),
                                 fs::file_time_type::clock::now() - std::chrono::hours(2));
             return -1;
         },
         ".other.orx.orx-save"},
        {"written a minute ago", false,
         [](const testing::TempFolder& folder, const std::string& name) {
             fs::last_write_time(folder.write(name, "half"),
                                 fs::file_time_type::clock::now() - std::chrono::minutes(1));
             return -1;
         }},
        {"held by a save under way", false,
         [](const testing::TempFolder& folder, const std::string& name) {
             const fs::path file = folder.write(name, "half");
             fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(2));
             const int held = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
             ::flock(held, LOCK_EX);
             return held;
         }},
        {"link to a file, not followed", false,
         [](const testing::TempFolder& folder, const std::string& name) {
             const fs::path kept = folder.write("kept.txt", "kept\n");
             fs::last_write_time(kept, fs::file_time_type::clock::now() - std::chrono::hours(2));
             fs::create_symlink(kept, folder.path() / name);
             return -1;
         }},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        const std::string name =
            c.earlierName ? c.earlierName : temporaryFileName(folder.path() / "other.orx");
        const int held = c.make(folder, name);
        const fs::path target = folder.path() / "plan.orx";

        const std::optional<std::string> failure = writeFileAtomically(target, "saved\n");
        if (held >= 0) {
            ::close(held);
        }

        ASSERT_FALSE(failure) << c.what << ": " << *failure;
        EXPECT_EQ(fileContents(target), "saved\n") << c.what;
        EXPECT_EQ(!fs::exists(fs::symlink_status(folder.path() / name)), c.removed) << c.what;
        if (fs::exists(folder.path() / "kept.txt")) {
            EXPECT_EQ(fileContents(folder.path() / "kept.txt"), "kept\n") << c.what;
        }
    }

    // Files named otherwise are the user's, however old.
    const fs::path own = folder_.write(".orx-save-of my own", "mine\n");
    const fs::path upper = folder_.write(".orx-save-0123456789ABCDEF", "mine\n");
    hoursAgo(own, 5);
    hoursAgo(upper, 5);
    ASSERT_FALSE(writeFileAtomically(folder_.path() / "plan.orx", "saved\n"));
    EXPECT_TRUE(fs::exists(own));
    EXPECT_TRUE(fs::exists(upper));
}

} // namespace
} // namespace orx::model
