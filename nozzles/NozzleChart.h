#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/JetChart.h"

namespace orx::nozzles {

// The "Air diffusion" chart of the nozzle windows, in the vertical section
// along the space: the jet of a wall nozzle or of a duct nozzle (and its
// mirror image from the opposite wall or duct), or the jet a ceiling nozzle
// blows down, with its centre line and its boundaries at 0.2 m/s, 0.1 m/s and
// the permissible velocity; a warm ceiling jet with the fountain it turns
// into and its maximum throw; "Vol = %1.1f l/s". Marked when a cooled
// ceiling jet meets a wall before it reaches the floor level, which the model
// does not cover.
results::MarkedChart nozzleChart(const model::DesignState& state, const model::NumberFormat& format,
                                 results::ChartCanvas canvas = results::kChartImage);

} // namespace orx::nozzles
