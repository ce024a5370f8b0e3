#include "nozzles/NozzleChart.h"

#include "engine/JetKernel.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleJetModel.h"
#include "results/JetChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orx::nozzles {

namespace colours = results::colours;

namespace {

// Sections of a wide jet follow each other at this share of its width.
constexpr double kSectionShare = 0.04;
// Drawn size of a nozzle, px.
constexpr double kNozzlePixels = 10.0;

// The sections with further ones between any two that lie more than
// `spacing` apart (the ceiling jet's steps are long where it points nearly
// straight down, and the first one starts well below the nozzle), each
// taking its place, width and velocity on the straight line between them.
std::vector<results::JetSection> densified(const std::vector<results::JetSection>& sections,
                                           double spacing) {
    std::vector<results::JetSection> result;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (i > 0) {
            const results::JetSection& a = sections[i - 1];
            const results::JetSection& b = sections[i];
            const double gap = std::hypot(b.centre.x - a.centre.x, b.centre.z - a.centre.z);
            const int between = std::min(1000, static_cast<int>(gap / spacing));
            for (int k = 1; k < between; ++k) {
                const double t = static_cast<double>(k) / between;
                result.push_back({{a.centre.x + t * (b.centre.x - a.centre.x),
                                   a.centre.z + t * (b.centre.z - a.centre.z)},
                                  a.width + t * (b.width - a.width),
                                  a.v + t * (b.v - a.v)});
            }
        }
        result.push_back(sections[i]);
    }
    return result;
}

// The boundaries of a jet as contours of its velocity field over `box`, and
// its centre line (its first centreSections sections); with a mirror axis
// also their images beyond it, for the jet coming the other way.
void drawJet(results::ElevationChart& chart, const results::JetPath& path,
             const std::vector<results::JetBoundary>& drawn, const results::Box& box,
             std::optional<double> mirror,
             std::size_t centreSections = std::numeric_limits<std::size_t>::max()) {
    if (path.sections.size() < 2) {
        return;
    }
    results::ScalarGrid field = results::fieldGrid(chart, box);
    const double spacing = results::sectionSpacing(field);
    // Where the jet turns onto a surface its corner is rounded as the widest,
    // slowest boundary needs; one velocity field, evaluated out beyond that
    // boundary, then serves every boundary.
    const double slowest = drawn.front().velocity;
    const std::vector<results::JetSection> sections =
        path.corners.empty() ? path.sections : results::roundedCorners(path, slowest);
    const std::vector<results::JetSection> taken =
        thinnedSections(densified(sections, spacing), {}, spacing, kSectionShare);
    results::addJetSections(field, taken, slowest);
    for (const results::JetBoundary& boundary : drawn) {
        results::addBoundaryLines(chart, field, boundary, mirror);
    }
    std::vector<results::Point> centre;
    for (std::size_t i = 0; i < sections.size() && i < centreSections; ++i) {
        centre.push_back(sections[i].centre);
    }
    results::addCentreLine(chart, centre, mirror);
}

// The centre line of a wall or duct jet as the kernel computes it, from the
// outlet up to where it decays, meets the ceiling or the floor, or reaches
// xLimit (the wall, or where it meets the opposed jet).
std::vector<results::JetSection> roundJetSections(const engine::JetKernel& kernel, double xLimit,
                                                  float lowest) {
    const engine::JetSetting& jet = kernel.setting();
    std::vector<results::JetSection> sections;
    kernel.scan(lowest, false, [&](const engine::JetStep& step) {
        if (sections.empty()) {
            sections.push_back({{jet.outletX, jet.H}, jet.shape.spread * step.s, step.v});
        }
        const results::Point at{kernel.roomX(step), kernel.height(step)};
        sections.push_back({at, jet.shape.spread * step.s, step.v});
        return at.z < jet.Hs && at.z > 0.0 && at.x < xLimit;
    });
    return sections;
}

