#include "grilles/GrillePlacement.h"

#include "grilles/GrilleCatalogue.h"
#include "placement/PlacementFrame.h"

namespace orx::grilles {

using placement::addDimension;
using placement::dimensionText;
using placement::fitFrame;
using placement::frameDrawing;
using placement::kDimensionTextSize;
using placement::ViewKind;

namespace {

// Blades drawn across each grille face.
constexpr int kBlades = 4;
// Canvas pixels between the grilles' lower edge and the dimension line, and
// between staggered rows of dimension texts.
constexpr double kDimensionDrop = 14.0;
constexpr double kTextRow = 16.0;

} // namespace

GrilleRow grilleRow(const model::DesignState& state) {
    const GrilleDimensions face = grilleDimensions(state.grille.type, state.grille.size);
    GrilleRow row;
    row.wallLength = state.spaceWidth;
    row.wallHeight = state.spaceHeight;
    row.X3 = state.grille.X3;
    row.X4 = state.grille.X4;
    row.db = state.grille.db;
    row.H = state.grille.H;
    row.nb = state.grille.nb;
    row.grilleLength = face.B;
    row.grilleHeight = face.Hg;
    return row;
}

Span grilleSpan(const GrilleRow& row, int j) {
    return {row.X3 + j * (row.grilleLength + row.db),
            row.X3 + (j + 1) * row.grilleLength + j * row.db};
}

results::Drawing grilleWallDrawing(const GrilleRow& row, double imageWidth, double imageHeight,
                                   const model::NumberFormat& format) {
    const auto frame =
        fitFrame(imageWidth, imageHeight, row.wallLength, row.wallHeight, ViewKind::wallElevation);
    if (!frame) {
        results::Drawing empty;
        empty.canvasWidth = imageWidth;
        empty.canvasHeight = imageHeight;
        return empty;
    }
    results::Drawing drawing = frameDrawing(*frame, format);
    const double bottom = row.H - 0.5 * row.grilleHeight;
    const double top = row.H + 0.5 * row.grilleHeight;

    for (int j = 0; j < row.nb; ++j) {
        const Span span = grilleSpan(row, j);
        // A count the wall cannot hold (a hand-edited project) ends with the
        // wall rather than drawing grilles into the void.
        if (span.from >= row.wallLength || (j > 0 && !(span.from > grilleSpan(row, j - 1).from))) {
            break;
        }
        results::Rectangle face;
        face.corner = {span.from, bottom};
        face.oppositeCorner = {span.to, top};
        face.fill = results::colours::silver;
        face.outline = results::colours::blue;
        face.outlineWidth = 1.5;
        drawing.add(face);
        for (int blade = 1; blade <= kBlades; ++blade) {
            const double z = bottom + row.grilleHeight * blade / (kBlades + 1);
            results::Polyline line;
            line.points = {{span.from, z}, {span.to, z}};
            line.colour = results::colours::blue;
            line.width = 0.8;
            drawing.add(line);
        }
    }
    if (row.nb < 1) {
        return drawing;
    }

    // X3, db and X4 along one line under the row; a text that would run into
    // the one before it moves a row further down.
    const double lineZ = bottom - kDimensionDrop / drawing.viewport.zScale();
    struct Dimension {
        double from;
        double to;
        std::string text;
    };
    std::vector<Dimension> dimensions;
    const Span first = grilleSpan(row, 0);
    const Span last = grilleSpan(row, row.nb - 1);
    dimensions.push_back({0.0, first.from, dimensionText("X3=%1.1f", row.X3, format)});
    if (row.nb > 1) {
        dimensions.push_back(
            {first.to, grilleSpan(row, 1).from, dimensionText("db=%1.1f", row.db, format)});
    }
    dimensions.push_back({last.to, row.wallLength, dimensionText("X4=%1.1f", row.X4, format)});

    double previousRight = -1e9;
    double previousGap = 0.0;
    for (const Dimension& dimension : dimensions) {
        const double centre =
            drawing.viewport.toCanvas({0.5 * (dimension.from + dimension.to), 0.0}).x;
        const double halfWidth =
            0.5 * results::estimatedTextWidth(dimension.text, kDimensionTextSize);
        double gap = 3.0;
        if (centre - halfWidth < previousRight + 4.0 && previousGap == gap) {
            gap += kTextRow;
        }
        addDimension(drawing, {dimension.from, lineZ}, {dimension.to, lineZ}, dimension.text, true,
                     gap);
        previousRight = centre + halfWidth;
        previousGap = gap;
    }

    // H from the floor to the centre of the first grille.
    const double hX = 0.5 * (first.from + first.to);
    addDimension(drawing, {hX, 0.0}, {hX, row.H}, dimensionText("H=%1.1f", row.H, format), true);
    return drawing;
}

std::vector<std::string> grilleWallPanel(const GrilleRow& row, const model::NumberFormat& format) {
    return {
        dimensionText("X3=%1.2fm", row.X3, format), dimensionText("X4=%1.2fm", row.X4, format),
        model::formatTemplate("nb=%d", row.nb),     dimensionText("db=%1.2fm", row.db, format),
        dimensionText("H=%1.2fm", row.H, format),
    };
}

} // namespace orx::grilles
