#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "placement/PlacementFrame.h"
#include "results/Drawing.h"

#include <string>
#include <vector>

namespace orx::diffusers {

// How a diffuser face looks from below on the plan.
enum class FaceShape {
    square,     // square diffuser: nested square frames
    round,      // round diffuser: a circle
    swirlPlate, // swirl diffusers: a square plate with the round swirl pattern
};

// The grid of identical diffusers in the ceiling, in metres: the long side
// of the space runs to the right, the broad side upwards from the lower
// wall.
struct DiffuserGrid : placement::CeilingGrid {
    double length = 0.0; // L
    double width = 0.0;  // W
    double face = 0.0;   // face dimension of the selected size
    FaceShape shape = FaceShape::swirlPlate;
};

// The grid the design state places, with the face of the selected model
// and size.
DiffuserGrid diffuserGrid(const model::DesignState& state);

// The centres of the diffusers along one side: first + i step for i = 0 ..
// count - 1, ending with the side (a count a hand-edited project holds that
// the side cannot) and never more than 1001, the most a 1000 m side holds
// at the least centre distance.
std::vector<double> centresAlong(double first, double step, int count, double sideLength);

// The plan of the space with the diffusers to scale on an image of the given
// size: the placement frame, every face, and the dimensions X1, dl, X2 along
// the lower wall and X3, db, X4 along the left wall ("X1=%1.2f" and so on).
// A space with a dimension that is not positive gives an empty drawing.
results::Drawing diffuserPlacementDrawing(const DiffuserGrid& grid, double imageWidth,
                                          double imageHeight, const model::NumberFormat& format);

// The values under the drawing of the placement view.
std::vector<std::string> diffuserPlacementPanel(const DiffuserGrid& grid,
                                                const model::NumberFormat& format);

} // namespace orx::diffusers
