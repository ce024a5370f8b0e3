#include "slots/SlotChart.h"

#include "results/JetChart.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotJetModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orx::slots {

namespace colours = results::colours;

namespace {

// Steps along a jet path, m: the vertical heating jets are traced in
// millimetres from 0.1 m below the diffuser, the ceiling jets in centimetres.
constexpr double kHeatingStep = 0.001;
constexpr double kHeatingStart = 0.1;
constexpr double kCoolingStep = 0.01;
// The regressions of the wall jets hold for paths up to 10 m; beyond, and
// along the floor, the chart lets the velocity fall as a free jet's does,
// inversely with the path length.
constexpr double kLongestRegressionPath = 10.0;
// A path is traced at most this far, m (far beyond any room the page allows).
constexpr double kLongestPath = 2000.0;
// Sections of a wide jet follow each other at this share of its width.
constexpr double kSectionShare = 0.08;

// One straight run of the path: from a point in a direction for a length.
struct Leg {
    results::Point from;
    results::Point direction;
    double length = 0.0;
};

// The velocity the chart draws at path length x: the jet function where it
// gives a value; where its buoyancy term has none (on the ceiling before the
// jet turns down, or just beyond), the isothermal jet of the same function.
double chartVelocity(const SlotJetInputs& in, const SlotJetInputs& isothermal,
                     JetValue (*f)(const SlotJetInputs&, double, double), double x, double s) {
    const JetValue full = f(in, x, s);
    if (full.status == kJetValid) {
        return full.value;
    }
    return f(isothermal, x, s).value;
}

struct JetRoute {
    std::vector<Leg> legs;
    JetValue (*coolingFunction)(const SlotJetInputs&, double, double) = nullptr;
    double s = 0.0; // the second argument of the jet function
    bool heating = false;
};

// Walks the legs of a jet from `start` along its path in steps of `step`,
// with the velocity of the jet model, until it falls below `slowest`.
SlotJetPath trace(const JetRoute& jet, const SlotJetInputs& in, const SlotJetFunctions& f,
                  double start, double step, double slowest) {
    SlotJetInputs isothermal = in;
    isothermal.tz = in.To();
    SlotJetPath result;
    results::JetPath& path = result.path;
    double legStart = 0.0;
    double previous = std::numeric_limits<double>::infinity();
    double lastRegression = 0.0; // x and v where the regression was left
    double lastRegressionV = 0.0;
    bool onFloor = false;
    double floorFrom = 0.0; // path length where the jet reached the floor
    const auto velocityAt = [&](double x) {
        if (jet.heating) {
            const JetValue v = f.Heating_vH1_Vertical(in, x);
            return v.status == kJetValid ? v.value : f.Heating_vH1_Vertical(isothermal, x).value;
        }
        return chartVelocity(in, isothermal, jet.coolingFunction, x, jet.s);
    };
    const int steps = static_cast<int>(std::ceil(kLongestPath / step));
    std::size_t legIndex = 0;
    for (int n = 0; n <= steps && legIndex < jet.legs.size(); ++n) {
        const double x = start + n * step;
        while (legIndex < jet.legs.size() && x > legStart + jet.legs[legIndex].length) {
            legStart += jet.legs[legIndex].length;
            ++legIndex;
            if (!path.sections.empty()) {
                path.corners.push_back(path.sections.size() - 1);
            }
            if (legIndex == jet.legs.size() - 1 && jet.legs.size() > 1) {
                onFloor = true;
                floorFrom = legStart;
                result.reachesFloor = true;
            }
        }
        if (legIndex >= jet.legs.size()) {
            break;
        }
        double v = 0.0;
        const bool regression = !onFloor && (jet.heating || x <= kLongestRegressionPath);
        if (regression) {
            v = velocityAt(x);
            lastRegression = x;
            lastRegressionV = v;
        } else {
            v = lastRegression > 0.0 ? lastRegressionV * lastRegression / x : 0.0;
        }
        v = std::min(v, previous);
        if (!(v >= slowest)) {
            break;
        }
        previous = v;
        const Leg& leg = jet.legs[legIndex];
        const double along = x - legStart;
        const double width = onFloor
                                 ? kSlotJetSpread * (floorFrom + results::kSurfaceJetGrowth * along)
                                 : kSlotJetSpread * x;
        path.sections.push_back(
            {{leg.from.x + along * leg.direction.x, leg.from.z + along * leg.direction.z},
             width,
             v});
    }
    // A corner at the last section has nothing to round.
    while (!path.corners.empty() && path.corners.back() + 1 >= path.sections.size()) {
        path.corners.pop_back();
    }
    return result;
}

// A cooling jet from a diffuser at x0 in the direction d (+1 to the right),
// along the ceiling for `ceiling` metres, down to the floor and back along
// the floor into the room.
JetRoute coolingJet(double x0, double d, double ceiling, double Hs, double L,
                    JetValue (*f)(const SlotJetInputs&, double, double), double s) {
    const double xTurn = x0 + d * ceiling;
    const double floorRun = d > 0.0 ? xTurn : L - xTurn;
    JetRoute jet;
    jet.legs = {{{x0, Hs}, {d, 0.0}, ceiling},
                {{xTurn, Hs}, {0.0, -1.0}, Hs},
                {{xTurn, 0.0}, {-d, 0.0}, std::max(0.0, floorRun)}};
    jet.coolingFunction = f;
    jet.s = s;
    return jet;
}

std::vector<JetRoute> jetRoutes(const SlotJetInputs& in, const SlotJetFunctions& f, double L) {
    std::vector<JetRoute> jets;
    const double Hs = in.H;
    const auto diffuserX = [&](int i) {
        return in.X1 + i * in.dl;
    };
    // A jet from diffuser i to the wall on side d, or to the middle between it
    // and its neighbour.
    const auto toWall = [&](int i, double d, JetValue (*vL)(const SlotJetInputs&, double, double)) {
        const double X = d > 0.0 ? in.X2 : in.X1;
        jets.push_back(coolingJet(diffuserX(i), d, X, Hs, L, vL, X));
    };
    const auto toMiddle = [&](int i, double d,
                              JetValue (*vH1)(const SlotJetInputs&, double, double)) {
        jets.push_back(coolingJet(diffuserX(i), d, 0.5 * in.dl, Hs, L, vH1, in.dl));
    };
    const int nl = std::max(in.nl, 0);
    switch (in.supply) {
    case kOneSided:
        if (nl == 1) {
            toWall(0, in.jetSide == 1 ? 1.0 : -1.0, f.Cooling_vL_OneSided);
        } else if (nl == 2 && in.jetSide == 1) {
            toMiddle(0, 1.0, f.Cooling_vH1_OneSided);
            toMiddle(1, -1.0, f.Cooling_vH1_OneSided);
        } else if (nl == 2) {
            toWall(0, -1.0, f.Cooling_vL_OneSided);
            toWall(1, 1.0, f.Cooling_vL_OneSided);
        }
        break;
    case kTwoSided:
    case kAlternateSided: {
        const bool two = in.supply == kTwoSided;
        const auto vL = two ? f.Cooling_vL_TwoSided : f.Cooling_vL_AlternateSided;
        const auto vH1 = two ? f.Cooling_vH1_TwoSided : f.Cooling_vH1_AlternateSided;
        for (int i = 0; i < nl; ++i) {
            if (i == 0) {
                toWall(i, -1.0, vL);
            } else {
                toMiddle(i, -1.0, vH1);
            }
            if (i == nl - 1) {
                toWall(i, 1.0, vL);
            } else {
                toMiddle(i, 1.0, vH1);
            }
        }
        break;
    }
    case kAsymmetrical:
        if (nl >= 1) {
            toWall(0, -1.0, f.Cooling_vL_Asymmetrical_Left);
            toWall(0, 1.0, f.Cooling_vL_Asymmetrical_Right);
        }
        break;
    default:
        for (int i = 0; i < nl; ++i) {
            const double x0 = diffuserX(i);
            for (const double d : {-1.0, 1.0}) {
                JetRoute jet;
                jet.legs = {{{x0, Hs}, {0.0, -1.0}, Hs},
                            {{x0, 0.0}, {d, 0.0}, d > 0.0 ? L - x0 : x0}};
                jet.heating = true;
                jets.push_back(jet);
            }
        }
        break;
    }
    return jets;
}

bool drawsJets(const SlotJetInputs& in) {
    return isCooling(in) ? in.supply != kLargeHeatingVertical : in.supply == kLargeHeatingVertical;
}

void drawDiffusers(results::ElevationChart& chart, const SlotJetInputs& in, double face) {
    const double halfFace = 0.5 * std::max(face, 8.0 / chart.drawing.viewport.xScale());
    const double depth = 8.0 / chart.drawing.viewport.zScale();
    for (int i = 0; i < std::max(in.nl, 0); ++i) {
        const double x = in.X1 + i * in.dl;
        results::addOutlet(chart, {x - halfFace, in.H - depth}, {x + halfFace, in.H + depth});
    }
}

} // namespace

