#include "model/AtomicFile.h"

#include "tests/support/TempFolder.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A save killed part-way, as a full file system or a kill would stop it:
// the kernel ends the process when the file grows past its limit.
void saveKilledPartWay(const fs::path& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limited{};
        ::getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = 100;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        writeFileAtomically(path, std::string(1000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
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

} // namespace
} // namespace orx::model
