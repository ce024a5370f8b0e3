#include "results/JetChart.h"

#include <algorithm>
#include <cmath>

namespace orx::results {

namespace {

// The grid the velocity field is sampled on, in chart pixels.
constexpr double kGridPixels = 3.0;

LegendEntry keyOf(const JetBoundary& boundary) {
    return {boundary.colour, boundary.style, boundary.width, boundary.legend};
}

} // namespace

JetBoundary referenceBoundary(double velocity, const model::NumberFormat& format) {
    const bool inner = velocity > 0.15;
    return {velocity, colours::blue, inner ? LineStyle::solid : LineStyle::dashed,
            inner ? 1.6 : 1.3, format.localize(model::formatTemplate("%1.1f m/s", velocity))};
}

JetBoundary permissibleBoundary(double velocity, Colour colour, double width,
                                const model::NumberFormat& format) {
    return {velocity, colour, LineStyle::solid, width,
            format.localize(model::formatTemplate("permissible %1.2f m/s", velocity))};
}

std::vector<JetBoundary> jetBoundaries(const std::vector<double>& references, double permissible,
                                       const JetBoundary& permissibleStyle, SharedReference shared,
                                       const model::NumberFormat& format) {
    std::vector<JetBoundary> result;
    bool sharesReference = false;
    for (const double velocity : references) {
        const bool same = std::abs(velocity - permissible) < kSameVelocity;
        sharesReference = sharesReference || same;
        if (same && shared == SharedReference::drawnAsPermissible) {
            result.push_back(permissibleBoundary(velocity, permissibleStyle.colour,
                                                 permissibleStyle.width, format));
        } else {
            result.push_back(referenceBoundary(velocity, format));
        }
    }
    if (!sharesReference && permissible > 0.0) {
        result.push_back(permissibleBoundary(permissible, permissibleStyle.colour,
                                             permissibleStyle.width, format));
    }
    sortSlowestFirst(result);
    return result;
}

std::vector<JetBoundary> freeJetBoundaries(double permissible, const model::NumberFormat& format) {
    return jetBoundaries({0.2, kReachVelocity}, permissible,
                         permissibleBoundary(permissible, colours::red, 2.0, format),
                         SharedReference::drawnAsPermissible, format);
}

void sortSlowestFirst(std::vector<JetBoundary>& boundaries) {
    std::sort(boundaries.begin(), boundaries.end(),
              [](const JetBoundary& a, const JetBoundary& b) { return a.velocity < b.velocity; });
}

void addSupplyHeading(ElevationChart& chart, const model::NumberFormat& format, double volume,
                      const char* volumeUnit, const model::DesignState& state,
                      const std::vector<HeadingPart>& more) {
    std::vector<HeadingPart> parts{
        {format.localize(model::formatTemplate("Vol = %1.1f %s", volume, volumeUnit)),
         colours::red},
        {format.localize(
            model::formatTemplate("dtz = %1.1f K", model::supplyTemperatureDifference(state)))}};
    parts.insert(parts.end(), more.begin(), more.end());
    addHeading(chart, parts);
}

void addJetLegend(ElevationChart& chart, const std::vector<JetBoundary>& boundaries, KeyOrder order,
                  const std::vector<LegendEntry>& more) {
    std::vector<LegendEntry> legend{{colours::maroon, LineStyle::dashDot, 1.2, "centre line"}};
    if (order == KeyOrder::fastestFirst) {
        std::transform(boundaries.rbegin(), boundaries.rend(), std::back_inserter(legend), keyOf);
    } else {
        std::transform(boundaries.begin(), boundaries.end(), std::back_inserter(legend), keyOf);
    }
    legend.insert(legend.end(), more.begin(), more.end());
    addLegend(chart, legend);
}

ScalarGrid fieldGrid(const ElevationChart& chart, const Box& box) {
    const Viewport& viewport = chart.drawing.viewport;
    const double share = (box.xMax - box.xMin) / (chart.room.xMax - chart.room.xMin);
    const int columns = static_cast<int>(std::ceil(share * viewport.width / kGridPixels)) + 1;
    const int rows = static_cast<int>(std::ceil(viewport.height / kGridPixels)) + 1;
    return ScalarGrid(box, columns, rows);
}

double sectionSpacing(const ScalarGrid& grid) {
    return 0.5 * std::min(grid.dx(), grid.dz());
}

void addBoundaryLines(ElevationChart& chart, const ScalarGrid& field, const JetBoundary& boundary,
                      std::optional<double> mirrorAxis) {
    auto lines = contourLines(field, boundary.velocity);
    if (mirrorAxis) {
        lines = withMirrorImage(lines, *mirrorAxis);
    }
    for (const auto& line : lines) {
        addRoomCurve(chart, line, boundary.colour, boundary.width, boundary.style);
    }
}

void drawJetBoundaries(ElevationChart& chart, const ScalarGrid& grid,
                       const std::vector<JetPath>& paths,
                       const std::vector<JetBoundary>& boundaries, double sectionShare,
                       std::optional<double> mirrorAxis) {
    const double spacing = sectionSpacing(grid);
    for (const JetBoundary& boundary : boundaries) {
        ScalarGrid field = grid;
        for (const JetPath& path : paths) {
            if (path.sections.empty()) {
                continue;
            }
            const std::vector<JetSection> rounded = roundedCorners(path, boundary.velocity);
            addJetSections(field,
                           sectionShare > 0.0
                               ? thinnedSections(rounded, path.corners, spacing, sectionShare)
                               : rounded,
                           boundary.velocity);
        }
        addBoundaryLines(chart, field, boundary, mirrorAxis);
    }
}

std::vector<Point> centreLine(const JetPath& path, double slowest) {
    std::vector<Point> centre;
    for (const JetSection& section : roundedCorners(path, slowest)) {
        centre.push_back(section.centre);
    }
    return centre;
}

void addCentreLine(ElevationChart& chart, const std::vector<Point>& centre,
                   std::optional<double> mirrorAxis) {
    if (mirrorAxis) {
        std::vector<Point> image = centre;
        for (Point& p : image) {
            p.x = 2 * *mirrorAxis - p.x;
        }
        addRoomCurve(chart, image, colours::maroon, 1.2, LineStyle::dashDot);
    }
    addRoomCurve(chart, centre, colours::maroon, 1.2, LineStyle::dashDot);
}

void addOutlet(ElevationChart& chart, Point corner, Point oppositeCorner) {
    Rectangle outlet;
    outlet.corner = corner;
    outlet.oppositeCorner = oppositeCorner;
    outlet.fill = colours::red;
    outlet.outline = colours::maroon;
    chart.drawing.add(outlet);
}

} // namespace orx::results
