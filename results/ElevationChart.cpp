#include "results/ElevationChart.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orx::results {

namespace {

// Margins of the plot area on the canvas: the heading and the key above it,
// the height ticks to its left, the length ticks below, the occupied-zone
// mark to its right.
constexpr double kPlotLeft = 72.0;
constexpr double kRightMargin = 96.0;
constexpr double kPlotTop = 78.0;
constexpr double kBottomMargin = 46.0;

constexpr double kSlab = 10.0; // drawn thickness of ceiling, floor and walls, px
constexpr double kTickLength = 5.0;
constexpr double kTickTextSize = 13.0;
constexpr double kHeadingTextSize = 15.0;
constexpr double kLegendTextSize = 13.0;
constexpr double kHeadingRow = 24.0;
constexpr double kSecondRow = 52.0;

std::string tickText(double value, double step, const model::NumberFormat& format) {
    if (value == 0.0) {
        return "0";
    }
    return format.localize(step < 1.0 ? model::formatTemplate("%1.1f", value)
                                      : model::formatTemplate("%1.0f", value));
}

Viewport fitSection(const SpaceSection& section, const ElevationChart& chart) {
    const double areaWidth = chart.plotRight - chart.plotLeft;
    const double areaHeight = chart.plotBottom - chart.plotTop;
    double xScale = areaWidth / section.length;
    double zScale = areaHeight / section.height;
    if (zScale < xScale) {
        xScale = zScale;
    }
    zScale = std::min(zScale, kMaxExaggeration * xScale);
    const double width = section.length * xScale;
    const double height = section.height * zScale;
    Viewport viewport;
    viewport.xMax = section.length;
    viewport.zMax = section.height;
    viewport.left = chart.plotLeft + 0.5 * (areaWidth - width);
    viewport.top = chart.plotTop + 0.5 * (areaHeight - height);
    viewport.width = width;
    viewport.height = height;
    return viewport;
}

Label canvasLabel(Point at, std::string text, Anchor anchor, Colour colour, double size,
                  bool bold = false) {
    Label label;
    label.space = Space::canvas;
    label.at = at;
    label.text = std::move(text);
    label.anchor = anchor;
    label.colour = colour;
    label.size = size;
    label.bold = bold;
    return label;
}

double headingEnd(const Drawing& drawing) {
    double end = 0.0;
    for (const Item& item : drawing.items) {
        const auto* label = std::get_if<Label>(&item);
        if (label && label->space == Space::canvas && label->at.z == kHeadingRow &&
            label->anchor == Anchor::left) {
            end = std::max(end, label->at.x + estimatedTextWidth(label->text, label->size));
        }
    }
    return end;
}

} // namespace

double tickStep(double pixelsPerMetre, double minimumSpacing) {
    // 0.5, 1, 2, 5, 10, 20, 50, ... m; bounded, so that a scale of nothing
    // (or a space of absurd size) still ends with a step, and with that step
    // at most about a plot width's worth of ticks.
    static constexpr std::array factors{2.0, 2.0, 2.5};
    double step = 0.5;
    for (int i = 0; i < 60 && step * pixelsPerMetre < minimumSpacing; ++i) {
        step *= factors[static_cast<std::size_t>(i) % factors.size()];
    }
    return step;
}

