#pragma once

#include <cstddef>
#include <string_view>

namespace orx::model {

// The entry of a catalogue list that a stored index selects. A project file
// may hold any integer in an index field, and keeps it so that files round
// trip unchanged; a value outside the list selects its first entry, so the
// page shows and the calculation uses the same entry.
constexpr std::size_t catalogueIndex(int stored, std::size_t listSize) {
    return stored >= 0 && static_cast<std::size_t>(stored) < listSize
               ? static_cast<std::size_t>(stored)
               : 0;
}

// True when a stored index selects an entry of a list of listSize entries.
constexpr bool isCatalogueIndex(int stored, std::size_t listSize) {
    return stored >= 0 && static_cast<std::size_t>(stored) < listSize;
}

// One index field of a project with the size of the list it selects from,
// as a family reports them so that an opened project can say which stored
// values lie outside their lists.
struct StoredIndex {
    std::string_view field; // "grille type"
    int value = 0;
    std::size_t listSize = 0;
};

} // namespace orx::model
