#pragma once

#include "results/Drawing.h"

#include <vector>

namespace orx::variable {

// The corners of the polygon a circle of the drawings is drawn as.
inline constexpr int kCircleSegments = 24;

// A closed circle of room radii radiusX and radiusZ around centre, as a
// polyline's points: the diffuser's face in the plan, and, with radii that
// make it round on the canvas, the mark of the design's point on the curves.
std::vector<results::Point> circle(results::Point centre, double radiusX, double radiusZ);

} // namespace orx::variable