ElevationChart elevationChart(const SpaceSection& section, const model::NumberFormat& format,
                              ChartCanvas canvas) {
    ElevationChart chart;
    chart.drawing.canvasWidth = canvas.width;
    chart.drawing.canvasHeight = canvas.height;
    chart.plotLeft = kPlotLeft;
    chart.plotTop = kPlotTop;
    chart.plotRight = canvas.width - kRightMargin;
    chart.plotBottom = canvas.height - kBottomMargin;
    if (!(section.length > 0.0) || !(section.height > 0.0)) {
        return chart;
    }
    const Viewport viewport = fitSection(section, chart);
    chart.drawing.viewport = viewport;
    chart.room = {0.0, 0.0, section.length, section.height};

    const double L = section.length;
    const double Hs = section.height;
    const double slabX = kSlab / viewport.xScale();
    const double slabZ = kSlab / viewport.zScale();

    const double zone = std::clamp(section.occupiedZone, 0.0, Hs);
    Rectangle occupied;
    occupied.corner = {0.0, 0.0};
    occupied.oppositeCorner = {L, zone};
    occupied.fill = colours::lightGrey;
    chart.drawing.add(occupied);
    Polyline zoneTop;
    zoneTop.points = {{0.0, zone}, {L, zone}};
    zoneTop.colour = colours::maroon;
    zoneTop.style = LineStyle::dotted;
    chart.drawing.add(zoneTop);

    const auto slab = [&](Point a, Point b) {
        Rectangle rectangle;
        rectangle.corner = a;
        rectangle.oppositeCorner = b;
        rectangle.fill = colours::silver;
        chart.drawing.add(rectangle);
    };
    slab({-slabX, Hs}, {L + slabX, Hs + slabZ});
    slab({-slabX, -slabZ}, {L + slabX, 0.0});
    slab({-slabX, 0.0}, {0.0, Hs});
    slab({L, 0.0}, {L + slabX, Hs});

    Rectangle outer;
    outer.corner = {-slabX, -slabZ};
    outer.oppositeCorner = {L + slabX, Hs + slabZ};
    outer.outline = colours::grey;
    chart.drawing.add(outer);
    Rectangle inner;
    inner.corner = {0.0, 0.0};
    inner.oppositeCorner = {L, Hs};
    inner.outline = colours::maroon;
    inner.outlineWidth = 1.5;
    chart.drawing.add(inner);

    const auto tick = [&](Point from, Point to) {
        Polyline line;
        line.space = Space::canvas;
        line.points = {from, to};
        line.colour = colours::maroon;
        chart.drawing.add(line);
    };
    const auto roomLabel = [&](Point at, Point offset, std::string text, Anchor anchor) {
        Label label;
        label.at = at;
        label.offset = offset;
        label.text = std::move(text);
        label.anchor = anchor;
        label.colour = colours::maroon;
        label.size = kTickTextSize;
        chart.drawing.add(label);
    };

    const double xStep = tickStep(viewport.xScale(), 52.0);
    const auto xTicks = static_cast<int>(std::floor(L / xStep));
    for (int i = 0; i <= xTicks; ++i) {
        const double x = i * xStep;
        const Point base = viewport.toCanvas({x, 0.0});
        tick({base.x, base.z + kSlab}, {base.x, base.z + kSlab + kTickLength});
        roomLabel({x, 0.0}, {0.0, kSlab + kTickLength + 3.0}, tickText(x, xStep, format),
                  Anchor::top);
    }
    const double zStep = tickStep(viewport.zScale(), 30.0);
    const auto zTicks = static_cast<int>(std::floor(Hs / zStep));
    for (int i = 1; i <= zTicks; ++i) {
        const double z = i * zStep;
        const Point base = viewport.toCanvas({0.0, z});
        tick({base.x - kSlab, base.z}, {base.x - kSlab - kTickLength, base.z});
        roomLabel({0.0, z}, {-(kSlab + kTickLength + 4.0), 0.0}, tickText(z, zStep, format),
                  Anchor::right);
    }

    const Point zoneEdge = viewport.toCanvas({L, zone});
    tick({zoneEdge.x + kSlab, zoneEdge.z}, {zoneEdge.x + kSlab + kTickLength, zoneEdge.z});
    roomLabel({L, zone}, {kSlab + kTickLength + 4.0, 0.0},
              format.localize(model::formatTemplate("occ=%1.1f", section.occupiedZone)),
              Anchor::left);

    // The unit of both axes, past the end of each.
    roomLabel({L, 0.0}, {kSlab + kTickLength + 10.0, kSlab + kTickLength + 3.0}, "[m]",
              Anchor::topLeft);
    roomLabel({0.0, Hs}, {-(kSlab + kTickLength + 4.0), -(kSlab + 6.0)}, "[m]",
              Anchor::bottomRight);
    return chart;
}

void addRoomCurve(ElevationChart& chart, const std::vector<Point>& points, Colour colour,
                  double width, LineStyle style) {
    for (auto& piece : clipPolyline(points, chart.room)) {
        Polyline line;
        line.points = std::move(piece);
        line.colour = colour;
        line.width = width;
        line.style = style;
        chart.drawing.add(std::move(line));
    }
}

void addHeading(ElevationChart& chart, const std::vector<HeadingPart>& parts) {
    double x = kPlotLeft - 2.0 * kSlab;
    for (const HeadingPart& part : parts) {
        chart.drawing.add(canvasLabel({x, kHeadingRow}, part.text, Anchor::left, part.colour,
                                      kHeadingTextSize, true));
        x += estimatedTextWidth(part.text, kHeadingTextSize) + 28.0;
    }
}

void addLegend(ElevationChart& chart, const std::vector<LegendEntry>& entries) {
    constexpr double sample = 30.0;
    constexpr double gap = 7.0;
    constexpr double spacing = 22.0;
    double width = 0.0;
    for (const LegendEntry& entry : entries) {
        width += sample + gap + estimatedTextWidth(entry.text, kLegendTextSize) + spacing;
    }
    width -= spacing;
    const double right = chart.drawing.canvasWidth - 16.0;
    double x = right - width;
    const double row = x > headingEnd(chart.drawing) + 24.0 ? kHeadingRow : kSecondRow;
    for (const LegendEntry& entry : entries) {
        Polyline line;
        line.space = Space::canvas;
        line.points = {{x, row}, {x + sample, row}};
        line.colour = entry.colour;
        line.width = entry.width;
        line.style = entry.style;
        chart.drawing.add(line);
        x += sample + gap;
        chart.drawing.add(
            canvasLabel({x, row}, entry.text, Anchor::left, colours::black, kLegendTextSize));
        x += estimatedTextWidth(entry.text, kLegendTextSize) + spacing;
    }
}

} // namespace orx::results
