#pragma once

#include "model/DesignState.h"
#include "model/ProjectFile.h"

#include <filesystem>
#include <stdexcept>

namespace orx::bench {

// An example project of examples/, opened as the program opens it; a
// benchmark cannot run without it.
inline model::DesignState example(const char* name) {
    model::DesignState state;
    const std::filesystem::path path = std::filesystem::path(ORX_EXAMPLES_DIR) / name;
    if (const auto failure = model::openProject(path, state)) {
        throw std::runtime_error(failure->message);
    }
    return state;
}

} // namespace orx::bench
