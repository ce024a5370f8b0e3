#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <memory>

namespace orx::nozzles {

inline constexpr const char* kLowNozzleVelocityWarning =
    "Effective supply velocity is below the critical value of 1.0 m/s !";

inline constexpr const char* kImpingementMessage =
    "Impingement with a wall surface is not included for cooling !";

// The nozzle window "Nozzles" of the design's arrangement (one for the walls,
// one for the ceiling, one for the ducts): the chart of the nozzle jets; the
// Results page with the design, the jet velocities (and, for a warm ceiling
// jet, its throw), the pressure drop and the sound power of one nozzle in its
// installation and the sound pressure of all of them in the room (lines whose
// operation fails are left out; a low outlet velocity is a warning beside
// it); the Definitions of the arrangement; the report; the chart menu's
// placement view and, for the ceiling, the penetration distance; and the
// notice of a cooled ceiling jet that meets a wall.
std::unique_ptr<results::ResultWindowContent>
nozzleWindowContent(const model::DesignState& state, const engine::ProductData& data,
                    const model::NumberFormat& format);

} // namespace orx::nozzles
