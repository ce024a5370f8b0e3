#include "variable/VariableDiffuserPlacement.h"

#include "placement/PlacementFrame.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserShapes.h"

#include <algorithm>

namespace orx::variable {

using placement::dimensionText;
using results::Drawing;
using results::LineStyle;
using results::Polyline;
using results::Space;
namespace colours = results::colours;

namespace {

constexpr double kSmallestDrawnRadius = 4.0; // canvas pixels

} // namespace

std::vector<double> rowPositions(double first, double spacing, int count, double side) {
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
    const std::vector<double> xs = rowPositions(v.X1, v.dl, v.nl, state.spaceLength);
    const std::vector<double> ys = rowPositions(v.X3, v.db, v.nb, state.spaceWidth);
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

} // namespace orx::variable
