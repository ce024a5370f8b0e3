#include "model/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orx::model {

namespace {

constexpr const char* kSaveUnderWay = "another save of this file is under way";

std::string systemError(int error) {
    return std::strerror(error);
}

std::string inQuotes(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// The mode a newly created file gets: an existing target keeps its own.
mode_t modeFor(const struct stat* existing) {
    if (existing) {
        return existing->st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Beside the target, so that the rename stays on one file system, and named
// after it, so that the next save of the same file finds what a killed save
// left. The whole name sits between the dot and the suffix, so no two files
// of a folder share a temporary file.
std::filesystem::path temporaryFor(const std::filesystem::path& target) {
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    return folder / ("." + target.filename().string() + ".orx-save");
}

// A save holds its temporary file locked from creation to rename. Takes
// that lock; false when another save holds it. Where the file system offers
// no locks, saves go on without this protection.
bool takeSaveLock(int descriptor) {
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

// Removes a temporary file that a killed save left, unless a save under way
// still holds it.
std::optional<std::string> removeLeftOver(const std::filesystem::path& temporary) {
    const int leftOver = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (leftOver >= 0) {
        const bool held = !takeSaveLock(leftOver);
        ::close(leftOver);
        if (held) {
            return kSaveUnderWay;
        }
    }
    ::unlink(temporary.c_str());
    return std::nullopt;
}

// Whether the temporary name still leads to the file this save wrote: a
// second save that removed it as left over between its creation and its
// lock has put a file of its own there.
bool stillNamed(int descriptor, const std::filesystem::path& temporary) {
    struct stat written {};
    struct stat named {};
    return ::fstat(descriptor, &written) == 0 && ::stat(temporary.c_str(), &named) == 0 &&
           written.st_dev == named.st_dev && written.st_ino == named.st_ino;
}

} // namespace

std::string_view specialFileKind(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "a special file";
}

std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view contents) {
    std::error_code ignored;
    std::filesystem::path target = path;
    const bool throughLink = std::filesystem::is_symlink(path, ignored);
    if (throughLink) {
        target = std::filesystem::weakly_canonical(path, ignored);
        if (ignored) {
            target = path;
        }
    }
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        return "it is a folder";
    }
    // A rename would put a regular file where the device or pipe was.
    if (exists && !S_ISREG(existing.st_mode)) {
        const std::string kind =
            std::string(specialFileKind(existing.st_mode)) + ", not a regular file";
        return throughLink ? "it leads to " + inQuotes(target) + ", " + kind : "it is " + kind;
    }
    // Writing in place would keep the names together, but a save killed
    // half-way would then leave a broken file under every name. Refusing
    // loses nothing: the project is still open and can be saved elsewhere.
    if (exists && existing.st_nlink > 1) {
        return "it has " + std::to_string(existing.st_nlink) +
               " names (hard links), which a save would split into separate files; save it "
               "under another name";
    }

    const std::filesystem::path temporary = temporaryFor(target);
    if (const auto busy = removeLeftOver(temporary)) {
        return busy;
    }
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return errno == EEXIST ? kSaveUnderWay : systemError(errno);
    }
    if (!takeSaveLock(descriptor)) {
        ::close(descriptor);
        return kSaveUnderWay;
    }
    const auto abandon = [&temporary, descriptor](int error) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return systemError(error);
    };
    if (::fchmod(descriptor, modeFor(exists ? &existing : nullptr)) != 0) {
        return abandon(errno);
    }
    if (!writeAll(descriptor, contents)) {
        return abandon(errno);
    }
    if (::fsync(descriptor) != 0) {
        return abandon(errno);
    }
    if (!stillNamed(descriptor, temporary)) {
        ::close(descriptor);
        return kSaveUnderWay;
    }
    // The file stays open, and so locked, until it has its new name; after
    // the fsync its contents are on the disk, so closing cannot lose them.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return abandon(errno);
    }
    ::close(descriptor);
    return std::nullopt;
}

} // namespace orx::model
