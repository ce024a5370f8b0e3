#include "model/AtomicFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace orx::model {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveUnderWay = "another save of this file is under way";

constexpr std::string_view kTemporaryPrefix = ".orx-save-";
constexpr std::size_t kTemporaryDigits = 16;

// A save writes to its temporary file from creating it until it flushes it,
// a few megabytes at most, which takes seconds even on a slow network drive:
// one of another name that nobody has written to for an hour was left by a
// killed save. Its lock says the same where the file system has locks; the
// age also covers those that have none, and the moment between a save's
// creating its file and locking it.
constexpr std::time_t kAbandonedAfterSeconds = 60 * 60;

// As many links as the system follows in one path.
constexpr int kMostLinks = 40;

// An open file, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    bool valid() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

// Past the file-size limit the kernel ends the process with SIGXFSZ, which
// leaves the user with no message and the temporary file behind. While the
// signal is ignored the write fails with EFBIG instead, and the save says so
// as it says a full disk. Only the default action is replaced: a program that
// handles or ignores the signal itself keeps its own way. Saves on several
// threads share one change, undone when the last of them has written.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        State& s = state();
        const std::lock_guard lock(s.mutex);
        if (s.writers++ == 0) {
            struct sigaction current {};
            ::sigaction(SIGXFSZ, nullptr, &current);
            s.replaced = (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
            if (s.replaced) {
                setAction(SIG_IGN);
            }
        }
    }
    ~FileSizeSignalIgnored() {
        State& s = state();
        const std::lock_guard lock(s.mutex);
        if (--s.writers == 0 && s.replaced) {
            setAction(SIG_DFL);
        }
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct State {
        std::mutex mutex;
        int writers = 0;
        bool replaced = false;
    };
    static State& state() {
        static State shared;
        return shared;
    }
    static void setAction(void (*handler)(int)) {
        struct sigaction action {};
        action.sa_handler = handler;
        ::sigemptyset(&action.sa_mask);
        ::sigaction(SIGXFSZ, &action, nullptr);
    }
};

std::string systemError(int error) {
    return std::strerror(error);
}

std::string inQuotes(const fs::path& path) {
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

// The names of the temporary files of saves: this version's, and those of
// earlier versions, which put the whole target's name between a dot and
// ".orx-save".
bool isTemporaryName(std::string_view name) {
    constexpr std::string_view kEarlierSuffix = ".orx-save";
    const bool earlier = name.size() > 1 + kEarlierSuffix.size() && name.starts_with('.') &&
                         name.ends_with(kEarlierSuffix);
    return earlier || (name.size() == kTemporaryPrefix.size() + kTemporaryDigits &&
                       name.starts_with(kTemporaryPrefix) &&
                       std::all_of(name.begin() + kTemporaryPrefix.size(), name.end(), [](char c) {
                           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                       }));
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `name` in `folder` is still the file `file` is, the name itself
// not followed should it be a link.
bool namedBy(int folder, const std::string& name, const struct stat& file) {
    struct stat named {};
    return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           sameFile(file, named);
}

// Whether the temporary name still leads to the file this save wrote: a
// second save that removed it as left over between its creation and its
// lock has put a file of its own there.
bool stillNamed(int descriptor, int folder, const std::string& temporary) {
    struct stat written {};
    return ::fstat(descriptor, &written) == 0 && namedBy(folder, temporary, written);
}

// A save holds its temporary file locked from creation to rename. Takes
// that lock; false when another save holds it. Where the file system offers
// no locks, saves go on without this protection.
bool takeSaveLock(int descriptor) {
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

enum class LeftOver { removed, held, unreadable, kept };

// Removes the temporary file `name` that a killed save left: a regular file
// that no save holds locked and, with `writtenBefore`, that nobody has
// written to since then. A link of that name is not followed but kept. The
// file stays locked while it is removed, and only while its name still leads
// to it, so a file that another save has put there meanwhile stays.
LeftOver removeAbandoned(int folder, const std::string& name,
                         std::optional<std::time_t> writtenBefore) {
    struct stat named {};
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(named.st_mode)) {
        return LeftOver::kept;
    }
    const Descriptor file(
        ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) {
        return LeftOver::unreadable;
    }
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0 || !sameFile(opened, named) ||
        (writtenBefore && opened.st_mtime >= *writtenBefore)) {
        return LeftOver::kept;
    }
    if (!takeSaveLock(file.get())) {
        return LeftOver::held;
    }
    if (namedBy(folder, name, opened) && ::unlinkat(folder, name.c_str(), 0) == 0) {
        return LeftOver::removed;
    }
    return LeftOver::kept;
}

// Makes way for this save's temporary file: removes one that a killed save
// left, refuses while a save under way holds it, and names whatever else has
// taken its name, a file it cannot tell the state of among them.
std::optional<std::string> clearTemporaryName(int folder, const std::string& name,
                                              const fs::path& shown) {
    struct stat named {};
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    const auto inTheWay = [&shown](std::string_view what) {
        return "the save writes to a temporary file " + inQuotes(shown) + " first, and " +
               std::string(what) + " has that name; move it away and save again";
    };
    if (!S_ISREG(named.st_mode)) {
        return inTheWay(specialFileKind(named.st_mode));
    }
    // Whether a save is writing a file this program cannot open cannot be
    // told: only its owner can say.
    switch (removeAbandoned(folder, name, std::nullopt)) {
    case LeftOver::held:
        return kSaveUnderWay;
    case LeftOver::unreadable:
        return inTheWay("a file this program cannot read");
    case LeftOver::removed:
    case LeftOver::kept:
        break;
    }
    return std::nullopt;
}

// A save of one name cannot know when a killed save of another will be
// repeated, if ever, so it clears the folder of those left over. `now` is
// the file system's time, taken from the file this save has just made: a
// file server whose clock differs from this machine's then removes nothing
// too early.
void removeAbandonedOfOtherNames(int folder, const std::string& own, std::time_t now) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) {
        return;
    }
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (name != own && isTemporaryName(name)) {
            removeAbandoned(folder, name, now - kAbandonedAfterSeconds);
        }
    }
    ::closedir(entries);
}

