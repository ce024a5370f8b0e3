#include "grilles/GrillePlacement.h"

#include "grilles/GrilleCatalogue.h"
#include "placement/PlacementFrame.h"

namespace orx::grilles {

namespace {

// Blades drawn across each grille face.
constexpr int kBlades = 4;
// Canvas pixels between the grilles' lower edge and the dimension line.
constexpr double kDimensionDrop = 14.0;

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
    return placement::spanInRow(row.X3, row.grilleLength, row.db, j);
}

results::Drawing grilleWallDrawing(const GrilleRow& row, double imageWidth, double imageHeight,
                                   const model::NumberFormat& format) {
    results::Drawing drawing =
        placement::framedDrawing(imageWidth, imageHeight, row.wallLength, row.wallHeight,
                                 placement::ViewKind::wallElevation, format);
    if (drawing.items.empty()) {
        return drawing;
    }
    const double bottom = row.H - 0.5 * row.grilleHeight;
    const double top = row.H + 0.5 * row.grilleHeight;

    // A count the wall cannot hold (a hand-edited project) ends with the wall
    // rather than drawing grilles into the void.
    const int drawn =
        placement::drawnCount(row.nb, row.wallLength, [&row](int j) { return grilleSpan(row, j); });
    for (int j = 0; j < drawn; ++j) {
        const Span span = grilleSpan(row, j);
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
    const Span first = grilleSpan(row, 0);
    placement::addDimensionChain(
        drawing,
        placement::rowDimensions(
            first, row.nb > 1 ? std::optional<Span>(grilleSpan(row, 1)) : std::nullopt,
            grilleSpan(row, row.nb - 1), row.wallLength,
            placement::dimensionText("X3=%1.1f", row.X3, format),
            placement::dimensionText("db=%1.1f", row.db, format),
            placement::dimensionText("X4=%1.1f", row.X4, format)),
        lineZ, true);

    // H from the floor to the centre of the first grille.
    const double hX = 0.5 * (first.from + first.to);
    placement::addDimension(drawing, {hX, 0.0}, {hX, row.H},
                            placement::dimensionText("H=%1.1f", row.H, format), true);
    return drawing;
}

std::vector<std::string> grilleWallPanel(const GrilleRow& row, const model::NumberFormat& format) {
    return placement::rowPanel(row.X3, row.X4, row.nb, row.db, format,
                               {placement::dimensionText("H=%1.2fm", row.H, format)});
}

} // namespace orx::grilles
