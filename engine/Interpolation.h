#pragma once

#include <cstddef>
#include <span>

namespace orx::engine {

// The straight line through (x0, y0) and (x1, y1) at x. Two equal abscissae
// give y0 rather than a division by zero: product tables repeat a breakpoint
// where a curve has a step.
inline double interpolateLinear(double x, double x0, double y0, double x1, double y1) {
    if (x1 == x0) {
        return y0;
    }
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// Where v lies among the ascending row nodes of a product table (one node
// per row): the row of the last node at or below v (the first row for v
// below the first node), and the weight of the next row on the straight line
// between the two; 0 where v is a node itself or lies at or beyond the last.
struct RowInterval {
    int row = 0;
    double weight = 0.0;
};
inline RowInterval rowInterval(std::span<const double> nodes, double v) {
    std::size_t k = 0;
    while (k + 1 < nodes.size() && v >= nodes[k + 1]) {
        ++k;
    }
    if (v == nodes[k] || k + 1 == nodes.size()) {
        return {static_cast<int>(k), 0.0};
    }
    return {static_cast<int>(k), (v - nodes[k]) / (nodes[k + 1] - nodes[k])};
}

} // namespace orx::engine
