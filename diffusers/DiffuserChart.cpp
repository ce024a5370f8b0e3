#include "diffusers/DiffuserChart.h"

#include "diffusers/DiffuserJetModel.h"
#include "diffusers/DiffuserPlacement.h"
#include "results/JetEnvelope.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace orx::diffusers {

using results::Anchor;
using results::Box;
using results::Colour;
using results::ElevationChart;
using results::JetPath;
using results::JetSection;
using results::Label;
using results::LegendEntry;
using results::LineStyle;
using results::Point;
using results::Rectangle;
using results::ScalarGrid;
namespace colours = results::colours;

namespace {

// The grid the velocity field is sampled on, in chart pixels.
constexpr double kGridPixels = 3.0;
// Width of the Gaussian cross profile per metre of jet path: a jet along a
// ceiling spreads more slowly than a free one.
constexpr double kSpread = 0.2;
// The first section lies this far from the diffuser centre (beyond the
// outlet radius of the wall-jet models).
constexpr double kLeastPath = 0.05;
constexpr double kSameVelocity = 1e-6;
constexpr double kMostSectionsPerLeg = 2000.0;
constexpr double kMarkPixels = 4.0;

// A jet of one diffuser: along the ceiling for `along` metres to where it
// turns down (the middle between two diffusers, or a wall), then down to the
// floor. `direction` is -1 to the left, +1 to the right; X is the wall
// distance of a jet that runs to a wall.
struct JetRun {
    double start = 0.0;
    double along = 0.0;
    int direction = 1;
    bool toWall = false;
    double X = 0.0;
};

class JetVelocity {
public:
    explicit JetVelocity(const DiffuserJetInputs& in)
        : in_(in)
        , regression_(diffuserModel(in.type).family == DiffuserJetFamily::regression) {}

    // The velocity at a point of a run: `travelled` along the ceiling, then
    // `drop` down from it.
    std::optional<double> at(const JetRun& run, double travelled, double drop) const {
        const DiffuserValue v =
            regression_ ? regression(run, travelled, drop) : wallJet(run, travelled, drop);
        if (!v.valid() || !(v.value > 0.0f)) {
            return std::nullopt;
        }
        return v.value;
    }

    // Where the first section lies: the wall jet is only defined beyond the
    // radius of the diffuser's outlet.
    double firstPath() const {
        return regression_ ? kLeastPath : kLeastPath + wallJetSize(in_.type, in_.size).r0;
    }

private:
    DiffuserValue regression(const JetRun& run, double travelled, double drop) const {
        const RegressionOperations& op = regressionOperations(in_.type);
        const double x = travelled + drop;
        return run.toWall ? op.vL(in_, x, run.X) : op.vH1(in_, x, in_.dl);
    }

    // Along the ceiling the radial wall jet. On the way down, from the
    // occupied zone level on, the velocity the Results page computes at that
    // drop; above it the base curves of the model do not hold (at a short drop
    // they give a falling flow faster than the jets that feed it), so the
    // velocity goes over in a straight line from the jet's at the turn to the
    // value at the occupied zone.
    DiffuserValue wallJet(const JetRun& run, double travelled, double drop) const {
        const double b0 = wallJetSize(in_.type, in_.size).b0;
        if (drop <= 0.0) {
            return wallJetVelocity(in_, travelled, b0);
        }
        if (drop < in_.H1) {
            const DiffuserValue atTurn = wallJetVelocity(in_, travelled, b0);
            const DiffuserValue atZone = falling(run, in_.H1);
            if (atTurn.valid() && atZone.valid()) {
                return DiffuserValue::finite(atTurn.value +
                                             (atZone.value - atTurn.value) * drop / in_.H1);
            }
        }
        return falling(run, drop);
    }

    DiffuserValue falling(const JetRun& run, double drop) const {
        const WallJetOperations& op = wallJetOperations(in_.type);
        if (run.toWall) {
            return op.vL(in_, run.X, drop);
        }
        DiffuserJetInputs lowered = in_;
        lowered.H1 = drop;
        return op.vH1(lowered);
    }

