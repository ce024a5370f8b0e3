#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace orx::criteria {

// One entry of the "Type of space" tree: a group heading (level 0, no
// values) or a type of space (level 1) with its permissible level per
// category and its room reverberation time.
struct SpaceTypeEntry {
    std::string_view name;
    int level;
    int LpA[3];               // dB(A) for categories A, B, C
    double reverberationTime; // s, the same for every category
};

// The 43 entries in display order; an entry's index is its absolute position.
std::span<const SpaceTypeEntry> spaceTypeEntries();

// The entry at an absolute index, nullopt outside the tree (a project file
// may hold any index).
std::optional<SpaceTypeEntry> spaceTypeEntry(int index);

// The permissible level of a type of space in a category (0 = A, 1 = B, 2 = C).
double permissibleLevel(const SpaceTypeEntry& entry, int acousticCategory);

} // namespace orx::criteria
