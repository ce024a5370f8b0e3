#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "placement/PlacementFrame.h"
#include "results/Drawing.h"

#include <string>
#include <vector>

namespace orx::grilles {

// The row of identical grilles on the supply wall, in metres: the wall is the
// broad side of the space, seen from the centre of the space, so the lower
// wall is on the left.
struct GrilleRow {
    double wallLength = 0.0; // space width
    double wallHeight = 0.0; // space height
    double X3 = 0.0;
    double X4 = 0.0;
    double db = 0.0;
    double H = 0.0; // height of the grille centres above the floor
    int nb = 0;
    double grilleLength = 0.0; // B
    double grilleHeight = 0.0; // Hg
};

// The row of grilles the design state places on the supply wall, with the
// face dimensions of the selected catalogue size.
GrilleRow grilleRow(const model::DesignState& state);

inline constexpr const char* kGrilleWallTitle =
    "Left wall placement ( view from the center of the space )";

// Left and right edges of grille j (0-based) along the wall.
using Span = placement::Span;
Span grilleSpan(const GrilleRow& row, int j);

// The elevation of the wall with the grilles to scale on an image of the
// given size: the placement frame, each grille, and the dimensions X3, db, X4
// ("X3=%1.1f", "db=%1.1f", "X4=%1.1f") and H ("H=%1.1f"). A wall with a
// dimension that is not positive gives an empty drawing.
results::Drawing grilleWallDrawing(const GrilleRow& row, double imageWidth, double imageHeight,
                                   const model::NumberFormat& format);

// The values under the drawing of the grille view.
std::vector<std::string> grilleWallPanel(const GrilleRow& row, const model::NumberFormat& format);

} // namespace orx::grilles
