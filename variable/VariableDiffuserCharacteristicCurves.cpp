#include "variable/VariableDiffuserCharacteristicCurves.h"

#include "model/CatalogueIndex.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserJetModel.h"
#include "variable/VariableDiffuserShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace orx::variable {

using results::Anchor;
using results::Drawing;
using results::Label;
using results::LineStyle;
using results::Point;
using results::Polyline;
using results::Space;
namespace colours = results::colours;

namespace {

Label label(Space space, Point at, Point offset, std::string text, Anchor anchor,
            results::Colour colour, double size) {
    return Label{space, at, offset, std::move(text), anchor, colour, size, false};
}

} // namespace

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
