#include "results/JetEnvelope.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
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
    // A node takes the largest v exp(-2 (d / w)^2) of all sections, which is
    // exp of the largest ln v - 2 (d / w)^2: comparing the exponents and
    // taking exp once per node keeps exp out of the loop over the sections.
    std::vector<double> exponents(static_cast<std::size_t>(grid.columns()) *
                                      static_cast<std::size_t>(grid.rows()),
                                  -std::numeric_limits<double>::infinity());
    const auto exponent = [&](int i, int j) -> double& {
        return exponents[static_cast<std::size_t>(j) * static_cast<std::size_t>(grid.columns()) +
                         static_cast<std::size_t>(i)];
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
        const double logV = std::log(section.v);
        const double scale = 2.0 / (section.width * section.width);
        for (int j = jFrom; j <= jTo; ++j) {
            const double dz = grid.node(iFrom, j).z - section.centre.z;
            for (int i = iFrom; i <= iTo; ++i) {
                const double dx = grid.node(i, j).x - section.centre.x;
                double& e = exponent(i, j);
                e = std::max(e, logV - scale * (dx * dx + dz * dz));
            }
        }
    }
    for (int j = 0; j < grid.rows(); ++j) {
        for (int i = 0; i < grid.columns(); ++i) {
            // Nodes no section reaches keep their value as it is.
            if (const double e = exponent(i, j); e > -std::numeric_limits<double>::infinity()) {
                double& value = grid.value(i, j);
                value = std::max(value, std::exp(e));
            }
        }
    }
}

double boundaryRadius(const JetSection& section, double vb) {
    if (!(section.v > vb) || !(vb > 0.0)) {
        return 0.0;
    }
    return section.width * std::sqrt(0.5 * std::log(section.v / vb));
}

namespace {

// Round a bend the centre line keeps a radius of curvature of 1.5 times the
// boundary's distance from it, so that the boundary on the inside keeps half
// that distance as its own.
constexpr double kBendRadius = 1.5;
// Turns smaller than this (radians) need no bend.
constexpr double kStraight = 1e-3;

Point minus(Point a, Point b) {
    return {a.x - b.x, a.z - b.z};
}

double length(Point a) {
    return std::hypot(a.x, a.z);
}

Point unit(Point a) {
    const double l = length(a);
    return {a.x / l, a.z / l};
}

// The section at `distance` along the centre line, interpolated, and the
// direction of the piece it lies on.
struct PathPoint {
    JetSection section;
    Point direction;
};

PathPoint pointAlong(const std::vector<JetSection>& sections, const std::vector<double>& along,
                     double distance) {
    const auto next = std::upper_bound(along.begin() + 1, along.end() - 1, distance);
    const auto i = static_cast<std::size_t>(next - along.begin());
    const JetSection& a = sections[i - 1];
    const JetSection& b = sections[i];
    const double piece = along[i] - along[i - 1];
    const double t = piece > 0.0 ? std::clamp((distance - along[i - 1]) / piece, 0.0, 1.0) : 0.0;
    const auto mix = [t](double p, double q) {
        return p + t * (q - p);
    };
    return {{{mix(a.centre.x, b.centre.x), mix(a.centre.z, b.centre.z)},
             mix(a.width, b.width),
             mix(a.v, b.v)},
            piece > 0.0 ? unit(minus(b.centre, a.centre)) : Point{0.0, 0.0}};
}

} // namespace

