#include "engine/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace orx::engine {

std::filesystem::path dataFolder(const char* dataDirVariable,
                                 const std::filesystem::path& executable) {
    if (dataDirVariable && *dataDirVariable) {
        return dataDirVariable;
    }
    const std::filesystem::path programFolder = executable.parent_path();
    for (const std::filesystem::path& candidate :
         {programFolder, programFolder / ".." / "share" / "orx"}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate / "dc.db", error)) {
            return candidate.lexically_normal();
        }
    }
    return programFolder;
}

std::filesystem::path dataFolder() {
    return dataFolder(std::getenv("ORX_DATA_DIR"), executablePath());
}

std::filesystem::path executablePath() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

} // namespace orx::engine
