#include "model/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orx::model {

namespace {

std::string systemError(int error) { return std::strerror(error); }

// The mode a newly created file gets: an existing target keeps its own.
mode_t modeFor(const std::filesystem::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        return existing.st_mode & 07777;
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

} // namespace

std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view contents) {
    std::error_code ignored;
    std::filesystem::path target = path;
    if (std::filesystem::is_symlink(path, ignored)) {
        target = std::filesystem::weakly_canonical(path, ignored);
        if (ignored) {
            target = path;
        }
    }
    if (std::filesystem::is_directory(target, ignored)) {
        return "it is a folder";
    }
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();

    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        return systemError(errno);
    }
    const auto abandon = [&temporary, descriptor](int error) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return systemError(error);
    };
    if (::fchmod(descriptor, modeFor(target)) != 0) {
        return abandon(errno);
    }
    if (!writeAll(descriptor, contents)) {
        return abandon(errno);
    }
    if (::fsync(descriptor) != 0) {
        return abandon(errno);
    }
    if (::close(descriptor) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return systemError(error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return systemError(error);
    }
    return std::nullopt;
}

} // namespace orx::model
