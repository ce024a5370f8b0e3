#include "variable/VariableDiffuserShapes.h"

#include <cmath>
#include <numbers>

namespace orx::variable {

namespace {

constexpr int kCircleSegments = 24;

} // namespace

std::vector<results::Point> circle(results::Point centre, double radiusX, double radiusZ) {
    std::vector<results::Point> points;
    for (int k = 0; k <= kCircleSegments; ++k) {
        const double a = 2.0 * std::numbers::pi * k / kCircleSegments;
        points.push_back({centre.x + radiusX * std::cos(a), centre.z + radiusZ * std::sin(a)});
    }
    return points;
}

} // namespace orx::variable