    DiffuserJetInputs in_;
    bool regression_;
};

// The sections of one run, `spacing` metres apart, with the turn as its
// corner.
JetPath runPath(const JetRun& run, const JetVelocity& velocity, double H, double spacing) {
    JetPath path;
    const double first = velocity.firstPath();
    const auto add = [&](Point centre, double travelled, double drop) {
        if (const auto v = velocity.at(run, travelled, drop)) {
            path.sections.push_back({centre, kSpread * (travelled + drop), *v});
        }
    };
    // A leg far longer than the chart resolves (a space drawn at a tiny
    // scale) takes no more sections than a chart can show.
    const double alongStep = std::max(spacing, run.along / kMostSectionsPerLeg);
    for (int i = 0; first + i * alongStep < run.along; ++i) {
        const double s = first + i * alongStep;
        add({run.start + run.direction * s, H}, s, 0.0);
    }
    const double turnX = run.start + run.direction * run.along;
    add({turnX, H}, run.along, 0.0);
    if (!path.sections.empty()) {
        path.corners.push_back(path.sections.size() - 1);
    }
    const double dropStep = std::max(spacing, H / kMostSectionsPerLeg);
    for (int i = 1; i * dropStep <= H; ++i) {
        add({turnX, H - i * dropStep}, run.along, i * dropStep);
    }
    return path;
}

struct Boundary {
    double velocity;
    Colour colour;
    LineStyle style;
    double width;
    std::string legend;
};

std::vector<Boundary> boundaries(double permissible, const model::NumberFormat& format) {
    std::vector<Boundary> result{
        {0.1, colours::blue, LineStyle::dashed, 1.3, format.localize("0.1 m/s")}};
    if (permissible > 0.0 && std::abs(permissible - 0.1) > kSameVelocity) {
        result.push_back(
            {permissible, colours::red, LineStyle::solid, 2.0,
             format.localize(model::formatTemplate("permissible %1.2f m/s", permissible))});
    } else {
        result.front().colour = colours::red;
        result.front().style = LineStyle::solid;
    }
    // The slowest, outermost boundary first, so the faster ones are drawn
    // over it.
    std::sort(result.begin(), result.end(),
              [](const Boundary& a, const Boundary& b) { return a.velocity < b.velocity; });
    return result;
}

void drawDiffuser(ElevationChart& chart, double x, double face, double H) {
    const double depth = 8.0 / chart.drawing.viewport.zScale();
    Rectangle diffuser;
    diffuser.corner = {x - 0.5 * face, H - depth};
    diffuser.oppositeCorner = {x + 0.5 * face, H};
    diffuser.fill = colours::red;
    diffuser.outline = colours::maroon;
    chart.drawing.add(diffuser);
}

void markPoint(ElevationChart& chart, Point at, const std::string& text, Anchor anchor,
               Point offset) {
    const results::Viewport& viewport = chart.drawing.viewport;
    const double dx = kMarkPixels / viewport.xScale();
    const double dz = kMarkPixels / viewport.zScale();
    Rectangle mark;
    mark.corner = {at.x - dx, at.z - dz};
    mark.oppositeCorner = {at.x + dx, at.z + dz};
    mark.fill = colours::maroon;
    chart.drawing.add(mark);
    Label label;
    label.at = at;
    label.offset = offset;
    label.text = text;
    label.anchor = anchor;
    label.colour = colours::maroon;
    label.size = 13.0;
    chart.drawing.add(label);
}

std::string velocityText(const char* symbol, float v, const model::NumberFormat& format) {
    if (v < 0.1f) {
        return std::string(symbol) + " < " + format.localize("0.10 m/s");
    }
    return format.localize(model::formatTemplate("%s = %1.2f m/s", symbol, static_cast<double>(v)));
}

// The points the Results page reports, with their values.
void markEvaluatedPoints(ElevationChart& chart, const DiffuserJetInputs& in, double length,
                         const std::vector<double>& centres, const model::NumberFormat& format) {
    const bool regression = diffuserModel(in.type).family == DiffuserJetFamily::regression;
    const NearerWall wall = nearerWall(in);
    const double wallX = wall.wall == 1 ? 0.0 : length;
    const bool leftWall = wall.wall == 1;
    const Anchor wallAnchor = leftWall ? Anchor::bottomLeft : Anchor::bottomRight;
    const Point wallOffset{leftWall ? 10.0 : -10.0, -4.0};

    if (in.nl > 1 && centres.size() > 1) {
        const DiffuserValue v =
            regression ? regressionOperations(in.type).vH1(in, 0.5 * in.dl + in.H1, in.dl)
                       : wallJetOperations(in.type).vH1(in);
        if (v.valid()) {
            markPoint(chart, {centres[0] + 0.5 * in.dl, in.h}, velocityText("vH1", v.value, format),
                      Anchor::bottomLeft, {6.0, -4.0});
        }
    }
    const auto byWall = [&](double drop) {
        return regression ? regressionOperations(in.type).vL(in, wall.X + drop, wall.X)
                          : wallJetOperations(in.type).vL(in, wall.X, drop);
    };
    if (const DiffuserValue v = byWall(in.H1); v.valid()) {
        markPoint(chart, {wallX, in.h}, velocityText("vL", v.value, format), wallAnchor,
                  wallOffset);
    }
    if (const DiffuserValue v = byWall(in.H); v.valid()) {
        markPoint(chart, {wallX, 0.0}, velocityText("vL", v.value, format), wallAnchor, wallOffset);
    }
}

} // namespace

