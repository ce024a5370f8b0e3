#include "diffusers/DiffuserPlacement.h"

#include "diffusers/DiffuserCatalogue.h"
#include "placement/PlacementFrame.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace orx::diffusers {

using placement::addDimension;
using placement::dimensionText;
using placement::fitFrame;
using placement::frameDrawing;
using placement::ViewKind;
using results::Point;

namespace {

// A 1000 m side at the least centre distance of 1 m.
constexpr int kMostCentresDrawn = 1001;
// Corners of the polygon a circle is drawn as.
constexpr int kCircleCorners = 48;
// Canvas pixels between a face and the text of a dimension beside it, and
// between staggered rows of dimension texts.
constexpr double kTextClearance = 3.0;
constexpr double kTextRow = 16.0;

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

void addSquare(results::Drawing& drawing, Point centre, double half,
               std::optional<results::Colour> fill, double width) {
    results::Rectangle square;
    square.corner = {centre.x - half, centre.z - half};
    square.oppositeCorner = {centre.x + half, centre.z + half};
    square.fill = fill;
    square.outline = results::colours::blue;
    square.outlineWidth = width;
    drawing.add(square);
}

void addCircle(results::Drawing& drawing, Point centre, double radius, double width) {
    results::Polyline circle;
    for (int k = 0; k <= kCircleCorners; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / kCircleCorners;
        circle.points.push_back(
            {centre.x + radius * std::cos(angle), centre.z + radius * std::sin(angle)});
    }
    circle.colour = results::colours::blue;
    circle.width = width;
    drawing.add(circle);
}

void addFace(results::Drawing& drawing, Point centre, double face, FaceShape shape) {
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
    grid.length = state.spaceLength;
    grid.width = state.spaceWidth;
    grid.X1 = d.X1;
    grid.X2 = d.X2;
    grid.X3 = d.X3;
    grid.X4 = d.X4;
    grid.dl = d.dl;
    grid.db = d.db;
    grid.nl = d.nl;
    grid.nb = d.nb;
    grid.face = faceDimension(d.type, d.size);
    grid.shape = shapeOf(d.type);
    return grid;
}

std::vector<double> centresAlong(double first, double step, int count, double sideLength) {
    std::vector<double> centres;
    for (int i = 0; i < count && i < kMostCentresDrawn; ++i) {
        const double centre = first + i * step;
        if (centre > sideLength || (i > 0 && !(centre > centres.back()))) {
            break;
        }
        centres.push_back(centre);
    }
    return centres;
}

results::Drawing diffuserPlacementDrawing(const DiffuserGrid& grid, double imageWidth,
                                          double imageHeight, const model::NumberFormat& format) {
    const auto frame = fitFrame(imageWidth, imageHeight, grid.length, grid.width, ViewKind::plan);
    if (!frame) {
        results::Drawing empty;
        empty.canvasWidth = imageWidth;
        empty.canvasHeight = imageHeight;
        return empty;
    }
    results::Drawing drawing = frameDrawing(*frame, format);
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
    struct Dimension {
        double from;
        double to;
        std::string text;
    };
    std::vector<Dimension> alongLength{
        {0.0, xs.front(), dimensionText("X1=%1.2f", grid.X1, format)}};
    if (xs.size() > 1) {
        alongLength.push_back({xs[0], xs[1], dimensionText("dl=%1.2f", grid.dl, format)});
    }
    alongLength.push_back({xs.back(), grid.length, dimensionText("X2=%1.2f", grid.X2, format)});
    // A text that would run into the one before it moves a row further up.
    double previousRight = -std::numeric_limits<double>::infinity();
    double previousGap = 0.0;
    for (const Dimension& dimension : alongLength) {
        const double centre =
            drawing.viewport.toCanvas({0.5 * (dimension.from + dimension.to), 0.0}).x;
        const double halfWidth =
            0.5 * results::estimatedTextWidth(dimension.text, placement::kDimensionTextSize);
        const double gap =
            centre - halfWidth < previousRight + kTextClearance && previousGap == faceGap
                ? faceGap + kTextRow
                : faceGap;
        addDimension(drawing, {dimension.from, rowZ}, {dimension.to, rowZ}, dimension.text, false,
                     gap);
        previousRight = centre + halfWidth;
        previousGap = gap;
    }
    const double columnX = xs.front();
    addDimension(drawing, {columnX, 0.0}, {columnX, zs.front()},
                 dimensionText("X3=%1.2f", grid.X3, format), true, faceGap);
    if (zs.size() > 1) {
        addDimension(drawing, {columnX, zs[0]}, {columnX, zs[1]},
                     dimensionText("db=%1.2f", grid.db, format), true, faceGap);
    }
    addDimension(drawing, {columnX, zs.back()}, {columnX, grid.width},
                 dimensionText("X4=%1.2f", grid.X4, format), true, faceGap);
    return drawing;
}

std::vector<std::string> diffuserPlacementPanel(const DiffuserGrid& grid,
                                                const model::NumberFormat& format) {
    return {
        dimensionText("X1=%1.2f m", grid.X1, format), dimensionText("X2=%1.2f m", grid.X2, format),
        dimensionText("X3=%1.2f m", grid.X3, format), dimensionText("X4=%1.2f m", grid.X4, format),
        model::formatTemplate("nl=%d", grid.nl),      model::formatTemplate("nb=%d", grid.nb),
        dimensionText("dl=%1.2f m", grid.dl, format), dimensionText("db=%1.2f m", grid.db, format),
    };
}

} // namespace orx::diffusers
