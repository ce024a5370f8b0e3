#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Drawing.h"
#include "results/ElevationChart.h"
#include "results/JetEnvelope.h"
#include "slots/SmallSlotJetModel.h"

#include <vector>

namespace orx::slots {

// The charts of the SL-10, SL-20 and SL-30 window, one per supply mode.
enum class SmallSlotChartKind {
    none,           // the supply temperature does not suit the mode
    ceilingCooling, // modes 0 to 2
    asymmetric,     // mode 3, 2/3 to the left and 1/3 to the right
    wallJet,        // mode 4 with more than 0.3 m to the ceiling
    wallCoanda,     // mode 4 nearer the ceiling: the jet clings to it
    vertical,       // mode 5
    twoSided,       // mode 6, both sides at 60 degrees down
    inclined,       // mode 7, alternate slots at 60 degrees down
    wallHeating,    // mode 8
};
SmallSlotChartKind smallSlotChartKind(const SmallSlotInputs& in);

// The centre lines of the jets of the chart, from each diffuser to where
// they fall below `slowest` m/s, in room coordinates; a wall diffuser on the
// left wall, or on the right one.
std::vector<results::JetPath> smallSlotJetPaths(const SmallSlotInputs& in,
                                                const engine::ProductData& data, double slowest,
                                                bool rightWall = false);

// The "Air Diffusion" chart of the window: the section of the space with
// the jets of every diffuser drawn as their envelopes at the permissible
// velocity and their reach at 0.1 m/s; empty where the supply temperature
// does not suit the mode.
results::Drawing smallSlotChart(const model::DesignState& state, const SmallSlotInputs& in,
                                const engine::ProductData& data, const model::NumberFormat& format,
                                results::ChartCanvas canvas = results::kChartImage);

} // namespace orx::slots
