#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <string>

namespace orx::engine {
class ProductData;
}

namespace orx::variable {

inline constexpr const char* kHeatingIsovelMessage =
    "The throw length for heating is calculated with 0.20 m/s isovel !";
inline constexpr const char* kShortHeatingThrowMessage =
    "The throw length for heating might be too small !";

// The "Results" page of the variable diffuser window (TForm26): the design,
// the vane angle and throw of the operation the options select (or the
// message of its status), the pressure drop and the sound. The message boxes
// of the operation come as side messages.
results::PageText variableResultsText(const model::DesignState& state,
                                      const engine::ProductData& data,
                                      const model::NumberFormat& format);

// The "Definitions" page of the window.
std::string variableDefinitionsText();

} // namespace orx::variable