// A jet that meets a surface spreads along it, on round the corners of
// `runs`: from where it met the surface it slows down as the free jet did
// and thickens at about a third of its rate, until it is slower than
// `slowest`.
void spreadAlong(results::JetPath& path, const std::vector<results::Point>& runs, double slowest,
                 double spread) {
    std::vector<results::JetSection>& sections = path.sections;
    constexpr double kStep = 0.05;
    const results::JetSection met = sections.back();
    const double s = met.width / spread;
    double travelled = 0.0;
    results::Point from = met.centre;
    for (const results::Point& to : runs) {
        const double length = std::hypot(to.x - from.x, to.z - from.z);
        path.corners.push_back(sections.size() - 1);
        for (double along = kStep; along <= length; along += kStep) {
            const double v = met.v * s / (s + travelled + along);
            if (!(v > slowest)) {
                return;
            }
            const double t = along / length;
            sections.push_back({{from.x + t * (to.x - from.x), from.z + t * (to.z - from.z)},
                                spread * (s + results::kSurfaceJetGrowth * (travelled + along)),
                                v});
        }
        travelled += length;
        from = to;
    }
}

// Where the jet goes on from the surface its centre line met: cooled jets
// along the floor, down the opposite wall, or from the ceiling on down the
// wall; warm ones along the ceiling or up the wall; two cooled jets that
// collide fall together down the meeting plane.
std::vector<results::Point> surfaceRuns(results::JetSection& met, const NozzleJetInputs& in,
                                        double xLimit, bool opposed) {
    const bool heating = isHeating(in);
    results::Point& at = met.centre;
    if (at.z <= 0.0) {
        at.z = 0.0;
        return {{xLimit, 0.0}};
    }
    if (at.z >= in.Hs) {
        at.z = in.Hs;
        if (heating || opposed) {
            return {{xLimit, in.Hs}};
        }
        return {{xLimit, in.Hs}, {xLimit, 0.0}};
    }
    if (at.x >= xLimit) {
        at.x = xLimit;
        if (opposed) {
            return heating ? std::vector<results::Point>{}
                           : std::vector<results::Point>{{xLimit, 0.0}};
        }
        return {{xLimit, heating ? in.Hs : 0.0}};
    }
    return {};
}

void drawDuct(results::ElevationChart& chart, double x, double z, double D) {
    chart.drawing.add(results::circleLine({x, z}, 0.5 * D, 48, colours::maroon, 2.0));
}

void drawRoundJets(results::ElevationChart& chart, const NozzleJetInputs& in,
                   const std::vector<results::JetBoundary>& drawn) {
    const engine::JetKernel kernel(roundJetSetting(in));
    const bool opposed = isOpposedSupply(in.supply);
    const double meeting = meetingPlane(in);
    const double xLimit = opposed ? meeting : in.L;
    if (kernel.isValid()) {
        const float lowest = static_cast<float>(std::min(0.1, in.vp > 0.0 ? in.vp : 0.1));
        results::Box box = chart.room;
        box.xMax = std::min(box.xMax, xLimit);
        results::JetPath path{roundJetSections(kernel, xLimit, lowest), {}};
        if (path.sections.size() > 1) {
            const std::vector<results::Point> runs =
                surfaceRuns(path.sections.back(), in, xLimit, opposed);
            spreadAlong(path, runs, lowest, in.m);
        }
        drawJet(chart, path, drawn, box, opposed ? std::optional<double>(meeting) : std::nullopt);
    }
    const double face = kNozzlePixels / chart.drawing.viewport.xScale();
    if (isDuctSupply(in.supply)) {
        drawDuct(chart, in.X1, in.H, in.D);
        if (opposed) {
            drawDuct(chart, in.X1 + in.ductGap, in.H, in.D);
        }
        return;
    }
    results::addOutlet(chart, {-face, in.H - 0.5 * in.d0}, {0.0, in.H + 0.5 * in.d0});
    if (opposed) {
        results::addOutlet(chart, {in.L, in.H - 0.5 * in.d0}, {in.L + face, in.H + 0.5 * in.d0});
    }
}

results::Label roomLabel(results::Point at, std::string text, results::Colour colour,
                         results::Anchor anchor) {
    results::Label label;
    label.at = at;
    label.text = std::move(text);
    label.colour = colour;
    label.anchor = anchor;
    label.size = 13.0;
    return label;
}

