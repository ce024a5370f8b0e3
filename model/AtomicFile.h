#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace orx::model {

// Writes contents to a temporary file beside path, flushes it to the disk
// and renames it over path. Either the whole new file is there afterwards or
// the old one is untouched. A symbolic link is followed, so the file it
// points to is the one replaced. Only a regular file with one name is
// replaced: a folder, device, named pipe or socket is refused, and so is a
// file with other names (hard links), which a rename would split from them.
// The temporary file is named after the target, so the next save of the same
// file removes one that a killed save left; one that another save is still
// writing is left alone and this save refused. Returns why it failed, if it
// did.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view contents);

// What a file that is not a regular file is, for a message: "a folder",
// "a device", "a named pipe", "a socket" or "a special file".
std::string_view specialFileKind(mode_t mode);

} // namespace orx::model
