#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Drawing.h"

#include <optional>
#include <string>
#include <vector>

namespace orx::nozzles {

// The nozzles as the design state places them, in metres: a row of nb
// nozzle centres along the broad side of the space, db apart, X3 from the
// lower and X4 from the upper wall; on a wall at height H, or X1 from the
// left wall on the ceiling or on a duct of diameter D across the space (the
// second of two opposite ducts the distance between the ducts further on).
struct NozzleLayout {
    int supply = 0; // the arrangement, within the list
    double length = 0.0;
    double width = 0.0;
    double height = 0.0;
    double X1 = 0.0;
    double X2 = 0.0;
    double X3 = 0.0;
    double X4 = 0.0;
    double db = 0.0;
    double H = 0.0;
    double ductDistance = 0.0;
    int nb = 0;
    double d0 = 0.0; // outlet diameter of the size
    double D = 0.0;  // duct diameter
};

NozzleLayout nozzleLayout(const model::DesignState& state);

// "Left wall placement ( view from the center of the space )" for the walls,
// "Ceiling placement ( view from the top of the space )", "One duct placement
// ( ... )" or "Opposite ducts placement ( ... )".
const char* nozzlePlacementTitle(int supply);

// The placement to scale on an image of the given size: the elevation of the
// supply wall for the walls, the plan of the space for the ceiling and the
// ducts, with the placement frame, every nozzle (and duct) and the
// dimensions of the placement. Nothing for a space whose drawn dimensions are
// not all positive: such a placement cannot be drawn.
std::optional<results::Drawing> nozzlePlacementDrawing(const NozzleLayout& layout,
                                                       double imageWidth, double imageHeight,
                                                       const model::NumberFormat& format);

// The values under the drawing of the view.
std::vector<std::string> nozzlePlacementPanel(const NozzleLayout& layout,
                                              const model::NumberFormat& format);

} // namespace orx::nozzles
