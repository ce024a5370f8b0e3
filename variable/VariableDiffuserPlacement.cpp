#include "variable/VariableDiffuserPlacement.h"

#include "placement/PlacementFrame.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserShapes.h"

#include <algorithm>

namespace orx::variable {

namespace colours = results::colours;

namespace {

constexpr double kSmallestDrawnRadius = 4.0; // canvas pixels

} // namespace

std::vector<double> rowPositions(double first, double spacing, int count, double side) {
    return placement::positionsAlong(first, spacing, count, side);
}

results::Drawing variablePlanDrawing(const model::DesignState& state, double imageWidth,
                                     double imageHeight, const model::NumberFormat& format) {
    const model::VariableDiffuserBlock& v = state.variable;
    results::Drawing drawing =
        placement::framedDrawing(imageWidth, imageHeight, state.spaceLength, state.spaceWidth,
                                 placement::ViewKind::plan, format);
    if (drawing.items.empty()) {
        return drawing;
    }
    const double scale = drawing.viewport.xScale();
    const double radius =
        std::max(0.5 * nominalSize(v.size) / 1000.0, kSmallestDrawnRadius / scale);
    const std::vector<double> xs = rowPositions(v.X1, v.dl, v.nl, state.spaceLength);
    const std::vector<double> ys = rowPositions(v.X3, v.db, v.nb, state.spaceWidth);
    for (const double x : xs) {
        for (const double y : ys) {
            drawing.add(results::circleLine({x, y}, radius, kCircleSegments, colours::blue, 1.5));
            drawing.add(
                results::circleLine({x, y}, 0.5 * radius, kCircleSegments, colours::blue, 0.8));
        }
    }
    if (xs.empty() || ys.empty()) {
        return drawing;
    }
    // The dimensions run through the first row and the first column, so that
    // the texts of the two directions never meet in a corner.
    const placement::GridDimensions dimensions = placement::gridDimensions(
        placement::ceilingGridOf(v), xs, ys, state.spaceLength, state.spaceWidth, 1, format);
    placement::addDimensions(drawing, dimensions.alongLength, placement::LineDirection::horizontal,
                             ys.front(), true);
    placement::addDimensions(drawing, dimensions.acrossWidth, placement::LineDirection::vertical,
                             xs.front(), true);
    return drawing;
}

std::vector<std::string> variablePlanPanel(const model::DesignState& state,
                                           const model::NumberFormat& format) {
    return placement::ceilingGridPanel(placement::ceilingGridOf(state.variable), format);
}

} // namespace orx::variable