std::vector<SlotJetPath> slotJetPaths(const model::DesignState& state, double slowest) {
    const SlotJetInputs in = slotJetInputs(state);
    const SlotJetFunctions& f = slotJetFunctions(state.slot.type);
    std::vector<SlotJetPath> paths;
    if (!drawsJets(in) || !(state.spaceLength > 0.0) || !(in.H > 0.0) || !(slowest > 0.0)) {
        return paths;
    }
    for (const JetRoute& jet : jetRoutes(in, f, state.spaceLength)) {
        SlotJetPath path = jet.heating ? trace(jet, in, f, kHeatingStart, kHeatingStep, slowest)
                                       : trace(jet, in, f, kCoolingStep, kCoolingStep, slowest);
        if (!path.path.sections.empty()) {
            paths.push_back(std::move(path));
        }
    }
    return paths;
}

results::Drawing slotChart(const model::DesignState& state, const model::NumberFormat& format,
                           results::ChartCanvas canvas) {
    const SlotJetInputs in = slotJetInputs(state);
    if (!drawsJets(in)) {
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
    results::addSupplyHeading(chart, format, state.slot.Vol, "l/sm", state);
    const std::vector<results::JetBoundary> boundaries =
        results::jetBoundaries({results::kReachVelocity}, state.vH1,
                               results::permissibleBoundary(state.vH1, colours::blue, 1.8, format),
                               results::SharedReference::drawnAsReference, format);
    results::addJetLegend(chart, boundaries, results::KeyOrder::slowestFirst);

    const double slowest = boundaries.front().velocity;
    std::vector<results::JetPath> paths;
    for (SlotJetPath& path : slotJetPaths(state, slowest)) {
        paths.push_back(std::move(path.path));
    }
    results::drawJetBoundaries(chart, results::fieldGrid(chart, chart.room), paths, boundaries,
                               kSectionShare);
    for (const results::JetPath& path : paths) {
        results::addCentreLine(chart, results::centreLine(path, slowest));
    }
    drawDiffusers(chart, in, faceWidth(slotSelection(state.slot)));
    return std::move(chart.drawing);
}

} // namespace orx::slots
