#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Drawing.h"
#include "results/ElevationChart.h"

namespace orx::engine {
class ProductData;
}

namespace orx::variable {

// The report's "Air diffusion" picture: the section of the space along its
// length with the diffusers of the first row at the installation height and
// their throw h1 drawn downwards from each of them, on the chart frame of
// every result window.
results::Drawing variableElevation(const model::DesignState& state, const engine::ProductData& data,
                                   const model::NumberFormat& format, results::ChartCanvas canvas);

} // namespace orx::variable
