#include "slots/SmallSlotChart.h"

#include "results/JetChart.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotChart.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace orx::slots {

using results::JetPath;
using results::JetSection;
using results::Point;
namespace colours = results::colours;

namespace {

// Steps along the jet paths the chart traces, m.
constexpr double kCeilingStep = 0.02;
constexpr double kVerticalStep = 0.005;
constexpr double kWallTrajectoryStep = 0.05;
constexpr double kInclinedTrajectoryStep = 0.025;
// No path of the chart is traced further than this, m.
constexpr double kLongestPath = 200.0;
// Sections of a wide jet follow each other at this share of its width.
constexpr double kSectionShare = 0.08;

struct Leg {
    Point from;
    Point direction;
    double length = 0.0;
};

// The velocity at path length s on leg `leg`, `along` metres into it.
using LegVelocity = std::function<double(double s, std::size_t leg, double along)>;

// Walks the legs of a jet in steps, with the velocity of the jet model on
// every leg but the last of several, the floor, along which the velocity
// falls as a free jet's does, with the root of the path length.
JetPath traceLegs(const std::vector<Leg>& legs, const LegVelocity& velocity, double step,
                  double slowest) {
    JetPath path;
    double legStart = 0.0;
    double previous = std::numeric_limits<double>::infinity();
    double floorFrom = 0.0;
    double floorVelocity = 0.0;
    double kept = 0.0; // path length of the last section kept
    std::size_t leg = 0;
    const int steps = static_cast<int>(kLongestPath / step);
    for (int n = 1; n <= steps && leg < legs.size(); ++n) {
        const double s = n * step;
        while (leg < legs.size() && s > legStart + legs[leg].length) {
            legStart += legs[leg].length;
            ++leg;
            if (!path.sections.empty()) {
                path.corners.push_back(path.sections.size() - 1);
            }
            if (leg + 1 == legs.size() && legs.size() > 1) {
                floorFrom = legStart;
                floorVelocity = previous;
            }
        }
        if (leg >= legs.size()) {
            break;
        }
        const bool floor = legs.size() > 1 && leg + 1 == legs.size();
        double v =
            floor ? floorVelocity * std::sqrt(floorFrom / s) : velocity(s, leg, s - legStart);
        v = std::min(v, previous);
        if (!(v >= slowest)) {
            break;
        }
        previous = v;
        // A wide jet needs fewer sections to show its field: far from the
        // diffuser they follow each other at a share of its width, but the
        // first and the last section of every leg are kept for its corners.
        const double along = s - legStart;
        const bool legEnds = along + step > legs[leg].length;
        const bool legStarts = path.sections.empty() || along <= step;
        if (legStarts || legEnds || s - kept >= kSectionShare * kSlotJetSpread * s) {
            path.sections.push_back({{legs[leg].from.x + along * legs[leg].direction.x,
                                      legs[leg].from.z + along * legs[leg].direction.z},
                                     kSlotJetSpread * s,
                                     v});
            kept = s;
        }
    }
    while (!path.corners.empty() && path.corners.back() + 1 >= path.sections.size()) {
        path.corners.pop_back();
    }
    return path;
}

// A ceiling jet from x0 in direction d: `run` metres along the ceiling,
// down to the floor and back along it into the room.
std::vector<Leg> ceilingLegs(double x0, double d, double run, const SmallSlotInputs& in) {
    const double xTurn = x0 + d * run;
    const double floorRun = d > 0.0 ? xTurn : in.spaceLength - xTurn;
    return {{{x0, in.H}, {d, 0.0}, run},
            {{xTurn, in.H}, {0.0, -1.0}, in.H},
            {{xTurn, 0.0}, {-d, 0.0}, std::max(0.0, floorRun)}};
}

JetPath ceilingJet(const SmallSlotInputs& in, const engine::ProductData& data, double x0, double d,
                   double run, double share, double slowest) {
    const double tq = tform30::Diffuser_TQ(data, in, run).value;
    const LegVelocity velocity = [&](double s, std::size_t leg, double along) {
        if (leg == 1) {
            const JetValue v = tform30::ceilingJetVelocity(in, share, along, s, tq);
            if (v.status == kJetValid) {
                return v.value;
            }
        }
        return tform30::ceilingJetIsothermal(in, share, s);
    };
    return traceLegs(ceilingLegs(x0, d, run, in), velocity, kCeilingStep, slowest);
}

// Continues a path that reached the floor along it, in direction d.
void alongTheFloor(JetPath& path, double d, double floorEnd, double slowest) {
    if (path.sections.empty()) {
        return;
    }
    const JetSection last = path.sections.back();
    const double s0 = last.width / kSlotJetSpread;
    path.corners.push_back(path.sections.size() - 1);
    const int steps = static_cast<int>(kLongestPath / kCeilingStep);
    for (int n = 1; n <= steps; ++n) {
        const double along = n * kCeilingStep;
        const double x = last.centre.x + d * along;
        const double v = last.v * std::sqrt(s0 / (s0 + along));
        if (!(v >= slowest) || (d > 0.0 ? x > floorEnd : x < floorEnd)) {
            break;
        }
        path.sections.push_back({{x, 0.0}, kSlotJetSpread * (s0 + along), v});
    }
    if (path.corners.back() + 1 >= path.sections.size()) {
        path.corners.pop_back();
    }
}

// A bent jet from (x0, z0) blowing in direction d at `angle`, down to the
// floor and along it.
JetPath bentJet(const SmallSlotInputs& in, double x0, double z0, double d, double angle,
                double step, double c, double slowest) {
    JetPath path;
    for (const TrajectoryPoint& point :
         tform30::trajectory(in, angle, step, c, slowest, kLongestPath)) {
        const double z = z0 + point.y;
        if (z <= 0.0) {
            path.sections.push_back({{x0 + d * point.x, 0.0}, kSlotJetSpread * point.s, point.v});
            alongTheFloor(path, d, d > 0.0 ? in.spaceLength : 0.0, slowest);
            break;
        }
        if (z > in.H) {
            break;
        }
        path.sections.push_back({{x0 + d * point.x, z}, kSlotJetSpread * point.s, point.v});
    }
    return path;
}

JetPath verticalJet(const SmallSlotInputs& in, double x0, double d, double slowest) {
    JetPath path;
    const tform30::SlotJetExit exit = tform30::trajectoryExit(in);
    const double first = std::ceil(1000.0 * exit.w / 0.15) * 0.001;
    const int steps = static_cast<int>(in.H / kVerticalStep) + 1;
    for (int n = 0; n <= steps; ++n) {
        const double x = std::min(first + n * kVerticalStep, in.H);
        const JetValue v = tform30::verticalHeatingVelocity(in, x);
        if (v.status != kJetValid || !(v.value >= slowest)) {
            return path;
        }
        path.sections.push_back({{x0, in.H - x}, kSlotJetSpread * x, v.value});
        if (x >= in.H) {
            break;
        }
    }
    alongTheFloor(path, d, d > 0.0 ? in.spaceLength : 0.0, slowest);
    return path;
}

std::vector<double> diffuserPositions(const SmallSlotInputs& in) {
    std::vector<double> positions;
    for (int i = 0; i < std::max(in.nl, 0); ++i) {
        positions.push_back(in.X1 + i * in.dl);
    }
    return positions;
}

bool onRightWall(const model::DesignState& state) {
    return state.slot.wallSide == 1;
}

void drawDiffusers(results::ElevationChart& chart, const SmallSlotInputs& in, bool wall,
                   bool rightWall) {
    const results::Viewport& viewport = chart.drawing.viewport;
    const double across = 4.0 / viewport.xScale();
    const double down = 4.0 / viewport.zScale();
    std::vector<Point> centres;
    if (wall) {
        centres.push_back({rightWall ? in.spaceLength : 0.0, in.Hw});
    } else {
        for (const double x : diffuserPositions(in)) {
            centres.push_back({x, in.H});
        }
    }
    // A wall diffuser stands upright, a ceiling one lies flat.
    const double halfWidth = wall ? across : 2.0 * across;
    const double halfHeight = wall ? 2.0 * down : down;
    for (const Point& centre : centres) {
        results::addOutlet(chart, {centre.x - halfWidth, centre.z - halfHeight},
                           {centre.x + halfWidth, centre.z + halfHeight});
    }
}

} // namespace

