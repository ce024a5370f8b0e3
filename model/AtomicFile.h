#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace orx::model {

// Writes contents to a temporary file beside path, flushes it to the disk
// and renames it over path. Either the whole new file is there afterwards or
// the old one is untouched. A symbolic link is followed, also one whose file
// does not exist yet, so the file it points to is the one written and the
// link stays. Only a regular file with one name is replaced: a folder,
// device, named pipe or socket is refused, and so is a file with other names
// (hard links), which a rename would split from them.
//
// The temporary file is ".orx-save-" and 16 hex digits worked out from the
// target's name, short enough beside any name the folder can hold. The next
// save of the same file removes one that a killed save left; one that another
// save is still writing is left alone and this save refused. Temporary files
// of other names, and those of earlier versions (".NAME.orx-save"), that no
// save holds and nobody has written to for an hour are removed too, as no
// save takes that long. A write past the file-size limit of the process
// fails with the system's message instead of ending the program. Returns why
// it failed, if it did.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view contents);

// The name of the temporary file a save of `target` writes first, in the
// target's folder.
std::string temporaryFileName(const std::filesystem::path& target);

// What a file that is not a regular file is, for a message: "a folder",
// "a device", "a named pipe", "a socket", "a symbolic link" or "a special
// file".
std::string_view specialFileKind(mode_t mode);

} // namespace orx::model
