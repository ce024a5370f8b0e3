#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orx::model {

// Writes contents to a new temporary file in the folder of path, flushes it
// to the disk and renames it over path. Either the whole new file is there
// afterwards or the old one is untouched. A symbolic link is followed, so
// the file it points to is the one replaced. Returns why it failed, if it did.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view contents);

} // namespace orx::model
