#include "grilles/GrilleChart.h"

#include "grilles/GrilleJetModel.h"
#include "results/ElevationChart.h"
#include "results/JetEnvelope.h"

#include <algorithm>
#include <cmath>

namespace orx::grilles {

using results::addHeading;
using results::addJetSections;
using results::addLegend;
using results::addRoomCurve;
using results::ChartCanvas;
using results::Colour;
using results::ElevationChart;
using results::JetSection;
using results::LegendEntry;
using results::LineStyle;
using results::Point;
using results::Rectangle;
using results::ScalarGrid;
using results::Viewport;
namespace colours = results::colours;
using results::contourLines;
using results::elevationChart;

namespace {

// The grid the jet's velocity field is sampled on, in chart pixels.
constexpr double kGridPixels = 3.0;
// Spread of the grille jet's Gaussian profile: r(vb) = 0.29 s sqrt(0.5 ln(v / vb)).
constexpr double kSpread = 0.29;
// A jet spreading along a surface thickens at about a third of the rate of
// the free jet.
constexpr double kWallJetGrowth = 0.35;
// Sections of a wide jet follow each other at this share of its width.
constexpr double kSectionShare = 0.04;
constexpr double kSameVelocity = 1e-6;

enum class JetEnd { decayed, ceiling, floor, wall, middle };

// The centre line of one jet as the kernel computes it, up to where it
// decays, meets a surface or reaches the limit of its half of the space.
struct Trace {
    std::vector<JetStep> steps;
    JetEnd end = JetEnd::decayed;
};

Trace traceJet(const JetKernel& kernel, double xLimit, float lowestVelocity) {
    const JetInputs& in = kernel.inputs();
    Trace trace;
    kernel.scan(lowestVelocity, false, [&](const JetStep& step) {
        trace.steps.push_back(step);
        const double z = in.H + step.y;
        if (z >= in.Hs) {
            trace.end = JetEnd::ceiling;
        } else if (z <= 0.0) {
            trace.end = JetEnd::floor;
        } else if (step.x >= xLimit) {
            trace.end = xLimit < in.L ? JetEnd::middle : JetEnd::wall;
        }
        return trace.end == JetEnd::decayed;
    });
    return trace;
}

// One straight run of a surface the jet spreads along.
struct SurfaceRun {
    Point from;
    Point to;
};

// The surfaces a jet follows from where it meets the first one: along the
// ceiling or floor to the opposite wall (or the middle, where it meets the
// jet from the other side); a cooled jet goes on down that wall, a heated one
// up the wall from the floor. A jet meeting a wall turns down when cooled
// and up when heated; the two jets meeting in the middle fall together to
// the floor.
std::vector<SurfaceRun> spreadingPath(const Trace& trace, const JetInputs& in, double xLimit,
                                      bool heating) {
    const JetStep& last = trace.steps.back();
    const double x = std::min<double>(last.x, xLimit);
    const double z = std::clamp<double>(in.H + last.y, 0.0, in.Hs);
    const SurfaceRun downTheWall{{xLimit, in.Hs}, {xLimit, 0.0}};
    switch (trace.end) {
    case JetEnd::ceiling:
        if (heating) {
            return {{{x, in.Hs}, {xLimit, in.Hs}}};
        }
        return {{{x, in.Hs}, {xLimit, in.Hs}}, downTheWall};
    case JetEnd::floor:
        if (heating) {
            return {{{x, 0.0}, {xLimit, 0.0}}, {{xLimit, 0.0}, {xLimit, in.Hs}}};
        }
        return {{{x, 0.0}, {xLimit, 0.0}}};
    case JetEnd::wall:
        if (heating) {
            return {{{xLimit, z}, {xLimit, in.Hs}}, {{xLimit, in.Hs}, {0.0, in.Hs}}};
        }
        return {{{xLimit, z}, {xLimit, 0.0}}};
    case JetEnd::middle:
        return {{{xLimit, z}, {xLimit, 0.0}}};
    case JetEnd::decayed:
        break;
    }
    return {};
}

// The sections of one jet, `spacing` metres apart where the jet is narrow and
// a small share of its width apart where it has grown wide (the envelope of
// the wide circles is as smooth, with far fewer of them): from the grille face at
// the width the jet leaves it with, along the centre line of the kernel, and
// on along the surfaces it spreads on, where its velocity keeps falling with
// the path length as in the free jet until it is slower than `slowest` while
// the layer thickens at the slower rate of a wall jet.
std::vector<JetSection> jetSections(const JetKernel& kernel, const Trace& trace, double xLimit,
                                    double spacing, double slowest) {
    const JetInputs& in = kernel.inputs();
    std::vector<JetSection> sections;
    const JetStep& first = trace.steps.front();
    const Point start{0.0, in.H};
    const Point firstCentre{first.x, in.H + first.y};
    const int lead = std::max(1, static_cast<int>(std::ceil(first.x / spacing)));
    for (int i = 0; i < lead; ++i) {
        const double t = static_cast<double>(i) / lead;
        sections.push_back(
            {{start.x + t * (firstCentre.x - start.x), start.z + t * (firstCentre.z - start.z)},
             kSpread * first.s,
             first.v});
    }
    const auto apart = [spacing](double width) {
        return std::max(spacing, kSectionShare * width);
    };
    Point previous = start;
    for (const JetStep& step : trace.steps) {
        const Point centre{step.x, in.H + step.y};
        if (std::hypot(centre.x - previous.x, centre.z - previous.z) >= apart(kSpread * step.s) ||
            &step == &trace.steps.back()) {
            sections.push_back({centre, kSpread * step.s, step.v});
            previous = centre;
        }
    }

    const JetStep& last = trace.steps.back();
    if (trace.end == JetEnd::decayed || !(last.v > slowest)) {
        return sections;
    }
    double travelled = 0.0;
    for (const SurfaceRun& run : spreadingPath(trace, in, xLimit, kernel.dT() > 0.0f)) {
        const double length = std::hypot(run.to.x - run.from.x, run.to.z - run.from.z);
        double onRun = 0.0;
        while (onRun < length) {
            const double width = kSpread * (last.s + kWallJetGrowth * (travelled + onRun));
            onRun = std::min(length, onRun + apart(width));
            const double t = onRun / length;
            const double v = last.v * last.s / (last.s + travelled + onRun);
            if (!(v > slowest)) {
                return sections;
            }
            sections.push_back({{run.from.x + t * (run.to.x - run.from.x),
                                 run.from.z + t * (run.to.z - run.from.z)},
                                kSpread * (last.s + kWallJetGrowth * (travelled + onRun)),
                                v});
        }
        travelled += length;
    }
    return sections;
}

struct Boundary {
    double velocity;
    Colour colour;
    LineStyle style;
    double width;
    std::string legend;
};

std::vector<Boundary> boundaries(double permissible, const model::NumberFormat& format) {
    std::vector<Boundary> result;
    for (const double velocity : boundaryVelocities(permissible)) {
        if (std::abs(velocity - permissible) < kSameVelocity) {
            result.push_back(
                {velocity, colours::red, LineStyle::solid, 2.0,
                 format.localize(model::formatTemplate("permissible %1.2f m/s", velocity))});
        } else {
            const bool inner = velocity > 0.15;
            result.push_back({velocity, colours::blue, inner ? LineStyle::solid : LineStyle::dashed,
                              inner ? 1.6 : 1.3,
                              format.localize(model::formatTemplate("%1.1f m/s", velocity))});
        }
    }
    // The slowest, outermost boundary first, so the faster ones are drawn over it.
    std::sort(result.begin(), result.end(),
              [](const Boundary& a, const Boundary& b) { return a.velocity < b.velocity; });
    return result;
}

std::vector<Point> mirrored(std::vector<Point> points, double length) {
    for (Point& p : points) {
        p.x = length - p.x;
    }
    return points;
}

// The boundaries of the jet (and of its mirror image from the opposite wall)
// as contours of their velocity field, and the centre lines.
void drawJets(ElevationChart& chart, const JetKernel& kernel, const Trace& trace,
              const std::vector<Boundary>& drawn, double xLimit, bool opposite) {
    const JetInputs& in = kernel.inputs();
    const Viewport& viewport = chart.drawing.viewport;
    const int columns = static_cast<int>(std::ceil(viewport.width / kGridPixels)) + 1;
    const int rows = static_cast<int>(std::ceil(viewport.height / kGridPixels)) + 1;
    ScalarGrid field(chart.room, columns, rows);
    const double slowest = drawn.front().velocity;
    const double spacing = 0.5 * std::min(field.dx(), field.dz());
    auto sections = jetSections(kernel, trace, xLimit, spacing, slowest);
    if (opposite) {
        const auto count = sections.size();
        for (std::size_t i = 0; i < count; ++i) {
            JetSection mirror = sections[i];
            mirror.centre.x = in.L - mirror.centre.x;
            sections.push_back(mirror);
        }
    }
    addJetSections(field, sections, slowest);
    for (const Boundary& boundary : drawn) {
        for (auto& line : contourLines(field, boundary.velocity)) {
            addRoomCurve(chart, line, boundary.colour, boundary.width, boundary.style);
        }
    }

    std::vector<Point> centre{{0.0, in.H}};
    for (const JetStep& step : trace.steps) {
        centre.push_back({step.x, in.H + step.y});
    }
    if (opposite) {
        addRoomCurve(chart, mirrored(centre, in.L), colours::maroon, 1.2, LineStyle::dashDot);
    }
    addRoomCurve(chart, centre, colours::maroon, 1.2, LineStyle::dashDot);
}

void drawGrille(ElevationChart& chart, const JetInputs& in, bool onRightWall) {
    const double face = 10.0 / chart.drawing.viewport.xScale();
    Rectangle grille;
    grille.corner = {onRightWall ? in.L : -face, in.H - 0.5 * in.Hg};
    grille.oppositeCorner = {onRightWall ? in.L + face : 0.0, in.H + 0.5 * in.Hg};
    grille.fill = colours::red;
    grille.outline = colours::maroon;
    chart.drawing.add(grille);
}

} // namespace

std::vector<double> boundaryVelocities(double permissibleVelocity) {
    std::vector<double> velocities{0.2, 0.1};
    const bool distinct = std::none_of(velocities.begin(), velocities.end(), [&](double v) {
        return std::abs(v - permissibleVelocity) < kSameVelocity;
    });
    if (distinct && permissibleVelocity > 0.0) {
        velocities.push_back(permissibleVelocity);
    }
    std::sort(velocities.begin(), velocities.end(), std::greater<>());
    return velocities;
}

GrilleChart grilleChart(const model::DesignState& state, const model::NumberFormat& format,
                        ChartCanvas canvas) {
    GrilleChart result;
    const JetInputs in = jetInputs(state);
    ElevationChart chart = elevationChart({in.L, in.Hs, in.hoz}, format, canvas);
    if (chart.drawing.items.empty()) {
        result.drawing = std::move(chart.drawing);
        return result;
    }
    const bool opposite = state.grille.supply == 1;
    const auto drawn = boundaries(in.vp, format);

    addHeading(chart,
               {{format.localize(model::formatTemplate("Vol = %1.1f l/s", in.Vol)), colours::red},
                {format.localize(model::formatTemplate(
                    "dtz = %1.1f K", model::supplyTemperatureDifference(state)))}});
    std::vector<LegendEntry> legend{{colours::maroon, LineStyle::dashDot, 1.2, "centre line"}};
    for (auto boundary = drawn.rbegin(); boundary != drawn.rend(); ++boundary) {
        legend.push_back({boundary->colour, boundary->style, boundary->width, boundary->legend});
    }
    addLegend(chart, legend);

    const JetKernel kernel(in);
    if (kernel.isValid()) {
        const double xLimit = opposite ? 0.5 * in.L : in.L;
        const float lowest = static_cast<float>(std::min(0.1, in.vp > 0.0 ? in.vp : 0.1));
        const Trace trace = traceJet(kernel, xLimit, lowest);
        if (!trace.steps.empty()) {
            drawJets(chart, kernel, trace, drawn, xLimit, opposite);
        }
    }
    drawGrille(chart, in, false);
    if (opposite) {
        drawGrille(chart, in, true);
    }
    result.runsAlongCeiling = !opposite && coolingJetRunsAlongCeiling(in);
    result.drawing = std::move(chart.drawing);
    return result;
}

} // namespace orx::grilles
