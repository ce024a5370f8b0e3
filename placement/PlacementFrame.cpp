#include "placement/PlacementFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace orx::placement {

using results::Anchor;
using results::Label;
using results::Point;
using results::Polyline;
using results::Rectangle;

namespace {

constexpr double kLabelSize = 13.0;
constexpr double kDimensionTick = 4.0;
// Least clearance between a height label and the outline, canvas pixels.
constexpr double kLabelClearance = 3.0;
// Far more grid lines than an image can show: the count of an absurdly large
// space stays a small, finite loop.
constexpr double kMaxGridLines = 1000.0;

} // namespace

results::Drawing framedDrawing(double imageWidth, double imageHeight, double first, double second,
                               ViewKind kind, const model::NumberFormat& format) {
    const std::optional<Frame> frame = fitFrame(imageWidth, imageHeight, first, second, kind);
    if (!frame) {
        return results::emptyDrawing(imageWidth, imageHeight);
    }
    return frameDrawing(*frame, format);
}

std::vector<double> positionsAlong(double first, double step, int count, double side, int most) {
    std::vector<double> positions;
    for (int i = 0; i < count && i < most; ++i) {
        const double at = first + i * step;
        if (at > side || (i > 0 && !(at > positions.back()))) {
            break;
        }
        positions.push_back(at);
    }
    return positions;
}

std::vector<std::string> ceilingGridPanel(const CeilingGrid& grid,
                                          const model::NumberFormat& format) {
    return {
        dimensionText("X1=%1.2f m", grid.X1, format), dimensionText("X2=%1.2f m", grid.X2, format),
        dimensionText("X3=%1.2f m", grid.X3, format), dimensionText("X4=%1.2f m", grid.X4, format),
        model::formatTemplate("nl=%d", grid.nl),      model::formatTemplate("nb=%d", grid.nb),
        dimensionText("dl=%1.2f m", grid.dl, format), dimensionText("db=%1.2f m", grid.db, format),
    };
}

