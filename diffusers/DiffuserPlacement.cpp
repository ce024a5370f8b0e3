#include "diffusers/DiffuserPlacement.h"

#include "diffusers/DiffuserCatalogue.h"
#include "placement/PlacementFrame.h"

#include <optional>

namespace orx::diffusers {

namespace {

// A 1000 m side at the least centre distance of 1 m.
constexpr int kMostCentresDrawn = 1001;
// Corners of the polygon a circle is drawn as.
constexpr int kCircleCorners = 48;
// Canvas pixels between a face and the text of a dimension beside it, and
// between the texts of a chain of dimensions.
constexpr double kTextClearance = 3.0;

FaceShape shapeOf(int type) {
    switch (model::catalogueIndex(type, kDiffuserModelCount)) {
    case kCq10:
        return FaceShape::square;
    case kRx10:
        return FaceShape::round;
    default:
        return FaceShape::swirlPlate;
    }
}

void addSquare(results::Drawing& drawing, results::Point centre, double half,
               std::optional<results::Colour> fill, double width) {
    results::Rectangle square;
    square.corner = {centre.x - half, centre.z - half};
    square.oppositeCorner = {centre.x + half, centre.z + half};
    square.fill = fill;
    square.outline = results::colours::blue;
    square.outlineWidth = width;
    drawing.add(square);
}

void addCircle(results::Drawing& drawing, results::Point centre, double radius, double width) {
    drawing.add(results::circleLine(centre, radius, kCircleCorners, results::colours::blue, width));
}

void addFace(results::Drawing& drawing, results::Point centre, double face, FaceShape shape) {
    const double half = 0.5 * face;
    switch (shape) {
    case FaceShape::square:
        addSquare(drawing, centre, half, results::colours::silver, 1.5);
        addSquare(drawing, centre, 0.65 * half, std::nullopt, 0.8);
        addSquare(drawing, centre, 0.3 * half, std::nullopt, 0.8);
        break;
    case FaceShape::round:
        addCircle(drawing, centre, half, 1.5);
        addCircle(drawing, centre, 0.6 * half, 0.8);
        addCircle(drawing, centre, 0.25 * half, 0.8);
        break;
    case FaceShape::swirlPlate:
        addSquare(drawing, centre, half, results::colours::silver, 1.5);
        addCircle(drawing, centre, 0.8 * half, 0.8);
        addCircle(drawing, centre, 0.3 * half, 0.8);
        break;
    }
}

} // namespace

DiffuserGrid diffuserGrid(const model::DesignState& state) {
    const model::DiffuserBlock& d = state.diffuser;
    DiffuserGrid grid;
    static_cast<placement::CeilingGrid&>(grid) = placement::ceilingGridOf(d);
    grid.length = state.spaceLength;
    grid.width = state.spaceWidth;
    grid.face = faceDimension(d.type, d.size);
    grid.shape = shapeOf(d.type);
    return grid;
}

std::vector<double> centresAlong(double first, double step, int count, double sideLength) {
    return placement::positionsAlong(first, step, count, sideLength, kMostCentresDrawn);
}

results::Drawing diffuserPlacementDrawing(const DiffuserGrid& grid, double imageWidth,
                                          double imageHeight, const model::NumberFormat& format) {
    results::Drawing drawing = placement::framedDrawing(
        imageWidth, imageHeight, grid.length, grid.width, placement::ViewKind::plan, format);
    if (drawing.items.empty()) {
        return drawing;
    }
    const std::vector<double> xs = centresAlong(grid.X1, grid.dl, grid.nl, grid.length);
    const std::vector<double> zs = centresAlong(grid.X3, grid.db, grid.nb, grid.width);
    for (const double z : zs) {
        for (const double x : xs) {
            addFace(drawing, {x, z}, grid.face, grid.shape);
        }
    }
    if (xs.empty() || zs.empty()) {
        return drawing;
    }

    // X1, dl and X2 along the centre line of the row by the lower wall, with
    // their texts above the faces; X3, db and X4 along the column by the left
    // wall, with their texts right of the faces.
    const double faceGap = 0.5 * grid.face * drawing.viewport.xScale() + kTextClearance;
    const double rowZ = zs.front();
    const placement::GridDimensions dimensions =
        placement::gridDimensions(grid, xs, zs, grid.length, grid.width, 2, format);
    // A text that would run into the one before it moves a row further up.
    placement::addDimensionChain(drawing, dimensions.alongLength, rowZ, false, faceGap,
                                 kTextClearance);
    placement::addDimensions(drawing, dimensions.acrossWidth, placement::LineDirection::vertical,
                             xs.front(), true, faceGap);
    return drawing;
}

std::vector<std::string> diffuserPlacementPanel(const DiffuserGrid& grid,
                                                const model::NumberFormat& format) {
    return placement::ceilingGridPanel(grid, format);
}

} // namespace orx::diffusers
