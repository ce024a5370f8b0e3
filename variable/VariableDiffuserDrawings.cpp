#include "variable/VariableDiffuserDrawings.h"

#include "model/CatalogueIndex.h"
#include "placement/PlacementFrame.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserJetModel.h"

#include <algorithm>
#include <cmath>

namespace orx::variable {

using placement::dimensionText;
using results::Anchor;
using results::Drawing;
using results::Label;
using results::LineStyle;
using results::Point;
using results::Polyline;
using results::Space;
namespace colours = results::colours;

namespace {

constexpr int kCircleSegments = 24;
constexpr double kSmallestDrawnRadius = 4.0; // canvas pixels
constexpr double kPi = 3.14159265358979;

std::vector<Point> circle(Point centre, double radiusX, double radiusZ) {
    std::vector<Point> points;
    for (int k = 0; k <= kCircleSegments; ++k) {
        const double a = 2.0 * kPi * k / kCircleSegments;
        points.push_back({centre.x + radiusX * std::cos(a), centre.z + radiusZ * std::sin(a)});
    }
    return points;
}

// The positions along one side that lie inside the space: a spacing of 0
// puts every further diffuser onto the first, so only that one is drawn.
std::vector<double> sidePositions(double first, double spacing, int count, double side) {
    std::vector<double> positions;
    for (int i = 0; i < count; ++i) {
        const double at = first + i * spacing;
        if (at > side || (i > 0 && !(spacing > 0.0))) {
            break;
        }
        positions.push_back(at);
    }
    return positions;
}

Label label(Space space, Point at, Point offset, std::string text, Anchor anchor,
            results::Colour colour, double size) {
    return Label{space, at, offset, std::move(text), anchor, colour, size, false};
}

} // namespace

Drawing variablePlanDrawing(const model::DesignState& state, double imageWidth, double imageHeight,
                            const model::NumberFormat& format) {
    const model::VariableDiffuserBlock& v = state.variable;
    const auto frame = placement::fitFrame(imageWidth, imageHeight, state.spaceLength,
                                           state.spaceWidth, placement::ViewKind::plan);
    if (!frame) {
        Drawing empty;
        empty.canvasWidth = imageWidth;
        empty.canvasHeight = imageHeight;
        return empty;
    }
    Drawing drawing = placement::frameDrawing(*frame, format);
    const double scale = drawing.viewport.xScale();
    const double radius =
        std::max(0.5 * nominalSize(v.size) / 1000.0, kSmallestDrawnRadius / scale);
    const std::vector<double> xs = sidePositions(v.X1, v.dl, v.nl, state.spaceLength);
    const std::vector<double> ys = sidePositions(v.X3, v.db, v.nb, state.spaceWidth);
    for (const double x : xs) {
        for (const double y : ys) {
            drawing.add(Polyline{Space::room, circle({x, y}, radius, radius), colours::blue, 1.5,
                                 LineStyle::solid});
            drawing.add(Polyline{Space::room, circle({x, y}, 0.5 * radius, 0.5 * radius),
                                 colours::blue, 0.8, LineStyle::solid});
        }
    }
    if (xs.empty() || ys.empty()) {
        return drawing;
    }
    // The dimensions run through the first row and the first column, so that
    // the texts of the two directions never meet in a corner.
    const double lineZ = ys.front();
    placement::addDimension(drawing, {0.0, lineZ}, {xs.front(), lineZ},
                            dimensionText("X1=%1.1f", v.X1, format), true);
    if (xs.size() > 1) {
        placement::addDimension(drawing, {xs[0], lineZ}, {xs[1], lineZ},
                                dimensionText("dl=%1.1f", v.dl, format), true);
    }
    placement::addDimension(drawing, {xs.back(), lineZ}, {state.spaceLength, lineZ},
                            dimensionText("X2=%1.1f", v.X2, format), true);
    const double lineX = xs.front();
    placement::addDimension(drawing, {lineX, 0.0}, {lineX, ys.front()},
                            dimensionText("X3=%1.1f", v.X3, format), true);
    if (ys.size() > 1) {
        placement::addDimension(drawing, {lineX, ys[0]}, {lineX, ys[1]},
                                dimensionText("db=%1.1f", v.db, format), true);
    }
    placement::addDimension(drawing, {lineX, ys.back()}, {lineX, state.spaceWidth},
                            dimensionText("X4=%1.1f", v.X4, format), true);
    return drawing;
}

std::vector<std::string> variablePlanPanel(const model::DesignState& state,
                                           const model::NumberFormat& format) {
    const model::VariableDiffuserBlock& v = state.variable;
    return {
        dimensionText("X1=%1.2f m", v.X1, format), dimensionText("X2=%1.2f m", v.X2, format),
        dimensionText("X3=%1.2f m", v.X3, format), dimensionText("X4=%1.2f m", v.X4, format),
        model::formatTemplate("nl=%d", v.nl),      model::formatTemplate("nb=%d", v.nb),
        dimensionText("dl=%1.2f m", v.dl, format), dimensionText("db=%1.2f m", v.db, format),
    };
}

Drawing variableElevation(const model::DesignState& state, const engine::ProductData& data,
                          const model::NumberFormat& format, results::ChartCanvas canvas) {
    const model::VariableDiffuserBlock& v = state.variable;
    results::ElevationChart chart = results::elevationChart(
        {state.spaceLength, state.spaceHeight, state.occupiedZoneHeight}, format, canvas);
    if (chart.drawing.items.empty()) {
        return std::move(chart.drawing);
    }
    const DiffuserThrow jet = diffuserThrow(data, state);
    std::vector<results::HeadingPart> heading{
        {model::formatTemplate("%s", variableDiffuserDesignation(v.type, v.size).c_str())},
        {format.localize(model::formatTemplate("   Vol = %1.1f l/s", v.Vol))}};
    if (jet.angleKnown) {
        heading.push_back(
            {model::formatTemplate("   Angle = %1.0f °", static_cast<double>(jet.jet.angle))});
    }
    results::addHeading(chart, heading);
    const double half = 0.5 * nominalSize(v.size) / 1000.0;
    const double throwEnd = std::max(0.0, v.H - static_cast<double>(jet.jet.h1));
    bool first = true;
    for (const double x : sidePositions(v.X1, v.dl, v.nl, state.spaceLength)) {
        results::Rectangle face;
        face.corner = {x - half, v.H - 0.05};
        face.oppositeCorner = {x + half, v.H};
        face.fill = colours::silver;
        face.outline = colours::blue;
        chart.drawing.add(face);
        if (!jet.throwKnown) {
            continue;
        }
        results::addRoomCurve(chart, {{x, v.H}, {x, throwEnd}}, colours::red, 2.0,
                              LineStyle::solid);
        if (first) {
            chart.drawing.add(label(Space::room, {x, throwEnd}, {4.0, 2.0},
                                    dimensionText("h1=%1.1f", jet.jet.h1, format), Anchor::topLeft,
                                    colours::red, 13.0));
            first = false;
        }
    }
    if (jet.throwKnown) {
        results::addLegend(chart, {{colours::red, LineStyle::solid, 2.0, "Throw h1"}});
    }
    return std::move(chart.drawing);
}

Drawing Diffuser_CharacteristicCurves(const model::DesignState& state,
                                      const engine::ProductData& data,
                                      const model::NumberFormat& format) {
    const model::VariableDiffuserBlock& v = state.variable;
    const bool tr = model::catalogueIndex(v.type, kModelCount) == kRx80Tr;
    JetConditions jet = JetConditions::of(state);
    Drawing drawing;
    drawing.canvasWidth = kCurvesWidth;
    drawing.canvasHeight = kCurvesHeight;
    const double left = 46.0;
    const double top = 30.0;
    const double width = kCurvesWidth - left - 16.0;
    const double height = kCurvesHeight - top - 40.0;

    struct Curve {
        std::vector<Point> points;
        std::string name;
        Point labelAt;
    };
    std::vector<Curve> curves;
    double xMin = 0.0;
    double xMax = 0.0;
    double zMax = 0.0;
    int xTicks = 4;
    int zTicks = 4;
    std::optional<Point> design;
    std::string xTitle;
    std::string zTitle;
    const results::Colour palette[] = {colours::blue, colours::maroon, colours::red, colours::grey,
                                       colours::black};
    if (tr) {
        xMin = 18.0;
        xMax = 32.0;
        zMax = 90.0;
        xTicks = 7;
        zTicks = 3;
        xTitle = "Supply air temperature [°C]";
        zTitle = "Angle of the vanes [°]";
        for (int rings = 0; rings < 5; ++rings) {
            Curve curve{{}, model::formatTemplate("%d", rings), {}};
            constexpr int kSteps = 56;
            for (int k = 0; k <= kSteps; ++k) {
                const double ts = xMin + (xMax - xMin) * k / kSteps;
                jet.supplyCelsius = ts;
                const Point point{ts, Diffuser_AngleBlades(data, jet, rings)};
                // Each count is named where its vanes pass the middle of their travel.
                if (curve.labelAt.x == 0.0 && point.z >= 60.0) {
                    curve.labelAt = point;
                }
                curve.points.push_back(point);
            }
            curves.push_back(std::move(curve));
        }
        const double ts = model::celsiusFromKelvin(state.tz);
        if (ts >= xMin && ts <= xMax) {
            jet.supplyCelsius = ts;
            design = Point{ts, Diffuser_AngleBlades(data, jet, v.metalRings)};
        }
    } else {
        const FlowRange range = kFlowRanges[sizeIndex(v.size)];
        const bool heating = jet.dtz > 0.0;
        xMin = range.lowest;
        xMax = range.highest;
        xTitle = "Air flow rate [l/s]";
        zTitle = "Throw h1 [m]";
        const std::array<double, 3> angles =
            heating ? std::array<double, 3>{45, 60, 90} : std::array<double, 3>{30, 40, 50};
        constexpr int kSteps = 40;
        for (const double angle : angles) {
            Curve curve{{}, model::formatTemplate("%1.0f °", angle), {}};
            for (int k = 0; k <= kSteps; ++k) {
                const double Vol = xMin + (xMax - xMin) * k / kSteps;
                jet.veff = effectiveVelocity(Vol, v.size);
                const ThrowResult at = heating ? Diffuser_Heating(data, jet, angle)
                                               : Diffuser_Cooling(data, jet, angle);
                if (at.status == 0) {
                    curve.points.push_back({Vol, static_cast<double>(at.h1)});
                    zMax = std::max(zMax, static_cast<double>(at.h1));
                }
            }
            if (!curve.points.empty()) {
                curve.labelAt = curve.points.back();
            }
            curves.push_back(std::move(curve));
        }
        zMax = std::max({zMax, jet.clearance(), 1.0});
        zMax = std::ceil(zMax);
        if (v.Vol >= xMin && v.Vol <= xMax) {
            const DiffuserThrow found = diffuserThrow(data, state);
            if (found.throwKnown) {
                design = Point{v.Vol, static_cast<double>(found.jet.h1)};
            }
        }
    }
    drawing.viewport = {xMin, xMax, 0.0, zMax, left, top, width, height};
    drawing.add(results::Rectangle{
        Space::room, {xMin, 0.0}, {xMax, zMax}, std::nullopt, colours::black, 1.0});
    const auto number = [&format](double value) {
        return format.localize(model::formatTemplate("%1.0f", value));
    };
    for (int k = 0; k <= xTicks; ++k) {
        const double x = xMin + (xMax - xMin) * k / xTicks;
        drawing.add(
            label(Space::room, {x, 0.0}, {0.0, 3.0}, number(x), Anchor::top, colours::black, 10.0));
    }
    for (int k = 0; k <= zTicks; ++k) {
        const double z = zMax * k / zTicks;
        drawing.add(label(Space::room, {xMin, z}, {-4.0, 0.0},
                          format.localize(model::formatTemplate(zMax < 8 ? "%1.1f" : "%1.0f", z)),
                          Anchor::right, colours::black, 10.0));
    }
    if (!tr && jet.clearance() > 0.0 && jet.clearance() < zMax) {
        drawing.add(Polyline{Space::room,
                             {{xMin, jet.clearance()}, {xMax, jet.clearance()}},
                             colours::grey,
                             1.0,
                             LineStyle::dashed});
        drawing.add(label(Space::room, {xMin, jet.clearance()}, {3.0, -2.0}, "H-occ",
                          Anchor::bottomLeft, colours::grey, 9.0));
    }
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const results::Colour colour = palette[i % std::size(palette)];
        if (curves[i].points.size() >= 2) {
            drawing.add(Polyline{Space::room, curves[i].points, colour, 1.5, LineStyle::solid});
            drawing.add(label(Space::room, curves[i].labelAt, {-3.0, -2.0}, curves[i].name,
                              Anchor::bottomRight, colour, 10.0));
        }
    }
    if (design) {
        drawing.add(Polyline{
            Space::room,
            circle(*design, 4.0 / drawing.viewport.xScale(), 4.0 / drawing.viewport.zScale()),
            colours::red, 2.0, LineStyle::solid});
    }
    if (tr) {
        drawing.add(label(Space::canvas, {left + width, top + height}, {-4.0, -4.0},
                          "Number of metal rings", Anchor::bottomRight, colours::black, 9.0));
    }
    drawing.add(label(Space::canvas, {kCurvesWidth / 2, 4.0}, {}, zTitle, Anchor::top,
                      colours::black, 11.0));
    drawing.add(label(Space::canvas, {kCurvesWidth / 2, kCurvesHeight - 4.0}, {}, xTitle,
                      Anchor::bottom, colours::black, 11.0));
    return drawing;
}

} // namespace orx::variable