std::vector<std::string> rowPanel(double X3, double X4, int nb, double db,
                                  const model::NumberFormat& format,
                                  const std::vector<std::string>& more) {
    std::vector<std::string> values{
        dimensionText("X3=%1.2fm", X3, format), dimensionText("X4=%1.2fm", X4, format),
        model::formatTemplate("nb=%d", nb), dimensionText("db=%1.2fm", db, format)};
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

std::string dimensionText(const char* templateText, double value,
                          const model::NumberFormat& format) {
    return format.localize(model::formatTemplate(templateText, value));
}

double gridStep(double dimension, bool elevationHeightAxis) {
    if (!(dimension > 0.0)) {
        return 0.0;
    }
    if (dimension <= 5.0) {
        return 0.5;
    }
    if (dimension <= 10.0) {
        return 1.0;
    }
    if (dimension <= 35.0) {
        return 2.0;
    }
    if (dimension <= 70.0 || elevationHeightAxis) {
        return 5.0;
    }
    return 10.0;
}

int gridLines(double dimension, double step) {
    if (!(step > 0.0) || !(dimension > 0.0)) {
        return 0;
    }
    return static_cast<int>(std::min(dimension / step, kMaxGridLines));
}

std::optional<Frame> fitFrame(double imageWidth, double imageHeight, double first, double second,
                              ViewKind kind) {
    if (!(first > 0.0) || !(second > 0.0) || !(imageWidth > 0.0) || !(imageHeight > 0.0)) {
        return std::nullopt;
    }
    const double limit = kind == ViewKind::plan ? 0.6 : 0.55;
    Frame frame;
    frame.imageWidth = imageWidth;
    frame.imageHeight = imageHeight;
    frame.first = first;
    frame.second = second;
    frame.left = 0.04 * imageWidth;
    frame.top = 0.03 * imageHeight;
    frame.width = 0.9 * imageWidth;
    frame.height = 0.9 * imageWidth * second / first;
    if (frame.height > limit * imageWidth) {
        frame.height = limit * imageWidth;
        frame.width = frame.height * first / second;
    }
    frame.secondStep = gridStep(second, kind == ViewKind::wallElevation);
    frame.firstStep = first < second ? frame.secondStep : gridStep(first);
    return frame;
}

results::Drawing frameDrawing(const Frame& frame, const model::NumberFormat& format) {
    results::Drawing drawing;
    drawing.canvasWidth = frame.imageWidth;
    drawing.canvasHeight = frame.imageHeight;
    drawing.viewport = {0.0,        frame.first, 0.0,         frame.second,
                        frame.left, frame.top,   frame.width, frame.height};

    const auto gridLine = [&](Point a, Point b) {
        Polyline line;
        line.points = {a, b};
        line.colour = results::colours::silver;
        line.style = results::LineStyle::dotted;
        drawing.add(line);
    };
    const auto axisText = [&](double value, double step) {
        return format.localize(step == 0.5 ? model::formatTemplate("%1.1f", value)
                                           : model::formatTemplate("%1.0f", value));
    };
    const auto axisLabel = [&](Point at, Point offset, std::string text,
                               Anchor anchor = Anchor::topLeft) {
        Label label;
        label.at = at;
        label.offset = offset;
        label.anchor = anchor;
        label.text = std::move(text);
        label.colour = results::colours::maroon;
        label.size = kLabelSize;
        drawing.add(label);
    };

    const int firstLines = gridLines(frame.first, frame.firstStep);
    for (int i = 1; i <= firstLines; ++i) {
        const double x = i * frame.firstStep;
        gridLine({x, 0.0}, {x, frame.second});
        axisLabel({x, 0.0}, {-0.005 * frame.imageWidth, 0.005 * frame.imageHeight},
                  axisText(x, frame.firstStep));
    }
    const int secondLines = gridLines(frame.second, frame.secondStep);
    for (int i = 1; i <= secondLines; ++i) {
        const double z = i * frame.secondStep;
        gridLine({0.0, z}, {frame.first, z});
        std::string text = axisText(z, frame.secondStep);
        const double margin = 0.025 * frame.imageWidth;
        // On a small canvas (the printed plan) the margin is narrower than the
        // text: the label then ends just clear of the outline instead.
        if (results::estimatedTextWidth(text, kLabelSize) > margin) {
            axisLabel({0.0, z}, {-kLabelClearance, -0.01 * frame.imageWidth}, std::move(text),
                      Anchor::topRight);
        } else {
            axisLabel({0.0, z}, {-margin, -0.01 * frame.imageWidth}, std::move(text));
        }
    }

    Rectangle outline;
    outline.corner = {0.0, 0.0};
    outline.oppositeCorner = {frame.first, frame.second};
    outline.outline = results::colours::black;
    outline.outlineWidth = 2.0;
    drawing.add(outline);
    return drawing;
}

void addDimension(results::Drawing& drawing, Point from, Point to, const std::string& text,
                  bool textBelow, double textGap) {
    const Point a = drawing.viewport.toCanvas(from);
    const Point b = drawing.viewport.toCanvas(to);
    const double length = std::hypot(b.x - a.x, b.z - a.z);
    if (!(length > 0.0)) {
        return;
    }
    // Unit normal of the line on the canvas, for the end ticks.
    const double nx = -(b.z - a.z) / length;
    const double nz = (b.x - a.x) / length;
    const auto segment = [&](Point p, Point q) {
        Polyline line;
        line.space = results::Space::canvas;
        line.points = {p, q};
        line.colour = results::colours::maroon;
        drawing.add(line);
    };
    segment(a, b);
    for (const Point end : {a, b}) {
        segment({end.x - kDimensionTick * nx, end.z - kDimensionTick * nz},
                {end.x + kDimensionTick * nx, end.z + kDimensionTick * nz});
    }

    Label label;
    label.space = results::Space::canvas;
    const bool vertical = std::abs(b.x - a.x) < std::abs(b.z - a.z);
    label.at = {0.5 * (a.x + b.x), 0.5 * (a.z + b.z)};
    if (vertical) {
        label.offset = {textBelow ? textGap + 2.0 : -textGap - 2.0, 0.0};
        label.anchor = textBelow ? Anchor::left : Anchor::right;
    } else {
        label.offset = {0.0, textBelow ? textGap : -textGap};
        label.anchor = textBelow ? Anchor::top : Anchor::bottom;
    }
    label.text = text;
    label.colour = results::colours::maroon;
    label.size = kDimensionTextSize;
    drawing.add(label);
}

Span spanInRow(double start, double length, double gap, int j) {
    return {start + j * (length + gap), start + (j + 1) * length + j * gap};
}

std::vector<ChainDimension> rowDimensions(Span first, std::optional<Span> second, Span last,
                                          double side, std::string toFirst, std::string between,
                                          std::string fromLast) {
    std::vector<ChainDimension> dimensions{{0.0, first.from, std::move(toFirst)}};
    if (second) {
        dimensions.push_back({first.to, second->from, std::move(between)});
    }
    dimensions.push_back({last.to, side, std::move(fromLast)});
    return dimensions;
}

std::vector<ChainDimension> rowDimensions(const std::vector<double>& centres, double side,
                                          std::string toFirst, std::string between,
                                          std::string fromLast) {
    const auto at = [](double centre) {
        return Span{centre, centre};
    };
    return rowDimensions(at(centres.front()),
                         centres.size() > 1 ? std::optional<Span>(at(centres[1])) : std::nullopt,
                         at(centres.back()), side, std::move(toFirst), std::move(between),
                         std::move(fromLast));
}

GridDimensions gridDimensions(const CeilingGrid& grid, const std::vector<double>& xs,
                              const std::vector<double>& zs, double length, double width,
                              int decimals, const model::NumberFormat& format) {
    const auto text = [&](const char* name, double value) {
        const std::string templateText =
            std::string(name) + "=%1." + std::to_string(decimals) + "f";
        return dimensionText(templateText.c_str(), value, format);
    };
    return {
        rowDimensions(xs, length, text("X1", grid.X1), text("dl", grid.dl), text("X2", grid.X2)),
        rowDimensions(zs, width, text("X3", grid.X3), text("db", grid.db), text("X4", grid.X4))};
}

void addDimensions(results::Drawing& drawing, const std::vector<ChainDimension>& dimensions,
                   LineDirection direction, double at, bool textBelow, double textGap) {
    for (const ChainDimension& dimension : dimensions) {
        if (direction == LineDirection::horizontal) {
            addDimension(drawing, {dimension.from, at}, {dimension.to, at}, dimension.text,
                         textBelow, textGap);
        } else {
            addDimension(drawing, {at, dimension.from}, {at, dimension.to}, dimension.text,
                         textBelow, textGap);
        }
    }
}

void addDimensionChain(results::Drawing& drawing, const std::vector<ChainDimension>& dimensions,
                       double z, bool textBelow, double firstGap, double textClearance) {
    constexpr double kTextRow = 16.0;
    double previousRight = -std::numeric_limits<double>::infinity();
    double previousGap = 0.0;
    for (const ChainDimension& dimension : dimensions) {
        const double centre =
            drawing.viewport.toCanvas({0.5 * (dimension.from + dimension.to), z}).x;
        const double halfWidth =
            0.5 * results::estimatedTextWidth(dimension.text, kDimensionTextSize);
        double gap = firstGap;
        if (centre - halfWidth < previousRight + textClearance && previousGap == gap) {
            gap += kTextRow;
        }
        addDimension(drawing, {dimension.from, z}, {dimension.to, z}, dimension.text, textBelow,
                     gap);
        previousRight = centre + halfWidth;
        previousGap = gap;
    }
}

} // namespace orx::placement
