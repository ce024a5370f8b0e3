#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Drawing.h"
#include "results/ElevationChart.h"

#include <string>
#include <vector>

namespace orx::engine {
class ProductData;
}

namespace orx::variable {

inline constexpr const char* kPlanTitle = "Placement of diffusers";

// The plan of the space with the diffusers to scale on an image of the given
// size: the placement frame, each diffuser as its face circle (drawn at least
// a few pixels wide) and the dimensions X1, dl, X2 along the length and X3,
// db, X4 across it. A space with a dimension that is not positive gives an
// empty drawing.
results::Drawing variablePlanDrawing(const model::DesignState& state, double imageWidth,
                                     double imageHeight, const model::NumberFormat& format);

// The values under the drawing of the plan view.
std::vector<std::string> variablePlanPanel(const model::DesignState& state,
                                           const model::NumberFormat& format);

// The section of the space along its length with the diffusers of the first
// row at the installation height and their throw h1 drawn downwards from
// each of them, on the chart frame of every result window.
results::Drawing variableElevation(const model::DesignState& state, const engine::ProductData& data,
                                   const model::NumberFormat& format, results::ChartCanvas canvas);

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
