#pragma once

#include <filesystem>

namespace orx::engine {

// The folder the product databases are read from: $ORX_DATA_DIR when set;
// otherwise the first of the program's own folder and ../share/orx beside it
// that holds dc.db, the criteria database every installation has; when
// neither does, the program's own folder, so that the error for a missing
// file names the place beside the program.
std::filesystem::path dataFolder();

// The same rule on given inputs: the value of ORX_DATA_DIR (null when unset)
// and the path of the running program.
std::filesystem::path dataFolder(const char* dataDirVariable,
                                 const std::filesystem::path& executable);

// The running program, from /proc/self/exe; empty when it cannot be read.
std::filesystem::path executablePath();

} // namespace orx::engine
