#include "engine/Directivity.h"

#include "engine/Interpolation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace orx::engine {

namespace {

constexpr std::size_t kBreakpointCount = 21;
using TableValues = std::array<double, kBreakpointCount>;

constexpr TableValues kBreakpoints = {10,  20,  30,  40,  50,  60,  70,  80,   90,   100, 200,
                                      300, 400, 500, 600, 700, 800, 900, 1000, 2000, 3000};

constexpr TableValues kCorner = {4.0, 4.2, 4.6, 4.7, 5.0, 5.1, 5.3, 5.5, 5.8, 5.9, 6.7,
                                 7.1, 7.3, 7.4, 7.5, 7.5, 7.6, 7.6, 7.7, 7.9, 7.9};

constexpr TableValues kNozzleCeiling = {2.0, 2.4, 2.7, 2.9, 3.1, 3.4, 3.7, 3.9, 4.1, 4.3, 5.8,
                                        6.4, 6.8, 6.9, 7.0, 7.1, 7.2, 7.3, 7.5, 7.6, 7.7};

// Q on [breakpoint i, breakpoint i + 1); the first value also holds below 10.
constexpr TableValues kSteppedCeiling = {2.0, 2.0, 2.1, 2.2, 2.3, 2.3, 2.4, 2.5, 2.5, 2.6, 3.0,
                                         3.3, 3.5, 3.6, 3.6, 3.7, 3.7, 3.8, 3.8, 3.9, 4.0};

// The interval [breakpoint i, breakpoint i + 1) that holds x, for
// 10 <= x < 3000.
std::size_t intervalOf(double x) {
    std::size_t i = 0;
    while (i + 2 < kBreakpointCount && x >= kBreakpoints[i + 1]) {
        ++i;
    }
    return i;
}

double interpolatedValue(const TableValues& values, double x) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x < kBreakpoints.front()) {
        return values.front();
    }
    if (x >= kBreakpoints.back()) {
        return values.back();
    }
    const std::size_t i = intervalOf(x);
    return interpolateLinear(x, kBreakpoints[i], values[i], kBreakpoints[i + 1], values[i + 1]);
}

} // namespace

double smerni_faktor_vogal(double x) {
    return interpolatedValue(kCorner, x);
}

namespace interpolated {
double smerni_faktor_strop(double x) {
    return interpolatedValue(kNozzleCeiling, x);
}
} // namespace interpolated

namespace stepped {
double smerni_faktor_strop(double x) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x < kBreakpoints.front()) {
        return kSteppedCeiling.front();
    }
    if (x >= kBreakpoints.back()) {
        return kSteppedCeiling.back();
    }
    return kSteppedCeiling[intervalOf(x)];
}
} // namespace stepped

} // namespace orx::engine
