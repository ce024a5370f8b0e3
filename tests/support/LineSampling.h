#pragma once

#include "results/Drawing.h"

#include <cmath>
#include <vector>

namespace orx::testing {

// A polyline resampled at equal steps along its length, from its first
// point on, for tests that look at the shape of a drawn line.
inline std::vector<results::Point> resampled(const std::vector<results::Point>& line, double step) {
    std::vector<results::Point> result{line.front()};
    double carried = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const results::Point a = line[i - 1];
        const results::Point b = line[i];
        const double length = std::hypot(b.x - a.x, b.z - a.z);
        double at = step - carried;
        for (; at <= length; at += step) {
            result.push_back({a.x + at / length * (b.x - a.x), a.z + at / length * (b.z - a.z)});
        }
        carried = length - (at - step);
    }
    return result;
}

} // namespace orx::testing
