#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orx::engine {

// A look-up that cannot be answered: the database file, the table, the row
// or the column does not exist. The message names all four.
class ProductDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Product and criteria tables by database, table, row and column. Row k is
// the k-th row of the table in storage order (0-based), column i its i-th
// field (0-based). A field that holds no value gives nullopt, so a caller can
// fail the way its calculation requires.
class ProductData {
public:
    virtual ~ProductData() = default;

    virtual std::optional<double> field(std::string_view database, std::string_view table,
                                        int row, int column) const = 0;
};

} // namespace orx::engine