std::vector<JetSection> roundedCorners(const JetPath& path, double velocity) {
    const std::vector<JetSection>& sections = path.sections;
    std::vector<JetSection> rounded = sections;
    if (sections.size() < 3) {
        return rounded;
    }
    std::vector<double> along(sections.size(), 0.0);
    for (std::size_t i = 1; i < sections.size(); ++i) {
        along[i] = along[i - 1] + length(minus(sections[i].centre, sections[i - 1].centre));
    }
    for (std::size_t c = 0; c < path.corners.size(); ++c) {
        const std::size_t k = path.corners[c];
        if (k == 0 || k + 1 >= sections.size()) {
            continue;
        }
        // The directions either side of the corner, from the nearest pieces
        // that have a length.
        std::size_t before = k - 1;
        while (before > 0 && along[k] - along[before] < 1e-9) {
            --before;
        }
        std::size_t after = k + 1;
        while (after + 1 < sections.size() && along[after] - along[k] < 1e-9) {
            ++after;
        }
        if (along[k] - along[before] < 1e-9 || along[after] - along[k] < 1e-9) {
            continue;
        }
        const Point in = unit(minus(sections[k].centre, sections[before].centre));
        const Point out = unit(minus(sections[after].centre, sections[k].centre));
        const double turn = std::acos(std::clamp(in.x * out.x + in.z * out.z, -1.0, 1.0));
        const double radius = kBendRadius * boundaryRadius(sections[k], velocity);
        if (turn < kStraight || !(radius > 0.0)) {
            continue;
        }
        // A quadratic bend with equal legs t has a radius of curvature of at
        // least t cos^2(turn / 2) / sin(turn / 2), at its middle.
        const double half = 0.5 * turn;
        double wanted = std::numeric_limits<double>::infinity();
        if (std::cos(half) > 1e-6) {
            wanted = radius * std::sin(half) / (std::cos(half) * std::cos(half));
        }
        const double pieceIn = along[k] - (c > 0 ? along[path.corners[c - 1]] : 0.0);
        const bool last = c + 1 == path.corners.size();
        const double pieceOut = (last ? along.back() : along[path.corners[c + 1]]) - along[k];
        const double legIn = std::min(wanted, 0.5 * pieceIn);
        const double legOut = std::min(wanted, last ? pieceOut : 0.5 * pieceOut);
        if (!(legIn > 0.0) || !(legOut > 0.0)) {
            continue;
        }
        const PathPoint from = pointAlong(sections, along, along[k] - legIn);
        const PathPoint to = pointAlong(sections, along, along[k] + legOut);
        const Point a = from.section.centre;
        const Point d = to.section.centre;
        // The control point where the tangents at both ends meet, or the
        // corner itself where they do not meet ahead of both.
        Point control = sections[k].centre;
        const double determinant =
            from.direction.x * to.direction.z - from.direction.z * to.direction.x;
        if (std::abs(determinant) > 1e-9) {
            const Point gap = minus(d, a);
            const double p = (gap.x * to.direction.z - gap.z * to.direction.x) / determinant;
            const double q = (gap.x * from.direction.z - gap.z * from.direction.x) / determinant;
            if (p > 0.0 && q > 0.0) {
                control = {a.x + p * from.direction.x, a.z + p * from.direction.z};
            }
        }
        // The distance along the path, the width and the velocity run through
        // the bend in the same way as its points, so that the sections keep
        // their spacing where the bend leaves the path and the jet goes over
        // from growing as a free jet to growing as a wall jet without a kink
        // in its boundaries.
        const auto bend = [](double u, double start, double middle, double end) {
            return (1.0 - u) * (1.0 - u) * start + 2.0 * u * (1.0 - u) * middle + u * u * end;
        };
        const auto parameter = [&](double distance) {
            // Solves bend(u, -legIn, 0, legOut) = distance for u in [0, 1].
            const double skew = legOut - legIn;
            const double reached = distance + legIn;
            if (std::abs(skew) < 1e-9 * (legIn + legOut)) {
                return reached / (2.0 * legIn);
            }
            return (std::sqrt(std::max(0.0, legIn * legIn + skew * reached)) - legIn) / skew;
        };
        const JetSection& corner = sections[k];
        const auto first = std::upper_bound(along.begin(), along.end(), along[k] - legIn);
        for (auto i = static_cast<std::size_t>(first - along.begin());
             i < sections.size() && along[i] < along[k] + legOut; ++i) {
            const double u = std::clamp(parameter(along[i] - along[k]), 0.0, 1.0);
            rounded[i] = {{bend(u, a.x, control.x, d.x), bend(u, a.z, control.z, d.z)},
                          bend(u, from.section.width, corner.width, to.section.width),
                          bend(u, from.section.v, corner.v, to.section.v)};
        }
    }
    return rounded;
}

std::vector<JetSection> thinnedSections(const std::vector<JetSection>& sections,
                                        const std::vector<std::size_t>& corners, double spacing,
                                        double widthShare) {
    if (sections.empty()) {
        return {};
    }
    std::vector<JetSection> result{sections.front()};
    for (std::size_t i = 1; i + 1 < sections.size(); ++i) {
        const Point previous = result.back().centre;
        const Point next = sections[i + 1].centre;
        const bool corner = std::find(corners.begin(), corners.end(), i) != corners.end();
        if (corner || std::hypot(next.x - previous.x, next.z - previous.z) >
                          std::max(spacing, widthShare * sections[i].width)) {
            result.push_back(sections[i]);
        }
    }
    if (sections.size() > 1) {
        result.push_back(sections.back());
    }
    return result;
}

std::vector<std::vector<Point>> withMirrorImage(const std::vector<std::vector<Point>>& lines,
                                                double axis) {
    // Contours traced on a grid whose edge is the axis end on it to rounding.
    const double onAxis = 1e-9 * std::max(1.0, std::abs(axis));
    const auto touches = [&](Point p) {
        return std::abs(p.x - axis) <= onAxis;
    };
    const auto image = [axis](Point p) {
        return Point{2.0 * axis - p.x, p.z};
    };
    std::vector<std::vector<Point>> result;
    for (std::vector<Point> line : lines) {
        if (line.empty()) {
            continue;
        }
        if (touches(line.front()) && !touches(line.back())) {
            std::reverse(line.begin(), line.end());
        }
        if (!touches(line.back())) {
            std::vector<Point> mirrored;
            mirrored.reserve(line.size());
            std::transform(line.begin(), line.end(), std::back_inserter(mirrored), image);
            result.push_back(std::move(line));
            result.push_back(std::move(mirrored));
            continue;
        }
        // On to the axis and back along the image; a line with both ends
        // on the axis comes back to where it started.
        line.back().x = axis;
        if (touches(line.front())) {
            line.front().x = axis;
        }
        const std::size_t count = line.size();
        for (std::size_t i = count - 1; i-- > 0;) {
            line.push_back(image(line[i]));
        }
        result.push_back(std::move(line));
    }
    return result;
}

} // namespace orx::results