// The jet of a ceiling nozzle, and for a warm one the fountain it turns
// into once its buoyancy has stopped it: the air rises back round the
// downflow to the ceiling.
void drawCeilingJet(results::ElevationChart& chart, const NozzleJetInputs& in,
                    const std::vector<results::JetBoundary>& drawn,
                    const model::NumberFormat& format) {
    const std::vector<CeilingJetPoint> path = ceilingJetPath(in);
    std::vector<results::JetSection> sections;
    if (!path.empty()) {
        sections.push_back({{in.X1, in.Hs}, in.m * path.front().s, path.front().v});
    }
    for (const CeilingJetPoint& p : path) {
        if (p.v > 0.0f) {
            sections.push_back({{in.X1 + p.x, in.Hs + p.y}, in.m * p.s, p.v});
        }
    }
    const ceiling::Throw reach = ceiling::Calculate_Heating_maxthrow(in);
    const bool fountains = isHeating(in) && sections.size() > 1 && reach.code == 0;
    const auto deepestAt =
        std::min_element(sections.begin(), sections.end(),
                         [](const results::JetSection& a, const results::JetSection& b) {
                             return a.centre.z < b.centre.z;
                         });
    const std::size_t downflow = static_cast<std::size_t>(deepestAt - sections.begin()) + 1;
    drawJet(chart, {sections, {}}, drawn, chart.room, std::nullopt,
            fountains ? downflow : std::numeric_limits<std::size_t>::max());

    if (fountains) {
        const results::JetSection& deepest = *deepestAt;
        // Beyond its deepest point the stopped jet rises back beside the
        // downflow: the fountain.
        std::vector<results::Point> fountain;
        for (auto section = deepestAt; section != sections.end(); ++section) {
            fountain.push_back(section->centre);
        }
        results::addRoomCurve(chart, fountain, colours::red, 1.6, results::LineStyle::dashed);
        const double spreadAtBottom = deepest.width;
        // The maximum throw: where the fountain turns back.
        const double level = in.Hs - std::min<double>(reach.h1max, in.Hs);
        results::addRoomCurve(chart, {{0.0, level}, {in.L, level}}, colours::grey, 1.0,
                              results::LineStyle::dotted);
        const bool within = reach.h1max < in.Hs;
        chart.drawing.add(roomLabel({in.X1 + 2 * spreadAtBottom, level},
                                    format.localize(model::formatTemplate(
                                        within ? "h1max = %1.1f m" : "h1max > %1.1f m",
                                        within ? static_cast<double>(reach.h1max) : in.Hs)),
                                    colours::red, results::Anchor::bottomLeft));
    }
    const double face = kNozzlePixels / chart.drawing.viewport.xScale();
    const double depth = kNozzlePixels / chart.drawing.viewport.zScale();
    results::addOutlet(chart, {in.X1 - 0.5 * std::max(in.d0, face), in.Hs},
                       {in.X1 + 0.5 * std::max(in.d0, face), in.Hs + depth});
}

} // namespace

results::MarkedChart nozzleChart(const model::DesignState& state, const model::NumberFormat& format,
                                 results::ChartCanvas canvas) {
    results::MarkedChart result;
    const NozzleJetInputs in = nozzleJetInputs(state);
    results::ElevationChart chart = results::elevationChart({in.L, in.Hs, in.hoz}, format, canvas);
    if (chart.drawing.items.empty()) {
        result.drawing = std::move(chart.drawing);
        return result;
    }
    const auto drawn = results::freeJetBoundaries(in.vp, format);
    results::addSupplyHeading(chart, format, in.Vol, "l/s", state);
    std::vector<results::LegendEntry> fountain;
    if (isCeilingSupply(in.supply) && isHeating(in)) {
        fountain.push_back({colours::red, results::LineStyle::dashed, 1.4, "fountain"});
    }
    results::addJetLegend(chart, drawn, results::KeyOrder::fastestFirst, fountain);

    if (isCeilingSupply(in.supply)) {
        drawCeilingJet(chart, in, drawn, format);
        result.marked = !isHeating(in) && !ceilingJetImpingementMarks(in).freeOfWalls();
    } else {
        drawRoundJets(chart, in, drawn);
    }
    result.drawing = std::move(chart.drawing);
    return result;
}

} // namespace orx::nozzles
