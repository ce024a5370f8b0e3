#pragma once

#include "engine/OctaveBands.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orx::engine {

// A look-up that cannot be answered: the database file, the table, the row
// or the column does not exist, is no database file, or the field holds what
// its table may not hold (text that is no number, a number outside the range
// of its quantity, no value where the table has no gaps). The message names
// database, table, row and column.
class ProductDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    struct Field {
        int row = 0;
        int column = 0;
    };

    // "Product data dc, table "met", row 3, column 2: <reason>", or without
    // row and column when the whole table was asked for.
    static ProductDataError at(std::string_view database, std::string_view table,
                               std::optional<Field> field, std::string_view reason);
};

// Product and criteria tables by database, table, row and column. Row k is
// the k-th row of the table in storage order (0-based), column i its i-th
// field (0-based). A field that holds no value gives nullopt, so a caller can
// fail the way its calculation requires; the product data files give it only
// where their table's rule lets a field be empty (see ProductDataRules.h).
class ProductData {
public:
    virtual ~ProductData() = default;

    virtual std::optional<double> field(std::string_view database, std::string_view table, int row,
                                        int column) const = 0;

    virtual int rowCount(std::string_view database, std::string_view table) const = 0;

    // What the picking grids show: the column titles, and every row in
    // storage order with each field as text (empty for no value).
    virtual std::vector<std::string> columnNames(std::string_view database,
                                                 std::string_view table) const = 0;
    virtual std::vector<std::vector<std::string>> rows(std::string_view database,
                                                       std::string_view table) const = 0;
};

// A field of a table that holds a number in every field: an empty one is a
// fault of the data files and throws ProductDataError.
double requiredField(const ProductData& data, std::string_view database, std::string_view table,
                     int row, int column);

// requiredField held in single precision, as the sound and pressure-drop
// tables of most terminals are read.
float singlePrecisionField(const ProductData& data, std::string_view database,
                           std::string_view table, int row, int column);

// A field of a table at v between its row nodes, one ascending node per row
// (first node <= v): a node's row unchanged, and the last row at or beyond
// the last node; between two nodes the straight line between their rows,
// read in single precision.
double fieldBetweenRows(const ProductData& data, std::string_view database, std::string_view table,
                        std::span<const double> nodes, double v, int column);

// The octave bands of a sound table at v between its row nodes, one band per
// column from 63 Hz on, each as fieldBetweenRows reads it.
Spectrum spectrumBetweenRows(const ProductData& data, std::string_view database,
                             std::string_view table, std::span<const double> nodes, double v);

namespace detail {
// A field stored as text counts as a number only when the whole text is one
// finite decimal number: a numeric column never yields a value from a text that
// only starts with one.
std::optional<double> numberInText(std::string_view text);

// Throws the look-up error for a row or a column outside the table.
void requireField(std::string_view database, std::string_view table, int row, int column,
                  int rowCount, int columnCount);

// The look-up error for a field that holds no value where one is required.
ProductDataError holdsNoValue(std::string_view database, std::string_view table, int row,
                              int column);

// The look-up error for a field whose text is no number.
ProductDataError textIsNoNumber(std::string_view database, std::string_view table, int row,
                                int column, std::string_view text);
} // namespace detail

} // namespace orx::engine