results::Drawing diffuserChart(const model::DesignState& state, const model::NumberFormat& format,
                               results::ChartCanvas canvas) {
    const DiffuserJetInputs in = DiffuserJetInputs::of(state);
    ElevationChart chart = results::elevationChart({state.spaceLength, in.H, in.h}, format, canvas);
    if (chart.drawing.items.empty()) {
        return std::move(chart.drawing);
    }
    const auto drawn = boundaries(state.vH1, format);
    results::addHeading(
        chart, {{format.localize(model::formatTemplate("Vol = %1.1f l/s", in.Vol)), colours::red},
                {format.localize(model::formatTemplate(
                    "dtz = %1.1f K", model::supplyTemperatureDifference(state)))}});
    std::vector<LegendEntry> legend{{colours::maroon, LineStyle::dashDot, 1.2, "centre line"}};
    for (auto boundary = drawn.rbegin(); boundary != drawn.rend(); ++boundary) {
        legend.push_back({boundary->colour, boundary->style, boundary->width, boundary->legend});
    }
    results::addLegend(chart, legend);

    const std::vector<double> centres = centresAlong(in.X1, in.dl, in.nl, state.spaceLength);
    const double face = faceDimension(in.type, static_cast<int>(in.size));
    if (!centres.empty()) {
        std::vector<JetRun> runs;
        runs.push_back({centres.front(), centres.front(), -1, true, centres.front()});
        for (std::size_t i = 0; i + 1 < centres.size(); ++i) {
            const double half = 0.5 * (centres[i + 1] - centres[i]);
            runs.push_back({centres[i], half, 1, false, 0.0});
            runs.push_back({centres[i + 1], half, -1, false, 0.0});
        }
        const double rightWall = state.spaceLength - centres.back();
        runs.push_back({centres.back(), rightWall, 1, true, rightWall});

        const results::Viewport& viewport = chart.drawing.viewport;
        const int columns = static_cast<int>(std::ceil(viewport.width / kGridPixels)) + 1;
        const int rows = static_cast<int>(std::ceil(viewport.height / kGridPixels)) + 1;
        const ScalarGrid empty(chart.room, columns, rows);
        const double spacing = 0.5 * std::min(empty.dx(), empty.dz());
        const JetVelocity velocity(in);
        std::vector<JetPath> paths;
        for (const JetRun& run : runs) {
            paths.push_back(runPath(run, velocity, in.H, spacing));
        }
        for (const Boundary& boundary : drawn) {
            ScalarGrid field = empty;
            std::vector<JetSection> sections;
            for (const JetPath& path : paths) {
                if (path.sections.empty()) {
                    continue;
                }
                const auto rounded = results::roundedCorners(path, boundary.velocity);
                sections.insert(sections.end(), rounded.begin(), rounded.end());
            }
            results::addJetSections(field, sections, boundary.velocity);
            for (const auto& line : results::contourLines(field, boundary.velocity)) {
                results::addRoomCurve(chart, line, boundary.colour, boundary.width, boundary.style);
            }
        }
        for (const JetPath& path : paths) {
            std::vector<Point> centreLine;
            for (const JetSection& section : path.sections) {
                if (section.v >= drawn.front().velocity) {
                    centreLine.push_back(section.centre);
                }
            }
            results::addRoomCurve(chart, centreLine, colours::maroon, 1.2, LineStyle::dashDot);
        }
        for (const double x : centres) {
            drawDiffuser(chart, x, face, in.H);
        }
        markEvaluatedPoints(chart, in, state.spaceLength, centres, format);
    }
    return std::move(chart.drawing);
}

} // namespace orx::diffusers
