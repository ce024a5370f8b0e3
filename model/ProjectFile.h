#pragma once

#include "model/DesignState.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orx::model {

// The .orx project file: five text lines, then twelve numeric lines of fixed
// formats. Nothing in the file names its values, so the order of fields in
// the writer and the reader is the file format.
inline constexpr int kProjectFileLines = 17;

// The whole file as Save Project writes it, with LF line ends. Numbers use a
// full stop whatever the user's locale is.
std::string serializeProject(const DesignState& state);

// What went wrong with a project file, in words that name the file and the
// line, ready to be shown to the user.
struct ProjectFileError {
    std::string message;
};

// Reads a whole project from text into a copy of `current` and returns it;
// the caller's state is untouched. On success the copy has every saved field
// from the file, the variable diffuser's two unsaved check-box states
// cleared, and modified = 0. A text that cannot be a project (it holds a NUL
// byte, as UTF-16 text does, it ends before line 17 or inside it, without its
// line end, a numeric line is empty or has fewer values than its format, a
// value does not fit) gives an error naming `fileName` and the line; a value
// it quotes is cut to 40 characters.
// A project text is kept to its capacity; `cutTexts` names, in file order,
// each text the file held longer, by its box's label ("Project",
// "Customer", "Reference", "Designed by", "Information").
struct CutText {
    std::string_view name;
    std::size_t capacity;
};
struct ProjectParseResult {
    std::optional<DesignState> state;
    ProjectFileError error;
    std::vector<CutText> cutTexts;
};
ProjectParseResult parseProject(std::string_view text, const DesignState& current,
                                std::string_view fileName);

// A project file is a few kilobytes; a larger file than this is refused
// rather than read into memory.
inline constexpr std::size_t kLargestProjectFile = std::size_t{1} << 20;

// parseProject on the contents of `path`. Only a regular file (a symbolic
// link is followed) of at most kLargestProjectFile bytes is read: a folder,
// device, named pipe or larger file is refused with an error naming it, as
// is a file that cannot be opened or read.
ProjectParseResult readProjectFile(const std::filesystem::path& path, const DesignState& current);

// Open Project: reads `path` and replaces `state` with what it holds only
// when the whole file was read. Returns the error otherwise, state unchanged.
std::optional<ProjectFileError> openProject(const std::filesystem::path& path, DesignState& state);

// Save Project: writes `state` to a temporary file in the target's folder
// and renames it over `path`, so a failed or interrupted save leaves the
// previous file as it was. Sets modified = 0 on success only. A value that is
// not finite is never written: such a state is refused with an error.
std::optional<ProjectFileError> saveProject(const std::filesystem::path& path, DesignState& state);

} // namespace orx::model
