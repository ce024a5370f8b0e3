#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <memory>

namespace orx::grilles {

inline constexpr const char* kLowSupplyVelocityWarning =
    "Effective supply velocity is below the critical value of 1.0 m/s !";

// The grille window "Grilles": the chart of the grille jet; the Results page
// with the design, the jet velocities, the damper with its pressure drop, the
// sound power of one grille and the sound pressure of all of them in the
// room (lines whose operation fails are left out; a low effective supply
// velocity is a warning beside it); the Definitions; the report; and the
// chart menu's point of separation and placement view.
std::unique_ptr<results::ResultWindowContent>
grilleWindowContent(const model::DesignState& state, const engine::ProductData& data,
                    const model::NumberFormat& format);

} // namespace orx::grilles
