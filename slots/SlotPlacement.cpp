#include "slots/SlotPlacement.h"

#include "placement/PlacementFrame.h"
#include "slots/SlotCatalogue.h"

#include <algorithm>

namespace orx::slots {

using placement::addDimension;
using placement::dimensionText;
using placement::fitFrame;
using placement::frameDrawing;
using placement::ViewKind;

namespace {

// Canvas pixels between the diffusers and their dimension lines.
constexpr double kDimensionOffset = 14.0;
// A slot face is a few centimetres wide; on the plan of a large space it is
// still drawn this many canvas pixels wide so that it can be seen.
constexpr double kLeastDrawnWidth = 2.0;
// No drawing holds more diffusers than this: a count that a hand-edited
// project may hold ends the drawing rather than the program.
constexpr int kMostDrawn = 5000;

results::Drawing emptyDrawing(double imageWidth, double imageHeight) {
    results::Drawing empty;
    empty.canvasWidth = imageWidth;
    empty.canvasHeight = imageHeight;
    return empty;
}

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

// A row of spans along an axis that ends at `end`: how many of them lie in it
// and ascend, at most kMostDrawn.
template <typename SpanOf> int drawnCount(int count, double end, SpanOf spanOf) {
    const int most = std::min(count, kMostDrawn);
    int drawn = 0;
    while (drawn < most) {
        const Span span = spanOf(drawn);
        if (span.from >= end || (drawn > 0 && !(span.from > spanOf(drawn - 1).from))) {
            break;
        }
        ++drawn;
    }
    return drawn;
}

} // namespace

SlotCeilingLayout slotCeilingLayout(const model::DesignState& state) {
    const model::SlotDiffuserBlock& s = state.slot;
    SlotCeilingLayout layout;
    layout.spaceLength = state.spaceLength;
    layout.spaceWidth = state.spaceWidth;
    layout.X1 = s.X1;
    layout.X2 = s.X2;
    layout.X3 = s.X3;
    layout.X4 = s.X4;
    layout.dl = s.dl;
    layout.db = s.db;
    layout.nl = s.nl;
    layout.nb = s.nb;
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
    return {layout.X4 + j * (layout.length + layout.db),
            layout.X4 + (j + 1) * layout.length + j * layout.db};
}

Span wallSpan(const SlotWallLayout& layout, int j) {
    const double start = layout.wallSide == 1 ? layout.X4 : layout.X3;
    return {start + j * (layout.length + layout.db),
            start + (j + 1) * layout.length + j * layout.db};
}

results::Drawing slotCeilingDrawing(const SlotCeilingLayout& layout, double imageWidth,
                                    double imageHeight, const model::NumberFormat& format) {
    const auto frame =
        fitFrame(imageWidth, imageHeight, layout.spaceLength, layout.spaceWidth, ViewKind::plan);
    if (!frame) {
        return emptyDrawing(imageWidth, imageHeight);
    }
    results::Drawing drawing = frameDrawing(*frame, format);
    const double B = layout.spaceWidth;
    // Spans run along the long side with a column's centre line: a column
    // counts while its centre line lies in the space.
    const int columns = drawnCount(layout.nl, layout.spaceLength, [&layout](int i) {
        const double centre = layout.X1 + i * layout.dl;
        return Span{centre, centre};
    });
    const int rows =
        drawnCount(layout.nb, B, [&layout](int j) { return ceilingRowSpan(layout, j); });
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
        addDimension(drawing, {0.0, lineZ}, {firstCentre, lineZ},
                     dimensionText("X1=%1.2f", layout.X1, format), true);
        if (columns > 1) {
            addDimension(drawing, {firstCentre, lineZ}, {firstCentre + layout.dl, lineZ},
                         dimensionText("dl=%1.2f", layout.dl, format), true);
        }
        addDimension(drawing, {lastCentre, lineZ}, {layout.spaceLength, lineZ},
                     dimensionText("X2=%1.2f", layout.X2, format), true);
    }

    // X4, db and X3 beside the first column.
    const double lineX = firstCentre + half + kDimensionOffset / drawing.viewport.xScale();
    const Span first = ceilingRowSpan(layout, 0);
    const Span last = ceilingRowSpan(layout, rows - 1);
    addDimension(drawing, {lineX, B}, {lineX, B - first.from},
                 dimensionText("X4=%1.2f", layout.X4, format), true);
    if (rows > 1) {
        const Span second = ceilingRowSpan(layout, 1);
        addDimension(drawing, {lineX, B - first.to}, {lineX, B - second.from},
                     dimensionText("db=%1.2f", layout.db, format), true);
    }
    addDimension(drawing, {lineX, B - last.to}, {lineX, 0.0},
                 dimensionText("X3=%1.2f", layout.X3, format), true);
    return drawing;
}

std::vector<std::string> slotCeilingPanel(const SlotCeilingLayout& layout,
                                          const model::NumberFormat& format) {
    return {
        dimensionText("X1=%1.2f m", layout.X1, format),
        dimensionText("X2=%1.2f m", layout.X2, format),
        dimensionText("X3=%1.2f m", layout.X3, format),
        dimensionText("X4=%1.2f m", layout.X4, format),
        model::formatTemplate("nl=%d", layout.nl),
        model::formatTemplate("nb=%d", layout.nb),
        dimensionText("dl=%1.2f m", layout.dl, format),
        dimensionText("db=%1.2f m", layout.db, format),
    };
}

results::Drawing slotWallDrawing(const SlotWallLayout& layout, double imageWidth,
                                 double imageHeight, const model::NumberFormat& format) {
    const auto frame = fitFrame(imageWidth, imageHeight, layout.wallLength, layout.wallHeight,
                                ViewKind::wallElevation);
    if (!frame) {
        return emptyDrawing(imageWidth, imageHeight);
    }
    results::Drawing drawing = frameDrawing(*frame, format);
    const int count =
        drawnCount(layout.nb, layout.wallLength, [&layout](int j) { return wallSpan(layout, j); });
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
        addDimension(drawing, {0.0, lineZ}, {first.from, lineZ},
                     dimensionText(rightWall ? "X4=%1.2f" : "X3=%1.2f", first.from, format), true);
        if (count > 1) {
            addDimension(drawing, {first.to, lineZ}, {wallSpan(layout, 1).from, lineZ},
                         dimensionText("db=%1.2f", layout.db, format), true);
        }
        addDimension(drawing, {last.to, lineZ}, {layout.wallLength, lineZ},
                     dimensionText(rightWall ? "X3=%1.2f" : "X4=%1.2f",
                                   rightWall ? layout.X3 : layout.X4, format),
                     true);
    }
    // The installation height from the floor to the centre of the first
    // diffuser.
    const double hX = 0.5 * (first.from + first.to);
    addDimension(drawing, {hX, 0.0}, {hX, Hw}, dimensionText("H=%1.2f", Hw, format), true);
    return drawing;
}

std::vector<std::string> slotWallPanel(const SlotWallLayout& layout,
                                       const model::NumberFormat& format) {
    return {
        dimensionText("X3=%1.2fm", layout.X3, format),
        dimensionText("X4=%1.2fm", layout.X4, format),
        model::formatTemplate("nb=%d", layout.nb),
        dimensionText("db=%1.2fm", layout.db, format),
        dimensionText("inst. height=%1.2fm", layout.installationHeight, format),
    };
}

std::string slotWallTitle(int wallSide) {
    return wallSide == 1 ? "Right wall placement ( view from the center of the space )"
                         : "Left wall placement ( view from the center of the space )";
}

} // namespace orx::slots
