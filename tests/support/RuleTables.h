#pragma once

#include "engine/InMemoryProductData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orx::testing {

// A cell's value worked out from its row and column; none for an empty cell.
using CellRule = std::function<std::optional<double>(int row, int column)>;

// Adds a table of rows x columns whose cells follow rule, so that a test can
// tell from a number which cell was read; the columns are titled f0, f1, ...
inline void addRuleTable(engine::InMemoryProductData& data, const std::string& database,
                         const std::string& table, int rows, int columns, const CellRule& rule) {
    using Cell = engine::InMemoryProductData::Cell;
    std::vector<std::string> titles;
    for (int c = 0; c < columns; ++c) {
        titles.push_back("f" + std::to_string(c));
    }
    std::vector<std::vector<Cell>> cells;
    for (int r = 0; r < rows; ++r) {
        std::vector<Cell> row;
        for (int c = 0; c < columns; ++c) {
            if (const std::optional<double> value = rule(r, c)) {
                row.emplace_back(*value);
            } else {
                row.emplace_back(engine::InMemoryProductData::noValue);
            }
        }
        cells.push_back(std::move(row));
    }
    data.addTable(database, table, titles, cells);
}

} // namespace orx::testing
