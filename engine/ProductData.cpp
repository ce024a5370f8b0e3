#include "engine/ProductData.h"

#include "engine/Interpolation.h"

#include <charconv>
#include <cmath>

namespace orx::engine {

ProductDataError ProductDataError::at(std::string_view database, std::string_view table,
                                      std::optional<Field> field, std::string_view reason) {
    std::string message =
        "Product data " + std::string(database) + ", table \"" + std::string(table) + "\"";
    if (field) {
        message +=
            ", row " + std::to_string(field->row) + ", column " + std::to_string(field->column);
    }
    return ProductDataError(message + ": " + std::string(reason));
}

double requiredField(const ProductData& data, std::string_view database, std::string_view table,
                     int row, int column) {
    const std::optional<double> value = data.field(database, table, row, column);
    if (!value) {
        throw detail::holdsNoValue(database, table, row, column);
    }
    return *value;
}

float singlePrecisionField(const ProductData& data, std::string_view database,
                           std::string_view table, int row, int column) {
    return static_cast<float>(requiredField(data, database, table, row, column));
}

double fieldBetweenRows(const ProductData& data, std::string_view database, std::string_view table,
                        std::span<const double> nodes, double v, int column) {
    const RowInterval at = rowInterval(nodes, v);
    const double below = singlePrecisionField(data, database, table, at.row, column);
    if (at.weight == 0.0) {
        return below;
    }
    const double above = singlePrecisionField(data, database, table, at.row + 1, column);
    const auto k = static_cast<std::size_t>(at.row);
    return interpolateLinear(v, nodes[k], below, nodes[k + 1], above);
}

Spectrum spectrumBetweenRows(const ProductData& data, std::string_view database,
                             std::string_view table, std::span<const double> nodes, double v) {
    Spectrum levels{};
    for (int band = 0; band < kBandCount; ++band) {
        levels[static_cast<std::size_t>(band)] =
            static_cast<float>(fieldBetweenRows(data, database, table, nodes, v, band));
    }
    return levels;
}

namespace detail {

std::optional<double> numberInText(std::string_view text) {
    double value = 0.0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (text.empty() || error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

void requireField(std::string_view database, std::string_view table, int row, int column,
                  int rowCount, int columnCount) {
    const ProductDataError::Field place{row, column};
    if (row < 0 || row >= rowCount) {
        throw ProductDataError::at(database, table, place,
                                   "no such row, the table has " + std::to_string(rowCount));
    }
    if (column < 0 || column >= columnCount) {
        throw ProductDataError::at(database, table, place,
                                   "no such column, the table has " + std::to_string(columnCount));
    }
}

ProductDataError holdsNoValue(std::string_view database, std::string_view table, int row,
                              int column) {
    return ProductDataError::at(database, table, ProductDataError::Field{row, column},
                                "the field holds no value");
}

ProductDataError textIsNoNumber(std::string_view database, std::string_view table, int row,
                                int column, std::string_view text) {
    return ProductDataError::at(database, table, ProductDataError::Field{row, column},
                                "the field holds the text \"" + std::string(text) +
                                    "\", not a number");
}

} // namespace detail

} // namespace orx::engine
