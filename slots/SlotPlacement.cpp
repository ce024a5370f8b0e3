#include "slots/SlotPlacement.h"

#include "placement/PlacementFrame.h"
#include "slots/SlotCatalogue.h"

#include <algorithm>

namespace orx::slots {

namespace {

// Canvas pixels between the diffusers and their dimension lines.
constexpr double kDimensionOffset = 14.0;
// A slot face is a few centimetres wide; on the plan of a large space it is
// still drawn this many canvas pixels wide so that it can be seen.
constexpr double kLeastDrawnWidth = 2.0;
// No drawing holds more diffusers than this: a count that a hand-edited
// project may hold ends the drawing rather than the program.
constexpr int kMostDrawn = 5000;

void addDiffuser(results::Drawing& drawing, results::Point corner, results::Point opposite) {
    results::Rectangle face;
    face.corner = corner;
    face.oppositeCorner = opposite;
    face.fill = results::colours::silver;
    face.outline = results::colours::blue;
    face.outlineWidth = 1.0;
    drawing.add(face);
}

// Half the drawn width of a face of width w on the axis of the given scale
// (canvas pixels per metre).
double drawnHalfWidth(double w, double scale) {
    return 0.5 * std::max(w, kLeastDrawnWidth / scale);
}

} // namespace

SlotCeilingLayout slotCeilingLayout(const model::DesignState& state) {
    const model::SlotDiffuserBlock& s = state.slot;
    SlotCeilingLayout layout;
    static_cast<placement::CeilingGrid&>(layout) = placement::ceilingGridOf(s);
    layout.spaceLength = state.spaceLength;
    layout.spaceWidth = state.spaceWidth;
    layout.length = s.length;
    layout.faceWidth = faceWidth(slotSelection(s));
    return layout;
}

SlotWallLayout slotWallLayout(const model::DesignState& state) {
    const model::SlotDiffuserBlock& s = state.slot;
    SlotWallLayout layout;
    layout.wallLength = state.spaceWidth;
    layout.wallHeight = state.spaceHeight;
    layout.X3 = s.X3;
    layout.X4 = s.X4;
    layout.db = s.db;
    layout.nb = s.nb;
    layout.length = s.length;
    layout.installationHeight = s.H;
    layout.faceWidth = faceWidth(slotSelection(s));
    layout.wallSide = s.wallSide;
    return layout;
}

Span ceilingColumnSpan(const SlotCeilingLayout& layout, int i) {
    const double centre = layout.X1 + i * layout.dl;
    return {centre - 0.5 * layout.faceWidth, centre + 0.5 * layout.faceWidth};
}

Span ceilingRowSpan(const SlotCeilingLayout& layout, int j) {
    return placement::spanInRow(layout.X4, layout.length, layout.db, j);
}

Span wallSpan(const SlotWallLayout& layout, int j) {
    const double start = layout.wallSide == 1 ? layout.X4 : layout.X3;
    return placement::spanInRow(start, layout.length, layout.db, j);
}

results::Drawing slotCeilingDrawing(const SlotCeilingLayout& layout, double imageWidth,
                                    double imageHeight, const model::NumberFormat& format) {
    results::Drawing drawing =
        placement::framedDrawing(imageWidth, imageHeight, layout.spaceLength, layout.spaceWidth,
                                 placement::ViewKind::plan, format);
    if (drawing.items.empty()) {
        return drawing;
    }
    const double B = layout.spaceWidth;
    // Spans run along the long side with a column's centre line: a column
    // counts while its centre line lies in the space.
    const int columns = placement::drawnCount(
        layout.nl, layout.spaceLength,
        [&layout](int i) {
            const double centre = layout.X1 + i * layout.dl;
            return Span{centre, centre};
        },
        kMostDrawn);
    const int rows = placement::drawnCount(
        layout.nb, B, [&layout](int j) { return ceilingRowSpan(layout, j); }, kMostDrawn);
    const double half = drawnHalfWidth(layout.faceWidth, drawing.viewport.xScale());
    int drawn = 0;
    for (int i = 0; i < columns && drawn < kMostDrawn; ++i) {
        const double centre = layout.X1 + i * layout.dl;
        for (int j = 0; j < rows && drawn < kMostDrawn; ++j, ++drawn) {
            const Span along = ceilingRowSpan(layout, j);
            // Room z runs up from the lower wall; the rows are placed from
            // the upper wall down.
            addDiffuser(drawing, {centre - half, B - along.to}, {centre + half, B - along.from});
        }
    }
    if (columns < 1 || rows < 1) {
        return drawing;
    }

    // X1, dl and X2 under the last row.
    const double lastRowBottom = B - ceilingRowSpan(layout, rows - 1).to;
    const double lineZ = lastRowBottom - kDimensionOffset / drawing.viewport.zScale();
    const double firstCentre = layout.X1;
    const double lastCentre = layout.X1 + (columns - 1) * layout.dl;
    if (lineZ > 0.0) {
        const Span secondCentre{firstCentre + layout.dl, firstCentre + layout.dl};
        placement::addDimensions(
            drawing,
            placement::rowDimensions({firstCentre, firstCentre},
                                     columns > 1 ? std::optional<Span>(secondCentre) : std::nullopt,
                                     {lastCentre, lastCentre}, layout.spaceLength,
                                     placement::dimensionText("X1=%1.2f", layout.X1, format),
                                     placement::dimensionText("dl=%1.2f", layout.dl, format),
                                     placement::dimensionText("X2=%1.2f", layout.X2, format)),
            placement::LineDirection::horizontal, lineZ, true);
    }

    // X4, db and X3 beside the first column.
    const double lineX = firstCentre + half + kDimensionOffset / drawing.viewport.xScale();
    const Span first = ceilingRowSpan(layout, 0);
    const Span last = ceilingRowSpan(layout, rows - 1);
    placement::addDimension(drawing, {lineX, B}, {lineX, B - first.from},
                            placement::dimensionText("X4=%1.2f", layout.X4, format), true);
    if (rows > 1) {
        const Span second = ceilingRowSpan(layout, 1);
        placement::addDimension(drawing, {lineX, B - first.to}, {lineX, B - second.from},
                                placement::dimensionText("db=%1.2f", layout.db, format), true);
    }
    placement::addDimension(drawing, {lineX, B - last.to}, {lineX, 0.0},
                            placement::dimensionText("X3=%1.2f", layout.X3, format), true);
    return drawing;
}

std::vector<std::string> slotCeilingPanel(const SlotCeilingLayout& layout,
                                          const model::NumberFormat& format) {
    return placement::ceilingGridPanel(layout, format);
}

results::Drawing slotWallDrawing(const SlotWallLayout& layout, double imageWidth,
                                 double imageHeight, const model::NumberFormat& format) {
    results::Drawing drawing =
        placement::framedDrawing(imageWidth, imageHeight, layout.wallLength, layout.wallHeight,
                                 placement::ViewKind::wallElevation, format);
    if (drawing.items.empty()) {
        return drawing;
    }
    const int count = placement::drawnCount(
        layout.nb, layout.wallLength, [&layout](int j) { return wallSpan(layout, j); }, kMostDrawn);
    const double Hw = layout.installationHeight;
    const double half = drawnHalfWidth(layout.faceWidth, drawing.viewport.zScale());
    for (int j = 0; j < count; ++j) {
        const Span span = wallSpan(layout, j);
        addDiffuser(drawing, {span.from, Hw - half}, {span.to, Hw + half});
    }
    if (count < 1) {
        return drawing;
    }

    // The distances along the wall under the row, the start first.
    const double lineZ = Hw - half - kDimensionOffset / drawing.viewport.zScale();
    const Span first = wallSpan(layout, 0);
    const Span last = wallSpan(layout, count - 1);
    const bool rightWall = layout.wallSide == 1;
    if (lineZ > 0.0) {
        placement::addDimensions(
            drawing,
            placement::rowDimensions(
                first, count > 1 ? std::optional<Span>(wallSpan(layout, 1)) : std::nullopt, last,
                layout.wallLength,
                placement::dimensionText(rightWall ? "X4=%1.2f" : "X3=%1.2f", first.from, format),
                placement::dimensionText("db=%1.2f", layout.db, format),
                placement::dimensionText(rightWall ? "X3=%1.2f" : "X4=%1.2f",
                                         rightWall ? layout.X3 : layout.X4, format)),
            placement::LineDirection::horizontal, lineZ, true);
    }
    // The installation height from the floor to the centre of the first
    // diffuser.
    const double hX = 0.5 * (first.from + first.to);
    placement::addDimension(drawing, {hX, 0.0}, {hX, Hw},
                            placement::dimensionText("H=%1.2f", Hw, format), true);
    return drawing;
}

std::vector<std::string> slotWallPanel(const SlotWallLayout& layout,
                                       const model::NumberFormat& format) {
    return placement::rowPanel(
        layout.X3, layout.X4, layout.nb, layout.db, format,
        {placement::dimensionText("inst. height=%1.2fm", layout.installationHeight, format)});
}

std::string slotWallTitle(int wallSide) {
    return wallSide == 1 ? "Right wall placement ( view from the center of the space )"
                         : "Left wall placement ( view from the center of the space )";
}

} // namespace orx::slots
