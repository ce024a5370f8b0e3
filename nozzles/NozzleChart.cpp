#include "nozzles/NozzleChart.h"

#include "engine/JetKernel.h"
#include "model/PhysicalConstants.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleJetModel.h"
#include "results/JetEnvelope.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orx::nozzles {

using results::addHeading;
using results::addJetSections;
using results::addLegend;
using results::addRoomCurve;
using results::Box;
using results::ChartCanvas;
using results::Colour;
using results::ElevationChart;
using results::JetSection;
using results::Label;
using results::LegendEntry;
using results::LineStyle;
using results::Point;
using results::Polyline;
using results::Rectangle;
using results::ScalarGrid;
namespace colours = results::colours;

namespace {

// The grid the jet's velocity field is sampled on, in chart pixels.
constexpr double kGridPixels = 3.0;
// Sections of a wide jet follow each other at this share of its width.
constexpr double kSectionShare = 0.04;
constexpr double kSameVelocity = 1e-6;
// Drawn size of a nozzle, px.
constexpr double kNozzlePixels = 10.0;

struct Boundary {
    double velocity;
    Colour colour;
    LineStyle style;
    double width;
    std::string legend;
};

// The boundaries drawn: 0.2 m/s, 0.1 m/s and the permissible velocity (left
// out where it is one of the other two), the slowest, outermost first so
// that the faster ones are drawn over it.
std::vector<Boundary> boundaries(double permissible, const model::NumberFormat& format) {
    std::vector<Boundary> result{
        {0.2, colours::blue, LineStyle::solid, 1.6, format.localize("0.2 m/s")},
        {0.1, colours::blue, LineStyle::dashed, 1.3, format.localize("0.1 m/s")},
    };
    const auto same = [&](const Boundary& b) {
        return std::abs(b.velocity - permissible) < kSameVelocity;
    };
    const auto match = std::find_if(result.begin(), result.end(), same);
    const std::string legend =
        format.localize(model::formatTemplate("permissible %1.2f m/s", permissible));
    if (match != result.end()) {
        *match = {permissible, colours::red, LineStyle::solid, 2.0, legend};
    } else if (permissible > 0.0) {
        result.push_back({permissible, colours::red, LineStyle::solid, 2.0, legend});
    }
    std::sort(result.begin(), result.end(),
              [](const Boundary& a, const Boundary& b) { return a.velocity < b.velocity; });
    return result;
}

// The sections with further ones between any two that lie more than
// `spacing` apart (the ceiling jet's steps are long where it points nearly
// straight down, and the first one starts well below the nozzle), each
// taking its place, width and velocity on the straight line between them.
std::vector<JetSection> densified(const std::vector<JetSection>& sections, double spacing) {
    std::vector<JetSection> result;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (i > 0) {
            const JetSection& a = sections[i - 1];
            const JetSection& b = sections[i];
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

std::vector<Point> mirrored(std::vector<Point> points, double axis) {
    for (Point& p : points) {
        p.x = 2 * axis - p.x;
    }
    return points;
}

// The boundaries of a jet as contours of its velocity field over `box`, and
// its centre line (its first centreSections sections); with a mirror axis also their images beyond
// it, for the jet coming the other way.
void drawJet(ElevationChart& chart, const results::JetPath& path,
             const std::vector<Boundary>& drawn, const Box& box, std::optional<double> mirror,
             std::size_t centreSections = std::numeric_limits<std::size_t>::max()) {
    if (path.sections.size() < 2) {
        return;
    }
    const results::Viewport& viewport = chart.drawing.viewport;
    const double share = (box.xMax - box.xMin) / (chart.room.xMax - chart.room.xMin);
    const int columns = static_cast<int>(std::ceil(share * viewport.width / kGridPixels)) + 1;
    const int rows = static_cast<int>(std::ceil(viewport.height / kGridPixels)) + 1;
    ScalarGrid field(box, columns, rows);
    const double spacing = 0.5 * std::min(field.dx(), field.dz());
    // Where the jet turns onto a surface its corner is rounded as the widest,
    // slowest boundary needs; one velocity field, evaluated out beyond that
    // boundary, then serves every boundary.
    const double slowest = drawn.front().velocity;
    const std::vector<JetSection> sections =
        path.corners.empty() ? path.sections : results::roundedCorners(path, slowest);
    const std::vector<JetSection> taken =
        thinnedSections(densified(sections, spacing), {}, spacing, kSectionShare);
    addJetSections(field, taken, slowest);
    for (const Boundary& boundary : drawn) {
        auto lines = results::contourLines(field, boundary.velocity);
        if (mirror) {
            lines = results::withMirrorImage(lines, *mirror);
        }
        for (const auto& line : lines) {
            addRoomCurve(chart, line, boundary.colour, boundary.width, boundary.style);
        }
    }
    std::vector<Point> centre;
    for (std::size_t i = 0; i < sections.size() && i < centreSections; ++i) {
        centre.push_back(sections[i].centre);
    }
    if (mirror) {
        addRoomCurve(chart, mirrored(centre, *mirror), colours::maroon, 1.2, LineStyle::dashDot);
    }
    addRoomCurve(chart, centre, colours::maroon, 1.2, LineStyle::dashDot);
}

// The centre line of a wall or duct jet as the kernel computes it, from the
// outlet up to where it decays, meets the ceiling or the floor, or reaches
// xLimit (the wall, or where it meets the opposed jet).
std::vector<JetSection> roundJetSections(const engine::JetKernel& kernel, double xLimit,
                                         float lowest) {
    const engine::JetSetting& jet = kernel.setting();
    std::vector<JetSection> sections;
    kernel.scan(lowest, false, [&](const engine::JetStep& step) {
        if (sections.empty()) {
            sections.push_back({{jet.outletX, jet.H}, jet.shape.spread * step.s, step.v});
        }
        const Point at{kernel.roomX(step), kernel.height(step)};
        sections.push_back({at, jet.shape.spread * step.s, step.v});
        return at.z < jet.Hs && at.z > 0.0 && at.x < xLimit;
    });
    return sections;
}

// A jet that meets a surface spreads along it, on round the corners of
// `runs`: from where it met the surface it slows down as the free jet did
// and thickens at about a third of its rate, until it is slower than
// `slowest`.
void spreadAlong(results::JetPath& path, const std::vector<Point>& runs, double slowest,
                 double spread) {
    std::vector<JetSection>& sections = path.sections;
    constexpr double kSurfaceGrowth = 0.35;
    constexpr double kStep = 0.05;
    const JetSection met = sections.back();
    const double s = met.width / spread;
    double travelled = 0.0;
    Point from = met.centre;
    for (const Point& to : runs) {
        const double length = std::hypot(to.x - from.x, to.z - from.z);
        path.corners.push_back(sections.size() - 1);
        for (double along = kStep; along <= length; along += kStep) {
            const double v = met.v * s / (s + travelled + along);
            if (!(v > slowest)) {
                return;
            }
            const double t = along / length;
            sections.push_back({{from.x + t * (to.x - from.x), from.z + t * (to.z - from.z)},
                                spread * (s + kSurfaceGrowth * (travelled + along)),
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
std::vector<Point> surfaceRuns(JetSection& met, const NozzleJetInputs& in, double xLimit,
                               bool opposed) {
    const bool heating = isHeating(in);
    Point& at = met.centre;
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
            return heating ? std::vector<Point>{} : std::vector<Point>{{xLimit, 0.0}};
        }
        return {{xLimit, heating ? in.Hs : 0.0}};
    }
    return {};
}

void addRectangle(ElevationChart& chart, Point a, Point b, Colour fill, Colour outline) {
    Rectangle r;
    r.corner = a;
    r.oppositeCorner = b;
    r.fill = fill;
    r.outline = outline;
    chart.drawing.add(r);
}

void drawDuct(ElevationChart& chart, double x, double z, double D) {
    Polyline circle;
    for (int i = 0; i <= 48; ++i) {
        const double a = 2 * model::kTabulatedPi * i / 48;
        circle.points.push_back({x + 0.5 * D * std::cos(a), z + 0.5 * D * std::sin(a)});
    }
    circle.colour = colours::maroon;
    circle.width = 2.0;
    chart.drawing.add(circle);
}

void drawRoundJets(ElevationChart& chart, const NozzleJetInputs& in,
                   const std::vector<Boundary>& drawn) {
    const engine::JetKernel kernel(roundJetSetting(in));
    const bool opposed = isOpposedSupply(in.supply);
    const double meeting = meetingPlane(in);
    const double xLimit = opposed ? meeting : in.L;
    if (kernel.isValid()) {
        const float lowest = static_cast<float>(std::min(0.1, in.vp > 0.0 ? in.vp : 0.1));
        Box box = chart.room;
        box.xMax = std::min(box.xMax, xLimit);
        results::JetPath path{roundJetSections(kernel, xLimit, lowest), {}};
        if (path.sections.size() > 1) {
            const std::vector<Point> runs = surfaceRuns(path.sections.back(), in, xLimit, opposed);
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
    addRectangle(chart, {-face, in.H - 0.5 * in.d0}, {0.0, in.H + 0.5 * in.d0}, colours::red,
                 colours::maroon);
    if (opposed) {
        addRectangle(chart, {in.L, in.H - 0.5 * in.d0}, {in.L + face, in.H + 0.5 * in.d0},
                     colours::red, colours::maroon);
    }
}

Label roomLabel(Point at, std::string text, Colour colour, results::Anchor anchor) {
    Label label;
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
void drawCeilingJet(ElevationChart& chart, const NozzleJetInputs& in,
                    const std::vector<Boundary>& drawn, const model::NumberFormat& format) {
    const std::vector<CeilingJetPoint> path = ceilingJetPath(in);
    std::vector<JetSection> sections;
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
    const auto deepestAt = std::min_element(
        sections.begin(), sections.end(),
        [](const JetSection& a, const JetSection& b) { return a.centre.z < b.centre.z; });
    const std::size_t downflow = static_cast<std::size_t>(deepestAt - sections.begin()) + 1;
    drawJet(chart, {sections, {}}, drawn, chart.room, std::nullopt,
            fountains ? downflow : std::numeric_limits<std::size_t>::max());

    if (fountains) {
        const JetSection& deepest = *deepestAt;
        // Beyond its deepest point the stopped jet rises back beside the
        // downflow: the fountain.
        std::vector<Point> fountain;
        for (auto section = deepestAt; section != sections.end(); ++section) {
            fountain.push_back(section->centre);
        }
        addRoomCurve(chart, fountain, colours::red, 1.6, LineStyle::dashed);
        const double spreadAtBottom = deepest.width;
        // The maximum throw: where the fountain turns back.
        const double level = in.Hs - std::min<double>(reach.h1max, in.Hs);
        addRoomCurve(chart, {{0.0, level}, {in.L, level}}, colours::grey, 1.0, LineStyle::dotted);
        const bool within = reach.h1max < in.Hs;
        chart.drawing.add(roomLabel({in.X1 + 2 * spreadAtBottom, level},
                                    format.localize(model::formatTemplate(
                                        within ? "h1max = %1.1f m" : "h1max > %1.1f m",
                                        within ? static_cast<double>(reach.h1max) : in.Hs)),
                                    colours::red, results::Anchor::bottomLeft));
    }
    const double face = kNozzlePixels / chart.drawing.viewport.xScale();
    const double depth = kNozzlePixels / chart.drawing.viewport.zScale();
    addRectangle(chart, {in.X1 - 0.5 * std::max(in.d0, face), in.Hs},
                 {in.X1 + 0.5 * std::max(in.d0, face), in.Hs + depth}, colours::red,
                 colours::maroon);
}

} // namespace

NozzleChart nozzleChart(const model::DesignState& state, const model::NumberFormat& format,
                        ChartCanvas canvas) {
    NozzleChart result;
    const NozzleJetInputs in = nozzleJetInputs(state);
    ElevationChart chart = results::elevationChart({in.L, in.Hs, in.hoz}, format, canvas);
    if (chart.drawing.items.empty()) {
        result.drawing = std::move(chart.drawing);
        return result;
    }
    const auto drawn = boundaries(in.vp, format);
    addHeading(chart,
               {{format.localize(model::formatTemplate("Vol = %1.1f l/s", in.Vol)), colours::red},
                {format.localize(model::formatTemplate(
                    "dtz = %1.1f K", model::supplyTemperatureDifference(state)))}});
    std::vector<LegendEntry> legend{{colours::maroon, LineStyle::dashDot, 1.2, "centre line"}};
    for (auto boundary = drawn.rbegin(); boundary != drawn.rend(); ++boundary) {
        legend.push_back({boundary->colour, boundary->style, boundary->width, boundary->legend});
    }
    if (isCeilingSupply(in.supply) && isHeating(in)) {
        legend.push_back({colours::red, LineStyle::dashed, 1.4, "fountain"});
    }
    addLegend(chart, legend);

    if (isCeilingSupply(in.supply)) {
        drawCeilingJet(chart, in, drawn, format);
        result.impingesOnWall = !isHeating(in) && !ceilingJetImpingementMarks(in).freeOfWalls();
    } else {
        drawRoundJets(chart, in, drawn);
    }
    result.drawing = std::move(chart.drawing);
    return result;
}

} // namespace orx::nozzles
