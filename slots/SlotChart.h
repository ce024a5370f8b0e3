#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Drawing.h"
#include "results/ElevationChart.h"
#include "results/JetEnvelope.h"

#include <vector>

namespace orx::slots {

// The "Air Diffusion" chart of the SL-40 and SL-50 windows. Cooling in one of
// the cooling modes draws the ceiling cooling chart: the Coanda jets of every
// diffuser along the ceiling, down the walls or, where two jets meet between
// diffusers, down together, and on along the floor; heating in the vertical
// mode draws the vertical heating chart, the jets blown straight down. Each
// jet is drawn as its envelope at the permissible velocity and its reach at
// 0.1 m/s. Any other combination leaves the image empty.
results::Drawing slotChart(const model::DesignState& state, const model::NumberFormat& format,
                           results::ChartCanvas canvas = results::kChartImage);

// The centre line of one jet of the chart, as sections from the diffuser on:
// at each point the distance s along the jet gives the width 0.2 s of its
// Gaussian profile and the jet model its centre-line velocity. The path ends
// where the velocity falls below `slowest`; the corners are where it turns
// down a wall (or between two diffusers) and along the floor.
struct SlotJetPath {
    results::JetPath path;
    bool reachesFloor = false;
};
std::vector<SlotJetPath> slotJetPaths(const model::DesignState& state, double slowest);

// The spread of a slot jet: the width of its profile per metre of path.
inline constexpr double kSlotJetSpread = 0.2;

} // namespace orx::slots
