#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/JetChart.h"

#include <vector>

namespace orx::grilles {

// The "Air diffusion" chart of the grille window: the jet of one grille in
// the vertical section along the space (and its mirror image from the
// opposite wall), with its centre line and its boundaries at 0.2 m/s,
// 0.1 m/s and the permissible velocity, the spreading along the ceiling,
// wall or floor it meets, and "Vol = %1.1f l/s". Marked when the one-wall
// cooling jet runs along the ceiling: only then does the separation point of
// a cooled jet apply.
results::MarkedChart grilleChart(const model::DesignState& state, const model::NumberFormat& format,
                                 results::ChartCanvas canvas = results::kChartImage);

// The boundary velocities drawn, fastest first: 0.2, 0.1 and the permissible
// velocity (left out when it equals one of the other two).
std::vector<double> boundaryVelocities(double permissibleVelocity);

} // namespace orx::grilles
