#include "variable/VariableDiffuserTables.h"

#include "engine/ProductData.h"

namespace orx::variable {

std::optional<Segment> segmentOf(std::span<const double> nodes, double value) {
    if (nodes.size() < 2 || !(value >= nodes.front() && value <= nodes.back())) {
        return std::nullopt;
    }
    std::size_t i = 0;
    while (i + 2 < nodes.size() && value >= nodes[i + 1]) {
        ++i;
    }
    return Segment{i, (value - nodes[i]) / (nodes[i + 1] - nodes[i])};
}

std::optional<float> tableField(const engine::ProductData& data, const char* database,
                                const std::string& table, int row, int column) {
    const std::optional<double> value = data.field(database, table, row, column);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<double> columnValue(const engine::ProductData& data, const char* database,
                                  const std::string& table, Segment rows, int column) {
    const int row = static_cast<int>(rows.index);
    const auto below = tableField(data, database, table, row, column);
    const auto above = tableField(data, database, table, row + 1, column);
    if (!below || !above) {
        return std::nullopt;
    }
    return *below + (static_cast<double>(*above) - *below) * rows.share;
}

std::optional<double> tableValue(const engine::ProductData& data, const char* database,
                                 const std::string& table, Segment rows, Segment fields) {
    const int row = static_cast<int>(rows.index);
    const int field = static_cast<int>(fields.index);
    std::optional<double> atRow[2];
    for (int r = 0; r < 2; ++r) {
        const auto left = tableField(data, database, table, row + r, field);
        const auto right = tableField(data, database, table, row + r, field + 1);
        if (!left || !right) {
            return std::nullopt;
        }
        atRow[r] = *left + (static_cast<double>(*right) - *left) * fields.share;
    }
    return *atRow[0] + (*atRow[1] - *atRow[0]) * rows.share;
}

} // namespace orx::variable
