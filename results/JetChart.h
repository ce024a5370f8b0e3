#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Drawing.h"
#include "results/ElevationChart.h"
#include "results/JetEnvelope.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orx::results {

// One boundary of the jets an "Air diffusion" chart draws: the contour of
// their velocity field at `velocity`, the line it is drawn with and its text
// in the key.
struct JetBoundary {
    double velocity = 0.0;
    Colour colour;
    LineStyle style = LineStyle::solid;
    double width = 1.0;
    std::string legend;
};

// An "Air diffusion" chart and the one mark of the drawn jet that its
// window reads afterwards (each family says what it marks); a chart left
// empty marks nothing.
struct MarkedChart {
    Drawing drawing;
    bool marked = false;
};

// The drawing of a marked chart, its mark kept in `mark` for the window.
inline Drawing keepMark(MarkedChart chart, bool& mark) {
    mark = chart.marked;
    return std::move(chart.drawing);
}

// Velocities closer than this are one boundary.
inline constexpr double kSameVelocity = 1e-6;

// The reach every chart draws, the outer boundary at 0.1 m/s.
inline constexpr double kReachVelocity = 0.1;

// A jet spreading along a surface (a ceiling, a wall, the floor) thickens at
// about a third of the rate of the free jet.
inline constexpr double kSurfaceJetGrowth = 0.35;

// A boundary at a reference velocity, "%1.1f m/s" in blue: solid for the
// inner 0.2 m/s, dashed for the outer 0.1 m/s.
JetBoundary referenceBoundary(double velocity, const model::NumberFormat& format);

// The boundary at the permissible velocity, "permissible %1.2f m/s", solid.
JetBoundary permissibleBoundary(double velocity, Colour colour, double width,
                                const model::NumberFormat& format);

// What becomes of a reference velocity that the permissible velocity equals.
enum class SharedReference {
    drawnAsPermissible, // the permissible boundary takes its place
    drawnAsReference,   // it stays, and no permissible boundary is added
};

// The boundaries at the reference velocities and at the permissible one
// (left out where it is not positive), the slowest, outermost first so that
// the faster ones are drawn over it.
std::vector<JetBoundary> jetBoundaries(const std::vector<double>& references, double permissible,
                                       const JetBoundary& permissibleStyle, SharedReference shared,
                                       const model::NumberFormat& format);

// The boundaries of the charts of free jets (from grilles and nozzles): 0.2
// m/s, the reach and the permissible velocity in red, in the place of either
// of the other two where it is one of them.
std::vector<JetBoundary> freeJetBoundaries(double permissible, const model::NumberFormat& format);

// Orders boundaries slowest first.
void sortSlowestFirst(std::vector<JetBoundary>& boundaries);

// The heading of a jet chart: the supply air volume "Vol = %1.1f <unit>" in
// red, the supply temperature difference "dtz = %1.1f K" of the design, then
// the further parts.
void addSupplyHeading(ElevationChart& chart, const model::NumberFormat& format, double volume,
                      const char* volumeUnit, const model::DesignState& state,
                      const std::vector<HeadingPart>& more = {});

// The order the key lists the boundaries in (they are held slowest first).
enum class KeyOrder { fastestFirst, slowestFirst };

// The key of a jet chart: the centre line, the boundaries, then the further
// entries.
void addJetLegend(ElevationChart& chart, const std::vector<JetBoundary>& boundaries, KeyOrder order,
                  const std::vector<LegendEntry>& more = {});

// The grid a chart samples its velocity field on over `box`, a part of the
// room across its whole height: a node every 3 canvas pixels.
ScalarGrid fieldGrid(const ElevationChart& chart, const Box& box);

// How far apart the sections of a narrow jet are taken on `grid`: half its
// smaller node spacing.
double sectionSpacing(const ScalarGrid& grid);

// The contour of a velocity field at a boundary's velocity, drawn in its
// line; with a mirror axis with its mirror image about it (withMirrorImage).
void addBoundaryLines(ElevationChart& chart, const ScalarGrid& field, const JetBoundary& boundary,
                      std::optional<double> mirrorAxis = std::nullopt);

// The boundaries of the jets as contours of their velocity field on (a copy
// of) `grid`. Each boundary is traced on a field of its own, with the corners
// of every path rounded to its own width: round a bend as wide as the slowest
// boundary needs, a faster, thinner one would leave the corner behind it and
// close off a piece of its own there. With a positive `sectionShare` the
// field takes the thinned sections (thinnedSections at sectionSpacing(grid)
// and that share); a mirror axis is as for addBoundaryLines.
void drawJetBoundaries(ElevationChart& chart, const ScalarGrid& grid,
                       const std::vector<JetPath>& paths,
                       const std::vector<JetBoundary>& boundaries, double sectionShare = 0.0,
                       std::optional<double> mirrorAxis = std::nullopt);

// The centre line of a path as drawn: its sections with the corners rounded
// for the slowest boundary.
std::vector<Point> centreLine(const JetPath& path, double slowest);

// A centre line in maroon dash-dot, with its mirror image about x = axis
// where there is one (drawn first).
void addCentreLine(ElevationChart& chart, const std::vector<Point>& centre,
                   std::optional<double> mirrorAxis = std::nullopt);

// An outlet drawn on the chart: a red rectangle outlined in maroon.
void addOutlet(ElevationChart& chart, Point corner, Point oppositeCorner);

} // namespace orx::results