SmallSlotChartKind smallSlotChartKind(const SmallSlotInputs& in) {
    const bool heating = isSmallSlotHeating(in);
    switch (in.supply) {
    case kOneSided:
    case kTwoSided:
    case kAlternateSided:
        return heating ? SmallSlotChartKind::none : SmallSlotChartKind::ceilingCooling;
    case kTwoThirdsOneThird:
        return heating ? SmallSlotChartKind::none : SmallSlotChartKind::asymmetric;
    case kCoolingWall:
        if (heating) {
            return SmallSlotChartKind::none;
        }
        return isFreeWallJet(in) ? SmallSlotChartKind::wallJet : SmallSlotChartKind::wallCoanda;
    case kHeatingVertical:
        return heating ? SmallSlotChartKind::vertical : SmallSlotChartKind::none;
    case kHeatingTwoSided:
        return heating ? SmallSlotChartKind::twoSided : SmallSlotChartKind::none;
    case kHeatingAlternateSided:
        return heating ? SmallSlotChartKind::inclined : SmallSlotChartKind::none;
    case kHeatingWall:
        return heating ? SmallSlotChartKind::wallHeating : SmallSlotChartKind::none;
    default:
        return SmallSlotChartKind::none;
    }
}

std::vector<JetPath> smallSlotJetPaths(const SmallSlotInputs& in, const engine::ProductData& data,
                                       double slowest, bool rightWall) {
    std::vector<JetPath> paths;
    if (!(in.spaceLength > 0.0) || !(in.H > 0.0) || !(slowest > 0.0) || !(in.Vol > 0.0)) {
        return paths;
    }
    const std::vector<double> xs = diffuserPositions(in);
    const double L = in.spaceLength;
    const auto toWall = [&](double x0, double d, double share) {
        paths.push_back(ceilingJet(in, data, x0, d, d > 0.0 ? L - x0 : x0, share, slowest));
    };
    const auto toMiddle = [&](double x0, double d, double share) {
        paths.push_back(ceilingJet(in, data, x0, d, 0.5 * in.dl, share, slowest));
    };
    const double wallX = rightWall ? L : 0.0;
    const double away = rightWall ? -1.0 : 1.0;
    switch (smallSlotChartKind(in)) {
    case SmallSlotChartKind::ceilingCooling:
        if (in.supply == kOneSided) {
            if (xs.size() == 1) {
                toWall(xs[0], in.X2 > in.X1 ? 1.0 : -1.0, 3.5);
            }
            for (std::size_t i = 0; xs.size() > 1 && i < xs.size(); ++i) {
                const bool right = i % 2 == 0;
                if (right && i + 1 == xs.size()) {
                    toWall(xs[i], 1.0, 3.5);
                } else {
                    toMiddle(xs[i], right ? 1.0 : -1.0, 3.5);
                }
            }
        } else {
            const double share = in.supply == kTwoSided ? 3.5 : 1.75;
            for (std::size_t i = 0; i < xs.size(); ++i) {
                i == 0 ? toWall(xs[i], -1.0, share) : toMiddle(xs[i], -1.0, share);
                i + 1 == xs.size() ? toWall(xs[i], 1.0, share) : toMiddle(xs[i], 1.0, share);
            }
        }
        break;
    case SmallSlotChartKind::asymmetric:
        if (!xs.empty()) {
            toWall(xs[0], -1.0, 0.66666 * 3.5);
            toWall(xs[0], 1.0, 0.33333 * 3.5);
        }
        break;
    case SmallSlotChartKind::wallCoanda: {
        const double tq = tform30::Diffuser_TQ(data, in, L).value;
        const LegVelocity velocity = [&](double s, std::size_t leg, double along) {
            if (leg == 1) {
                const WallJetValue v = tform30::wallCoandaVelocity(in, along, s, tq);
                if (v.status == kJetValid) {
                    return v.v;
                }
            }
            return tform30::wallCoandaIsothermal(in, s);
        };
        std::vector<Leg> legs{{{wallX, in.H}, {away, 0.0}, L},
                              {{L - wallX, in.H}, {0.0, -1.0}, in.H},
                              {{L - wallX, 0.0}, {-away, 0.0}, L}};
        paths.push_back(traceLegs(legs, velocity, kCeilingStep, slowest));
        break;
    }
    case SmallSlotChartKind::wallJet:
    case SmallSlotChartKind::wallHeating:
        paths.push_back(
            bentJet(in, wallX, in.Hw, away, in.angle, kWallTrajectoryStep, 1.0, slowest));
        break;
    case SmallSlotChartKind::twoSided:
    case SmallSlotChartKind::inclined: {
        const double c = smallSlotChartKind(in) == SmallSlotChartKind::twoSided ? 0.7071 : 0.5;
        for (const double x0 : xs) {
            for (const double d : {-1.0, 1.0}) {
                paths.push_back(
                    bentJet(in, x0, in.H, d, -60.0, kInclinedTrajectoryStep, c, slowest));
            }
        }
        break;
    }
    case SmallSlotChartKind::vertical:
        for (const double x0 : xs) {
            for (const double d : {-1.0, 1.0}) {
                paths.push_back(verticalJet(in, x0, d, slowest));
            }
        }
        break;
    case SmallSlotChartKind::none:
        break;
    }
    std::erase_if(paths, [](const JetPath& path) { return path.sections.empty(); });
    return paths;
}

