#include "grilles/GrilleChart.h"

#include "grilles/GrilleJetModel.h"
#include "results/JetChart.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orx::grilles {

namespace {

// Sections of a wide jet follow each other at this share of its width.
constexpr double kSectionShare = 0.04;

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
    results::Point from;
    results::Point to;
};

// The surfaces a jet follows from the point `at` where it meets the first
// one: along the ceiling or floor to the opposite wall (or the middle, where
// it meets the jet from the other side); a cooled jet goes on down that wall,
// a heated one up the wall from the floor. A jet meeting a wall turns down
// when cooled and up when heated. The two jets meeting in the middle fall
// together to the floor when they are on their way down; jets that meet
// rising would have to turn back on themselves for it, and end there.
std::vector<SurfaceRun> spreadingPath(const Trace& trace, results::Point at, const JetInputs& in,
                                      double xLimit, bool heating) {
    switch (trace.end) {
    case JetEnd::ceiling:
        if (heating) {
            return {{at, {xLimit, in.Hs}}};
        }
        return {{at, {xLimit, in.Hs}}, {{xLimit, in.Hs}, {xLimit, 0.0}}};
    case JetEnd::floor:
        if (heating) {
            return {{at, {xLimit, 0.0}}, {{xLimit, 0.0}, {xLimit, in.Hs}}};
        }
        return {{at, {xLimit, 0.0}}};
    case JetEnd::wall:
        if (heating) {
            return {{at, {xLimit, in.Hs}}, {{xLimit, in.Hs}, {0.0, in.Hs}}};
        }
        return {{at, {xLimit, 0.0}}};
    case JetEnd::middle:
        if (trace.steps.back().y < trace.steps.back().yp) {
            return {{at, {xLimit, 0.0}}};
        }
        break;
    case JetEnd::decayed:
        break;
    }
    return {};
}

// Where the centre line crosses the surface it meets, between the point
// before the last step and the last step, which lies on or beyond it.
results::Point surfacePoint(JetEnd end, results::Point before, results::Point last,
                            const JetInputs& in, double xLimit) {
    const auto at = [&](double from, double to, double limit) {
        const double t = to == from ? 1.0 : std::clamp((limit - from) / (to - from), 0.0, 1.0);
        return results::Point{before.x + t * (last.x - before.x),
                              before.z + t * (last.z - before.z)};
    };
    switch (end) {
    case JetEnd::ceiling:
        return {at(before.z, last.z, in.Hs).x, in.Hs};
    case JetEnd::floor:
        return {at(before.z, last.z, 0.0).x, 0.0};
    case JetEnd::wall:
    case JetEnd::middle:
        return {xLimit, at(before.x, last.x, xLimit).z};
    case JetEnd::decayed:
        break;
    }
    return last;
}

