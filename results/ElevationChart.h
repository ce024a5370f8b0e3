#pragma once

#include "model/NumberFormat.h"
#include "results/Drawing.h"

#include <string>
#include <vector>

namespace orx::results {

// The vertical section of the space along its length that the "Air
// diffusion" charts show, in metres.
struct SpaceSection {
    double length = 0.0;
    double height = 0.0;
    double occupiedZone = 0.0;
};

// The reference canvas of a chart: the chart image of every result window
// is 1005 x 650 pixels. The printed report lays the same chart out on a
// smaller canvas of the same proportions, so that its texts come out larger
// on paper.
struct ChartCanvas {
    double width = 1005.0;
    double height = 650.0;
};
inline constexpr ChartCanvas kChartImage{1005.0, 650.0};
inline constexpr ChartCanvas kReportChart{760.0, 760.0 * 650.0 / 1005.0};

// A chart being built: the drawing, and the room interior that jet curves are
// clipped to.
struct ElevationChart {
    Drawing drawing;
    Box room;
    // The plot area of the canvas, where the room is fitted.
    double plotLeft = 0.0;
    double plotTop = 0.0;
    double plotRight = 0.0;
    double plotBottom = 0.0;
};

// The frame every chart shares: the section of the space fitted into the
// plot area (the vertical scale is stretched up to kMaxExaggeration times the
// horizontal one so that a low, long room still shows its jets), ceiling,
// floor and walls, the occupied zone marked "occ=%1.1f", and ticks along the
// length and the height. A section with a dimension that is not positive
// gets an empty frame, as there is nothing to draw to scale.
ElevationChart elevationChart(const SpaceSection& section, const model::NumberFormat& format,
                              ChartCanvas canvas = kChartImage);

inline constexpr double kMaxExaggeration = 4.0;

// Tick spacing along an axis: the smallest of 0.5, 1, 2, 5, 10, 20, 50, 100,
// ... m that leaves at least `minimumSpacing` canvas pixels between ticks.
double tickStep(double pixelsPerMetre, double minimumSpacing);

// A curve of the room, clipped to its interior.
void addRoomCurve(ElevationChart& chart, const std::vector<Point>& points, Colour colour,
                  double width, LineStyle style);

// The heading line above the plot, left to right.
struct HeadingPart {
    std::string text;
    Colour colour = colours::maroon;
};
void addHeading(ElevationChart& chart, const std::vector<HeadingPart>& parts);

// The key of the curves, right-aligned above the plot.
struct LegendEntry {
    Colour colour;
    LineStyle style = LineStyle::solid;
    double width = 1.0;
    std::string text;
};
void addLegend(ElevationChart& chart, const std::vector<LegendEntry>& entries);

} // namespace orx::results
