#include "results/Drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orx::results {

Point Viewport::toCanvas(Point room) const {
    return {left + (room.x - xMin) * xScale(), top + (zMax - room.z) * zScale()};
}

std::vector<std::string> Drawing::texts() const {
    std::vector<std::string> result;
    for (const Item& item : items) {
        if (const auto* label = std::get_if<Label>(&item)) {
            result.push_back(label->text);
        }
    }
    return result;
}

Drawing emptyDrawing(double canvasWidth, double canvasHeight) {
    Drawing empty;
    empty.canvasWidth = canvasWidth;
    empty.canvasHeight = canvasHeight;
    return empty;
}

std::vector<Point> ellipsePoints(Point centre, double radiusX, double radiusZ, int corners) {
    std::vector<Point> points;
    for (int k = 0; k <= corners; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / corners;
        points.push_back(
            {centre.x + radiusX * std::cos(angle), centre.z + radiusZ * std::sin(angle)});
    }
    return points;
}

Polyline circleLine(Point centre, double radius, int corners, Colour colour, double width) {
    return {Space::room, ellipsePoints(centre, radius, radius, corners), colour, width,
            LineStyle::solid};
}

namespace {

// Liang-Barsky: the parameter range [t0, t1] of the segment a..b inside the
// box, or nothing when the segment misses it.
std::optional<std::pair<double, double>> insideRange(Point a, Point b, const Box& box) {
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = b.x - a.x;
    const double dz = b.z - a.z;
    const double p[4] = {-dx, dx, -dz, dz};
    const double q[4] = {a.x - box.xMin, box.xMax - a.x, a.z - box.zMin, box.zMax - a.z};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return std::nullopt;
        }
    }
    return std::pair{t0, t1};
}

Point along(Point a, Point b, double t) {
    return {a.x + t * (b.x - a.x), a.z + t * (b.z - a.z)};
}

} // namespace

std::vector<std::vector<Point>> clipPolyline(const std::vector<Point>& points, const Box& box) {
    std::vector<std::vector<Point>> pieces;
    if (points.size() == 1 && box.contains(points.front())) {
        pieces.push_back(points);
        return pieces;
    }
    std::vector<Point> current;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1];
        const Point b = points[i];
        const auto range = insideRange(a, b, box);
        if (!range) {
            if (!current.empty()) {
                pieces.push_back(std::move(current));
                current.clear();
            }
            continue;
        }
        const Point start = along(a, b, range->first);
        const Point end = along(a, b, range->second);
        if (current.empty()) {
            current.push_back(start);
        }
        current.push_back(end);
        if (range->second < 1.0) {
            pieces.push_back(std::move(current));
            current.clear();
        }
    }
    if (current.size() > 1) {
        pieces.push_back(std::move(current));
    }
    return pieces;
}

double estimatedTextWidth(const std::string& text, double size) {
    // Code points, not bytes: "°" is two bytes but one glyph.
    const auto glyphs = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    // Liberation Sans averages about 0.53 em for digits and lower case; the
    // margin keeps layouts clear of the wider capitals.
    return static_cast<double>(glyphs) * size * 0.58;
}

Point anchorShare(Anchor anchor) {
    switch (anchor) {
    case Anchor::topLeft:
        return {0.0, 0.0};
    case Anchor::top:
        return {0.5, 0.0};
    case Anchor::topRight:
        return {1.0, 0.0};
    case Anchor::left:
        return {0.0, 0.5};
    case Anchor::centre:
        return {0.5, 0.5};
    case Anchor::right:
        return {1.0, 0.5};
    case Anchor::bottomLeft:
        return {0.0, 1.0};
    case Anchor::bottom:
        return {0.5, 1.0};
    case Anchor::bottomRight:
        return {1.0, 1.0};
    }
    return {0.0, 0.0};
}

Box labelBox(const Drawing& drawing, const Label& label) {
    Point at = label.space == Space::room ? drawing.viewport.toCanvas(label.at) : label.at;
    at.x += label.offset.x;
    at.z += label.offset.z;
    const double width = estimatedTextWidth(label.text, label.size);
    const double height = label.size;
    const Point share = anchorShare(label.anchor);
    const double left = at.x - share.x * width;
    const double top = at.z - share.z * height;
    return {left, top, left + width, top + height};
}

} // namespace orx::results
