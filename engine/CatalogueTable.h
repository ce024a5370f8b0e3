#pragma once

#include "model/CatalogueIndex.h"

#include <string>
#include <vector>

namespace orx::engine {

// The entry of a catalogue table (the models of a family, the sizes of a
// model) that a stored index selects: the first one for an index outside the
// table, as catalogueIndex has it.
template <typename Table> const auto& catalogueEntry(const Table& table, int stored) {
    return table[model::catalogueIndex(stored, table.size())];
}

// The texts of the list that shows a catalogue table: each entry's item, in
// the table's order.
template <typename Table> std::vector<std::string> catalogueItems(const Table& table) {
    std::vector<std::string> items;
    for (const auto& entry : table) {
        items.emplace_back(entry.item);
    }
    return items;
}

} // namespace orx::engine
