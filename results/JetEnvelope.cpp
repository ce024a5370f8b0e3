#include "results/JetEnvelope.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace orx::results {

ScalarGrid::ScalarGrid(const Box& box, int columns, int rows)
    : box_(box)
    , columns_(std::max(2, columns))
    , rows_(std::max(2, rows))
    , dx_((box.xMax - box.xMin) / (columns_ - 1))
    , dz_((box.zMax - box.zMin) / (rows_ - 1))
    , values_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0.0) {}

namespace {

// A crossing of the level on a grid edge, named by the edge: the edge from
// node (i, j) to the right (horizontal) or upwards (vertical).
struct EdgeKey {
    int i;
    int j;
    bool vertical;
    friend auto operator<=>(const EdgeKey&, const EdgeKey&) = default;
};

Point crossing(const ScalarGrid& grid, const EdgeKey& edge, double level) {
    const int i2 = edge.vertical ? edge.i : edge.i + 1;
    const int j2 = edge.vertical ? edge.j + 1 : edge.j;
    const double a = grid.value(edge.i, edge.j);
    const double b = grid.value(i2, j2);
    const double t = a == b ? 0.5 : std::clamp((level - a) / (b - a), 0.0, 1.0);
    const Point p = grid.node(edge.i, edge.j);
    const Point q = grid.node(i2, j2);
    return {p.x + t * (q.x - p.x), p.z + t * (q.z - p.z)};
}

} // namespace

std::vector<std::vector<Point>> contourLines(const ScalarGrid& grid, double level) {
    // Segments of every cell, as pairs of edges, then chained at shared edges.
    std::vector<std::pair<EdgeKey, EdgeKey>> segments;
    for (int j = 0; j + 1 < grid.rows(); ++j) {
        for (int i = 0; i + 1 < grid.columns(); ++i) {
            const bool a = grid.value(i, j) > level;         // bottom left
            const bool b = grid.value(i + 1, j) > level;     // bottom right
            const bool c = grid.value(i + 1, j + 1) > level; // top right
            const bool d = grid.value(i, j + 1) > level;     // top left
            const EdgeKey bottom{i, j, false};
            const EdgeKey right{i + 1, j, true};
            const EdgeKey top{i, j + 1, false};
            const EdgeKey left{i, j, true};
            const int code = (a ? 1 : 0) | (b ? 2 : 0) | (c ? 4 : 0) | (d ? 8 : 0);
            switch (code) {
            case 0:
            case 15:
                break;
            case 1:
            case 14:
                segments.push_back({left, bottom});
                break;
            case 2:
            case 13:
                segments.push_back({bottom, right});
                break;
            case 3:
            case 12:
                segments.push_back({left, right});
                break;
            case 4:
            case 11:
                segments.push_back({right, top});
                break;
            case 6:
            case 9:
                segments.push_back({bottom, top});
                break;
            case 7:
            case 8:
                segments.push_back({left, top});
                break;
            case 5:
            case 10: {
                // A saddle: the mean of the corners decides which corners join.
                const double centre = 0.25 * (grid.value(i, j) + grid.value(i + 1, j) +
                                              grid.value(i + 1, j + 1) + grid.value(i, j + 1));
                const bool joined = (centre > level) == (code == 5);
                if (joined) {
                    segments.push_back({left, top});
                    segments.push_back({bottom, right});
                } else {
                    segments.push_back({left, bottom});
                    segments.push_back({right, top});
                }
                break;
            }
            }
        }
    }

    std::multimap<EdgeKey, std::size_t> byEdge;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        byEdge.emplace(segments[k].first, k);
        byEdge.emplace(segments[k].second, k);
    }
    std::vector<bool> used(segments.size(), false);
    const auto nextSegment = [&](const EdgeKey& edge) -> std::optional<std::size_t> {
        const auto [from, to] = byEdge.equal_range(edge);
        for (auto it = from; it != to; ++it) {
            if (!used[it->second]) {
                return it->second;
            }
        }
        return std::nullopt;
    };
    // Follows the chain from `edge` onwards, appending the crossings.
    const auto follow = [&](EdgeKey edge, std::vector<EdgeKey>& chain) {
        while (const auto k = nextSegment(edge)) {
            used[*k] = true;
            edge = segments[*k].first == edge ? segments[*k].second : segments[*k].first;
            chain.push_back(edge);
        }
    };

    std::vector<std::vector<Point>> lines;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        if (used[k]) {
            continue;
        }
        used[k] = true;
        std::vector<EdgeKey> forward{segments[k].second};
        follow(segments[k].second, forward);
        std::vector<EdgeKey> backward{segments[k].first};
        follow(segments[k].first, backward);
        std::vector<Point> line;
        line.reserve(forward.size() + backward.size());
        for (auto it = backward.rbegin(); it != backward.rend(); ++it) {
            line.push_back(crossing(grid, *it, level));
        }
        for (const EdgeKey& edge : forward) {
            line.push_back(crossing(grid, edge, level));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void addJetSections(ScalarGrid& grid, const std::vector<JetSection>& sections, double slowest) {
    // Evaluated out to half the slowest velocity of interest.
    const double floor = 0.5 * slowest;
    const Box& box = grid.box();
    const auto column = [&](double x) {
        return (x - box.xMin) / grid.dx();
    };
    const auto row = [&](double z) {
        return (z - box.zMin) / grid.dz();
    };
    for (const JetSection& section : sections) {
        if (!(section.v > floor) || !(section.width > 0.0)) {
            continue;
        }
        const double reach = section.width * std::sqrt(0.5 * std::log(section.v / floor));
        const int iFrom =
            std::max(0, static_cast<int>(std::floor(column(section.centre.x - reach))));
        const int iTo = std::min(grid.columns() - 1,
                                 static_cast<int>(std::ceil(column(section.centre.x + reach))));
        const int jFrom = std::max(0, static_cast<int>(std::floor(row(section.centre.z - reach))));
        const int jTo =
            std::min(grid.rows() - 1, static_cast<int>(std::ceil(row(section.centre.z + reach))));
        const double widthSquared = section.width * section.width;
        for (int j = jFrom; j <= jTo; ++j) {
            for (int i = iFrom; i <= iTo; ++i) {
                const Point p = grid.node(i, j);
                const double dx = p.x - section.centre.x;
                const double dz = p.z - section.centre.z;
                double& value = grid.value(i, j);
                value = std::max(value,
                                 section.v * std::exp(-2.0 * (dx * dx + dz * dz) / widthSquared));
            }
        }
    }
}

} // namespace orx::results
