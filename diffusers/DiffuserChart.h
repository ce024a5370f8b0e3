#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Drawing.h"
#include "results/ElevationChart.h"

#include <string>

namespace orx::diffusers {

// The "Air diffusion" chart of the formula-based diffuser windows: the
// vertical section along the space with the row of diffusers in the ceiling,
// the jets of the model's family along the ceiling, falling where two of them
// meet between the diffusers and running down the walls, drawn as their
// boundaries at the permissible velocity and at 0.1 m/s with their centre
// lines; the occupied zone; and the points the Results page evaluates (vH1
// between the first two diffusers, vL by the nearer wall at the occupied
// zone level and at the floor) with their values.
results::Drawing diffuserChart(const model::DesignState& state, const model::NumberFormat& format,
                               results::ChartCanvas canvas = results::kChartImage);

// A velocity as the chart marks it and the table window prints it:
// "symbol = %1.2f m/s", or "symbol < 0.10 m/s" below 0.1 m/s.
std::string velocityText(const char* symbol, float v, const model::NumberFormat& format);

} // namespace orx::diffusers