results::Drawing smallSlotChart(const model::DesignState& state, const SmallSlotInputs& in,
                                const engine::ProductData& data, const model::NumberFormat& format,
                                results::ChartCanvas canvas) {
    const SmallSlotChartKind kind = smallSlotChartKind(in);
    if (kind == SmallSlotChartKind::none) {
        results::Drawing empty;
        empty.canvasWidth = canvas.width;
        empty.canvasHeight = canvas.height;
        return empty;
    }
    results::ElevationChart chart = results::elevationChart(
        {state.spaceLength, state.spaceHeight, state.occupiedZoneHeight}, format, canvas);
    if (chart.drawing.items.empty()) {
        return std::move(chart.drawing);
    }
    const bool wall = kind == SmallSlotChartKind::wallJet ||
                      kind == SmallSlotChartKind::wallCoanda ||
                      kind == SmallSlotChartKind::wallHeating;
    std::vector<results::HeadingPart> angle;
    if (kind == SmallSlotChartKind::wallJet || kind == SmallSlotChartKind::wallHeating) {
        angle.push_back({format.localize(model::formatTemplate("angle = %1.0f °", in.angle))});
    }
    results::addSupplyHeading(chart, format, state.slot.Vol, "l/sm", state, angle);
    const std::vector<results::JetBoundary> boundaries =
        results::jetBoundaries({results::kReachVelocity}, state.vH1,
                               results::permissibleBoundary(state.vH1, colours::blue, 1.8, format),
                               results::SharedReference::drawnAsReference, format);
    results::addJetLegend(chart, boundaries, results::KeyOrder::slowestFirst);

    const double slowest = boundaries.front().velocity;
    const std::vector<JetPath> paths = smallSlotJetPaths(in, data, slowest, onRightWall(state));
    results::drawJetBoundaries(chart, results::fieldGrid(chart, chart.room), paths, boundaries);
    for (const JetPath& path : paths) {
        results::addCentreLine(chart, results::centreLine(path, slowest));
    }
    drawDiffusers(chart, in, wall, onRightWall(state));
    return std::move(chart.drawing);
}

} // namespace orx::slots
