#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <memory>

namespace orx::variable {

inline constexpr const char* kHeatingIsovelMessage =
    "The throw length for heating is calculated with 0.20 m/s isovel !";
inline constexpr const char* kShortHeatingThrowMessage =
    "The throw length for heating might be too small !";

// The variable diffuser window "Variable Diffuser RX-80", which has the
// "Results" and "Definitions" pages and no chart. Its Results give the
// design, the vane angle and throw of the operation the options select (or
// the message of its status, also told in a box), the "Angle=f(dtz)" list,
// the pressure drop and the sound; the key figures judge the velocity by
// the throw to the permissible velocity against the distance to the
// occupied zone, and add the vane angle and dtz.
std::unique_ptr<results::ResultWindowContent>
variableWindowContent(const model::DesignState& state, const engine::ProductData& data,
                      const model::NumberFormat& format);

} // namespace orx::variable
