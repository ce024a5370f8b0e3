#pragma once

#include "model/DesignState.h"
#include "model/ProjectFile.h"

#include <gtest/gtest.h>
#include <string>

namespace orx::testing {

// An example project of examples/, opened as Open Project opens it; a file
// that does not open fails the test that asked for it.
inline model::DesignState exampleProject(const std::string& name) {
    model::DesignState state;
    const std::string path = std::string(ORX_EXAMPLES_DIR "/") + name;
    EXPECT_FALSE(model::openProject(path, state)) << path;
    return state;
}

} // namespace orx::testing
