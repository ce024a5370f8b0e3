#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orx::testing {

// One include that breaks the floors of the tree.
struct IncludeViolation {
    std::string file; // relative to the tree's root
    int line = 0;
    std::string message;
};

// Reads the floors file and checks the includes of every C++ source and
// header under root against it. Throws std::runtime_error for a floors file
// it cannot read or understand.
std::vector<IncludeViolation> checkIncludes(const std::filesystem::path& root,
                                            const std::filesystem::path& floorsFile);

} // namespace orx::testing