// The file that `path` names once every symbolic link on the way is
// followed, also a last link whose file does not exist yet: a save through a
// link writes the file the link names and never puts a regular file where
// the link was. A link that cannot be read, or links in a loop, give the
// error, and so does one that the system refuses to follow (a link another
// user planted in a shared folder), as an open would.
std::variant<fs::path, int> followLinks(const fs::path& path) {
    struct stat followed {};
    if (::stat(path.c_str(), &followed) != 0 && errno != ENOENT) {
        return errno;
    }
    fs::path current = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            break;
        }
        if (links == kMostLinks) {
            return ELOOP;
        }
        std::error_code error;
        const fs::path destination = fs::read_symlink(current, error);
        if (error) {
            return error.value();
        }
        current = destination.is_absolute() ? destination : current.parent_path() / destination;
    }
    if (current == path) {
        return path;
    }
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(current, error);
    return error ? current : canonical;
}

} // namespace

std::string temporaryFileName(const std::filesystem::path& target) {
    // FNV-1a: the same name on every machine and in every version, so one
    // version finds what a killed save of another left.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : target.filename().string()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    std::array<char, kTemporaryDigits + 1> digits{};
    std::snprintf(digits.data(), digits.size(), "%016llx", static_cast<unsigned long long>(hash));
    return std::string(kTemporaryPrefix) + digits.data();
}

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
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    return "a special file";
}

std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view contents) {
    const std::variant<fs::path, int> followed = followLinks(path);
    if (const int* error = std::get_if<int>(&followed)) {
        return systemError(*error);
    }
    const fs::path& target = std::get<fs::path>(followed);
    struct stat given {};
    const bool throughLink = ::lstat(path.c_str(), &given) == 0 && S_ISLNK(given.st_mode);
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
    const std::string name = target.filename().string();
    if (name.empty()) {
        return systemError(EISDIR);
    }
    // Where the link leads is what the user must look at to make the save
    // possible.
    const auto cannotCreate = [&](int error) {
        return throughLink ? "it leads to " + inQuotes(target) + ": " + systemError(error)
                           : systemError(error);
    };

    // Every name below is taken in this folder, as opened now, so the rename
    // stays on one file system whatever happens to the folder's path.
    const fs::path folderPath = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const Descriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) {
        return cannotCreate(errno);
    }
    const std::string temporary = temporaryFileName(target);
    if (const auto obstacle = clearTemporaryName(folder.get(), temporary, folderPath / temporary)) {
        return obstacle;
    }
    const Descriptor file(::openat(folder.get(), temporary.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid()) {
        return errno == EEXIST ? kSaveUnderWay : cannotCreate(errno);
    }
    if (!takeSaveLock(file.get())) {
        return kSaveUnderWay;
    }
    struct stat made {};
    if (::fstat(file.get(), &made) == 0) {
        removeAbandonedOfOtherNames(folder.get(), temporary, made.st_mtime);
    }
    // The lock is held until the file is closed, so no other save takes the
    // file for left over while it is removed.
    const auto abandon = [&](int error) {
        if (stillNamed(file.get(), folder.get(), temporary)) {
            ::unlinkat(folder.get(), temporary.c_str(), 0);
        }
        return systemError(error);
    };
    if (::fchmod(file.get(), modeFor(exists ? &existing : nullptr)) != 0) {
        return abandon(errno);
    }
    int writeError = 0;
    {
        const FileSizeSignalIgnored beyondTheLimitFails;
        if (!writeAll(file.get(), contents)) {
            writeError = errno;
        }
    }
    if (writeError != 0) {
        return abandon(writeError);
    }
    if (::fsync(file.get()) != 0) {
        return abandon(errno);
    }
    if (!stillNamed(file.get(), folder.get(), temporary)) {
        return kSaveUnderWay;
    }
    // The file stays open, and so locked, until it has its new name; after
    // the fsync its contents are on the disk, so closing cannot lose them.
    if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) {
        return abandon(errno);
    }
    return std::nullopt;
}

} // namespace orx::model
