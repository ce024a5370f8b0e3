#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace orx::engine {
class ProductData;
}

namespace orx::variable {

// Where a value lies on the nodes of a table: between node `index` and the
// next one, `share` of the way. Intervals include their lower node; the last
// one includes both.
struct Segment {
    std::size_t index = 0;
    double share = 0.0;
};

// Nothing for a value outside the nodes (or not a number). Nodes ascend.
std::optional<Segment> segmentOf(std::span<const double> nodes, double value);

// A field of the product tables as they are read, in single precision;
// nothing for a field without a value.
std::optional<float> tableField(const engine::ProductData& data, const char* database,
                                const std::string& table, int row, int column);

// The table read at the records of `rows` and the fields of `fields`,
// interpolated linearly in the fields and then in the records; nothing when
// one of the four fields holds no value.
std::optional<double> tableValue(const engine::ProductData& data, const char* database,
                                 const std::string& table, Segment rows, Segment fields);

// One field of a table interpolated between two records.
std::optional<double> columnValue(const engine::ProductData& data, const char* database,
                                  const std::string& table, Segment rows, int column);

} // namespace orx::variable
