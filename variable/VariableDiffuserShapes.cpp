#include "variable/VariableDiffuserShapes.h"

namespace orx::variable {

std::vector<results::Point> circle(results::Point centre, double radiusX, double radiusZ) {
    return results::ellipsePoints(centre, radiusX, radiusZ, kCircleSegments);
}

} // namespace orx::variable
