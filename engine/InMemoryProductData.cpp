#include "engine/InMemoryProductData.h"

#include <charconv>
#include <stdexcept>

namespace orx::engine {

namespace {

std::string textOf(const InMemoryProductData::Cell& cell) {
    if (const auto* number = std::get_if<double>(&cell)) {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *number);
        return std::string(buffer, result.ptr);
    }
    if (const auto* text = std::get_if<std::string>(&cell)) {
        return *text;
    }
    return {};
}

} // namespace

void InMemoryProductData::addTable(const std::string& database, const std::string& table,
                                   std::vector<std::string> columns,
                                   std::vector<std::vector<Cell>> rows) {
    for (const std::vector<Cell>& row : rows) {
        if (row.size() != columns.size()) {
            throw std::invalid_argument("table " + table + ": a row has " +
                                        std::to_string(row.size()) + " cells for " +
                                        std::to_string(columns.size()) + " columns");
        }
    }
    databases_[database][table] = Table{std::move(columns), std::move(rows)};
}

const InMemoryProductData::Table&
InMemoryProductData::find(std::string_view database, std::string_view table,
                          std::optional<ProductDataError::Field> field) const {
    const auto foundDatabase = databases_.find(database);
    if (foundDatabase == databases_.end()) {
        throw ProductDataError::at(database, table, field, "no such database");
    }
    const auto foundTable = foundDatabase->second.find(table);
    if (foundTable == foundDatabase->second.end()) {
        throw ProductDataError::at(database, table, field, "no such table");
    }
    return foundTable->second;
}

std::optional<double> InMemoryProductData::field(std::string_view database, std::string_view table,
                                                 int row, int column) const {
    const Table& found = find(database, table, ProductDataError::Field{row, column});
    detail::requireField(database, table, row, column, static_cast<int>(found.rows.size()),
                         static_cast<int>(found.columns.size()));
    const Cell& cell = found.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (const auto* number = std::get_if<double>(&cell)) {
        return *number;
    }
    if (const auto* text = std::get_if<std::string>(&cell)) {
        if (const std::optional<double> number = detail::numberInText(*text)) {
            return number;
        }
        throw detail::textIsNoNumber(database, table, row, column, *text);
    }
    return std::nullopt;
}

int InMemoryProductData::rowCount(std::string_view database, std::string_view table) const {
    return static_cast<int>(find(database, table, std::nullopt).rows.size());
}

std::vector<std::string> InMemoryProductData::columnNames(std::string_view database,
                                                          std::string_view table) const {
    return find(database, table, std::nullopt).columns;
}

std::vector<std::vector<std::string>> InMemoryProductData::rows(std::string_view database,
                                                                std::string_view table) const {
    std::vector<std::vector<std::string>> result;
    for (const std::vector<Cell>& row : find(database, table, std::nullopt).rows) {
        std::vector<std::string>& texts = result.emplace_back();
        for (const Cell& cell : row) {
            texts.push_back(textOf(cell));
        }
    }
    return result;
}

} // namespace orx::engine
