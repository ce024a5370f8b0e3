#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Drawing.h"

namespace orx::variable {

// The characteristic-curve picture of the page, from the product tables the
// window reads: the RX-80's throw h1 against the air flow of the selected
// size at the vane angles of the mode (cooling 30, 40, 50, heating 45, 60,
// 90 degrees) with the design's point and the room above the occupied zone,
// or the RX-80TR's vane angle against the supply air temperature for 0 to 4
// metal rings with the design's temperature.
inline constexpr double kCurvesWidth = 360.0;
inline constexpr double kCurvesHeight = 240.0;
results::Drawing Diffuser_CharacteristicCurves(const model::DesignState& state,
                                               const engine::ProductData& data,
                                               const model::NumberFormat& format);

} // namespace orx::variable
