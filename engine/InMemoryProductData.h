#pragma once

#include "engine/ProductData.h"

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orx::engine {

// Product data held in memory, for unit tests: a family's calculation can be
// checked on a table of three rows that shows an interpolation fault better
// than the whole catalogue does. Behaves like the SQLite files in its look-up
// errors, but gives every number and empty field as the test wrote it, not
// checked against the tables' rules (ProductDataRules.h), so that a test can
// also show how a calculation meets a field the files would refuse.
class InMemoryProductData : public ProductData {
public:
    using Cell = std::variant<std::monostate, double, std::string>;
    static constexpr std::monostate noValue{};

    // Adds the table, replacing one of the same name. Every row must have one
    // cell per column title.
    void addTable(const std::string& database, const std::string& table,
                  std::vector<std::string> columns, std::vector<std::vector<Cell>> rows);

    std::optional<double> field(std::string_view database, std::string_view table, int row,
                                int column) const override;
    int rowCount(std::string_view database, std::string_view table) const override;
    std::vector<std::string> columnNames(std::string_view database,
                                         std::string_view table) const override;
    std::vector<std::vector<std::string>> rows(std::string_view database,
                                               std::string_view table) const override;

private:
    struct Table {
        std::vector<std::string> columns;
        std::vector<std::vector<Cell>> rows;
    };

    const Table& find(std::string_view database, std::string_view table,
                      std::optional<ProductDataError::Field> field) const;

    std::map<std::string, std::map<std::string, Table, std::less<>>, std::less<>> databases_;
};

} // namespace orx::engine
