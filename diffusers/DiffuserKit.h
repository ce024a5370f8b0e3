#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <memory>
#include <optional>

namespace orx::diffusers {

// The estimated separation point of the regression family's cooled jet as
// the Results page reports it: only for those models and from 1.5 m on.
std::optional<float> reportedSeparationPoint(const model::DesignState& state);

// The window the Diffusers page's Calculate opens: the table window for
// RX-20, RX-40, RX-50 and RX-60, the model's own formula window for the
// others (see DiffuserTableKit.h). The window of a formula-based ceiling
// diffuser, one for each model, titled
// "Diffusers": the chart of the model's jets; the Results page with the
// design, the velocities between the diffusers and by the wall, the
// temperature differences (the regression family) or quotients (the
// wall-jet family), the separation point of the regression family, the
// pressure drop, the sound power of one diffuser and the sound pressure of
// all of them in the middle of the space (a line whose operation fails is
// left out); the Definitions; the report; and the chart menu's point of
// separation and placement view.
//
// Its key figures: the higher of the velocities between the diffusers and
// by the wall at the occupied zone level as vH1 and the velocity by the wall
// at the floor level (both taken as 0 where a resting jet's fitted velocity
// runs below it), dtz, dpt, the sound power and the sound pressure.
std::unique_ptr<results::ResultWindowContent>
diffuserWindowContent(const model::DesignState& state, const engine::ProductData& data,
                      const model::NumberFormat& format);

} // namespace orx::diffusers
