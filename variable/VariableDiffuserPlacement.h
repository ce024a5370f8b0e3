#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Drawing.h"

#include <string>
#include <vector>

namespace orx::variable {

inline constexpr const char* kPlanTitle = "Placement of diffusers";

// The positions of a row of diffusers along one side that lie inside the
// space: from first, spacing apart, at most count of them up to side. A
// spacing of 0 puts every further diffuser onto the first, so only that one
// is given.
std::vector<double> rowPositions(double first, double spacing, int count, double side);

// The plan of the space with the diffusers to scale on an image of the given
// size: the placement frame, each diffuser as its face circle (drawn at least
// a few pixels wide) and the dimensions X1, dl, X2 along the length and X3,
// db, X4 across it. A space with a dimension that is not positive gives an
// empty drawing.
results::Drawing variablePlanDrawing(const model::DesignState& state, double imageWidth,
                                     double imageHeight, const model::NumberFormat& format);

// The values under the drawing of the placement view.
std::vector<std::string> variablePlanPanel(const model::DesignState& state,
                                           const model::NumberFormat& format);

} // namespace orx::variable
