#include "diffusers/DiffuserChart.h"

#include "diffusers/DiffuserJetModel.h"
#include "diffusers/DiffuserPlacement.h"
#include "results/JetChart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace orx::diffusers {

namespace colours = results::colours;

namespace {

// Width of the Gaussian cross profile per metre of jet path: a jet along a
// ceiling spreads more slowly than a free one.
constexpr double kSpread = 0.2;
// The first section lies this far from the diffuser centre (beyond the
// outlet radius of the wall-jet models).
constexpr double kLeastPath = 0.05;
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
results::JetPath runPath(const JetRun& run, const JetVelocity& velocity, double H, double spacing) {
    results::JetPath path;
    const double first = velocity.firstPath();
    const auto add = [&](results::Point centre, double travelled, double drop) {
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

// The boundaries at 0.1 m/s and at the permissible velocity; where there is
// no other permissible velocity, the 0.1 m/s boundary is drawn in its colours.
std::vector<results::JetBoundary> boundaries(double permissible,
                                             const model::NumberFormat& format) {
    std::vector<results::JetBoundary> result{
        results::referenceBoundary(results::kReachVelocity, format)};
    if (permissible > 0.0 &&
        std::abs(permissible - results::kReachVelocity) > results::kSameVelocity) {
        result.push_back(results::permissibleBoundary(permissible, colours::red, 2.0, format));
    } else {
        result.front().colour = colours::red;
        result.front().style = results::LineStyle::solid;
    }
    results::sortSlowestFirst(result);
    return result;
}

void drawDiffuser(results::ElevationChart& chart, double x, double face, double H) {
    const double depth = 8.0 / chart.drawing.viewport.zScale();
    results::addOutlet(chart, {x - 0.5 * face, H - depth}, {x + 0.5 * face, H});
}

void markPoint(results::ElevationChart& chart, results::Point at, const std::string& text,
               results::Anchor anchor, results::Point offset) {
    const results::Viewport& viewport = chart.drawing.viewport;
    const double dx = kMarkPixels / viewport.xScale();
    const double dz = kMarkPixels / viewport.zScale();
    results::Rectangle mark;
    mark.corner = {at.x - dx, at.z - dz};
    mark.oppositeCorner = {at.x + dx, at.z + dz};
    mark.fill = colours::maroon;
    chart.drawing.add(mark);
    results::Label label;
    label.at = at;
    label.offset = offset;
    label.text = text;
    label.anchor = anchor;
    label.colour = colours::maroon;
    label.size = 13.0;
    chart.drawing.add(label);
}

// The points the Results page reports, with their values.
void markEvaluatedPoints(results::ElevationChart& chart, const DiffuserJetInputs& in, double length,
                         const std::vector<double>& centres, const model::NumberFormat& format) {
    const bool regression = diffuserModel(in.type).family == DiffuserJetFamily::regression;
    const NearerWall wall = nearerWall(in);
    const double wallX = wall.wall == 1 ? 0.0 : length;
    const bool leftWall = wall.wall == 1;
    const results::Anchor wallAnchor =
        leftWall ? results::Anchor::bottomLeft : results::Anchor::bottomRight;
    const results::Point wallOffset{leftWall ? 10.0 : -10.0, -4.0};

    if (in.nl > 1 && centres.size() > 1) {
        const DiffuserValue v =
            regression ? regressionOperations(in.type).vH1(in, 0.5 * in.dl + in.H1, in.dl)
                       : wallJetOperations(in.type).vH1(in);
        if (v.valid()) {
            markPoint(chart, {centres[0] + 0.5 * in.dl, in.h}, velocityText("vH1", v.value, format),
                      results::Anchor::bottomLeft, {6.0, -4.0});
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
    results::ElevationChart chart =
        results::elevationChart({state.spaceLength, in.H, in.h}, format, canvas);
    if (chart.drawing.items.empty()) {
        return std::move(chart.drawing);
    }
    const auto drawn = boundaries(state.vH1, format);
    results::addSupplyHeading(chart, format, in.Vol, "l/s", state);
    results::addJetLegend(chart, drawn, results::KeyOrder::fastestFirst);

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

        const results::ScalarGrid empty = results::fieldGrid(chart, chart.room);
        const double spacing = results::sectionSpacing(empty);
        const JetVelocity velocity(in);
        std::vector<results::JetPath> paths;
        for (const JetRun& run : runs) {
            paths.push_back(runPath(run, velocity, in.H, spacing));
        }
        results::drawJetBoundaries(chart, empty, paths, drawn);
        for (const results::JetPath& path : paths) {
            std::vector<results::Point> centreLine;
            for (const results::JetSection& section : path.sections) {
                if (section.v >= drawn.front().velocity) {
                    centreLine.push_back(section.centre);
                }
            }
            results::addCentreLine(chart, centreLine);
        }
        for (const double x : centres) {
            drawDiffuser(chart, x, face, in.H);
        }
        markEvaluatedPoints(chart, in, state.spaceLength, centres, format);
    }
    return std::move(chart.drawing);
}

std::string velocityText(const char* symbol, float v, const model::NumberFormat& format) {
    if (v < 0.1f) {
        return std::string(symbol) + " < " + format.localize("0.10 m/s");
    }
    return format.localize(model::formatTemplate("%s = %1.2f m/s", symbol, static_cast<double>(v)));
}

} // namespace orx::diffusers
