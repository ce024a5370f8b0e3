#pragma once

namespace orx::engine {

// The straight line through (x0, y0) and (x1, y1) at x. Two equal abscissae
// give y0 rather than a division by zero: product tables repeat a breakpoint
// where a curve has a step.
inline double interpolateLinear(double x, double x0, double y0, double x1, double y1) {
    if (x1 == x0) {
        return y0;
    }
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

} // namespace orx::engine