// The centre line of one jet as a chain of sections: from the grille face,
// `spacing` metres apart, at the width the jet leaves it with, along every
// step of the kernel, and on along the surfaces it spreads on, where its
// velocity keeps falling with the path length as in the free jet until it is
// slower than `slowest` while the layer thickens at the slower rate of a wall
// jet. The corners are where it meets the first surface and where it turns
// from one surface to the next.
results::JetPath jetPath(const JetKernel& kernel, const Trace& trace, double xLimit, double spacing,
                         double slowest) {
    const JetInputs& in = kernel.inputs();
    results::JetPath path;
    std::vector<results::JetSection>& sections = path.sections;
    const JetStep& first = trace.steps.front();
    const results::Point start{0.0, in.H};
    const results::Point firstCentre{first.x, in.H + first.y};
    const int lead = std::max(1, static_cast<int>(std::ceil(first.x / spacing)));
    for (int i = 0; i < lead; ++i) {
        const double t = static_cast<double>(i) / lead;
        sections.push_back(
            {{start.x + t * (firstCentre.x - start.x), start.z + t * (firstCentre.z - start.z)},
             kJetSpread * first.s,
             first.v});
    }
    for (const JetStep& step : trace.steps) {
        sections.push_back({{step.x, in.H + step.y}, kJetSpread * step.s, step.v});
    }

    const JetStep& last = trace.steps.back();
    if (trace.end == JetEnd::decayed) {
        return path;
    }
    results::JetSection& meeting = sections.back();
    meeting.centre =
        surfacePoint(trace.end, sections[sections.size() - 2].centre, meeting.centre, in, xLimit);
    if (!(last.v > slowest)) {
        return path;
    }
    const auto apart = [spacing](double width) {
        return std::max(spacing, kSectionShare * width);
    };
    double travelled = 0.0;
    for (const SurfaceRun& run :
         spreadingPath(trace, meeting.centre, in, xLimit, kernel.dT() > 0.0f)) {
        const double length = std::hypot(run.to.x - run.from.x, run.to.z - run.from.z);
        if (!(length > 0.0)) {
            continue;
        }
        path.corners.push_back(sections.size() - 1);
        double onRun = 0.0;
        while (onRun < length) {
            const double width =
                kJetSpread * (last.s + results::kSurfaceJetGrowth * (travelled + onRun));
            onRun = std::min(length, onRun + apart(width));
            const double t = onRun / length;
            const double v = last.v * last.s / (last.s + travelled + onRun);
            if (!(v > slowest)) {
                return path;
            }
            sections.push_back(
                {{run.from.x + t * (run.to.x - run.from.x),
                  run.from.z + t * (run.to.z - run.from.z)},
                 kJetSpread * (last.s + results::kSurfaceJetGrowth * (travelled + onRun)),
                 v});
        }
        travelled += length;
    }
    return path;
}

// The boundaries of the jet as contours of its velocity field, and its
// centre line. A jet from opposite walls fills its own half of the space up
// to the middle, where it meets the other one: its fields are traced on that
// half, and the other half is their mirror image.
void drawJets(results::ElevationChart& chart, const JetKernel& kernel, const Trace& trace,
              const std::vector<results::JetBoundary>& drawn, double xLimit, bool opposite) {
    results::Box half = chart.room;
    half.xMax = xLimit;
    const results::ScalarGrid empty = results::fieldGrid(chart, half);
    const double slowest = drawn.front().velocity;
    const results::JetPath path =
        jetPath(kernel, trace, xLimit, results::sectionSpacing(empty), slowest);
    const std::optional<double> mirror = opposite ? std::optional<double>(xLimit) : std::nullopt;
    results::drawJetBoundaries(chart, empty, {path}, drawn, kSectionShare, mirror);
    results::addCentreLine(chart, results::centreLine(path, slowest), mirror);
}

void drawGrille(results::ElevationChart& chart, const JetInputs& in, bool onRightWall) {
    const double face = 10.0 / chart.drawing.viewport.xScale();
    results::addOutlet(chart, {onRightWall ? in.L : -face, in.H - 0.5 * in.Hg},
                       {onRightWall ? in.L + face : 0.0, in.H + 0.5 * in.Hg});
}

} // namespace

std::vector<double> boundaryVelocities(double permissibleVelocity) {
    std::vector<double> velocities;
    for (const results::JetBoundary& boundary :
         results::freeJetBoundaries(permissibleVelocity, model::NumberFormat())) {
        velocities.insert(velocities.begin(), boundary.velocity);
    }
    return velocities;
}

results::MarkedChart grilleChart(const model::DesignState& state, const model::NumberFormat& format,
                                 results::ChartCanvas canvas) {
    results::MarkedChart result;
    const JetInputs in = jetInputs(state);
    results::ElevationChart chart = results::elevationChart({in.L, in.Hs, in.hoz}, format, canvas);
    if (chart.drawing.items.empty()) {
        result.drawing = std::move(chart.drawing);
        return result;
    }
    const bool opposite = state.grille.supply == 1;
    const auto drawn = results::freeJetBoundaries(in.vp, format);

    results::addSupplyHeading(chart, format, in.Vol, "l/s", state);
    results::addJetLegend(chart, drawn, results::KeyOrder::fastestFirst);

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
    result.marked = !opposite && coolingJetRunsAlongCeiling(in);
    result.drawing = std::move(chart.drawing);
    return result;
}

} // namespace orx::grilles
