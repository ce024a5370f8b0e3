#include "variable/VariableDiffuserElevation.h"

#include "placement/PlacementFrame.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserJetModel.h"
#include "variable/VariableDiffuserPlacement.h"

#include <algorithm>

namespace orx::variable {

using results::LineStyle;
namespace colours = results::colours;

results::Drawing variableElevation(const model::DesignState& state, const engine::ProductData& data,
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
    for (const double x : rowPositions(v.X1, v.dl, v.nl, state.spaceLength)) {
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
            chart.drawing.add(
                results::Label{results::Space::room,
                               {x, throwEnd},
                               {4.0, 2.0},
                               placement::dimensionText("h1=%1.1f", jet.jet.h1, format),
                               results::Anchor::topLeft,
                               colours::red,
                               13.0,
                               false});
            first = false;
        }
    }
    if (jet.throwKnown) {
        results::addLegend(chart, {{colours::red, LineStyle::solid, 2.0, "Throw h1"}});
    }
    return std::move(chart.drawing);
}

} // namespace orx::variable
