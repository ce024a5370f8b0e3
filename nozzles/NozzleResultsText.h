#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "nozzles/NozzleJetModel.h"
#include "nozzles/NozzleSound.h"
#include "results/ResultWindowContent.h"

#include <optional>
#include <string>

namespace orx::engine {
class ProductData;
}

namespace orx::nozzles {

inline constexpr const char* kLowNozzleVelocityWarning =
    "Effective supply velocity is below the critical value of 1.0 m/s !";

inline constexpr const char* kImpingementMessage =
    "Impingement with a wall surface is not included for cooling !";

// The operations of the nozzle window's Results page for one design, each
// with its code. The sound pressure is only computed when the sound power
// lies within the tables.
struct NozzleResults {
    NozzleJetVelocities jet;
    NozzlePressureDrop drop;
    NozzleSoundPower power;
    NozzleSoundPressure pressure;
};
NozzleResults nozzleResults(const model::DesignState& state, const engine::ProductData& data);

// The "Results" page of the nozzle window of the design's arrangement: the
// design, the jet velocities (and, for a warm ceiling jet, its throw), the
// pressure drop and the sound power of one nozzle in its installation and
// the sound pressure of all of them in the room. Lines whose operation fails
// are left out. The warning about a low outlet velocity comes as a side
// message.
results::PageText nozzleResultsText(const model::DesignState& state,
                                    const engine::ProductData& data,
                                    const model::NumberFormat& format);

// The "Definitions" page of the window of the design's arrangement.
std::string nozzleDefinitionsText(const model::DesignState& state);

// "Penetration Distance for Heating": the maximum throw of a warm ceiling
// jet; none in cooling, for another arrangement, or when the jet reaches the
// floor.
std::optional<std::string> penetrationDistanceMessage(const model::DesignState& state,
                                                      const model::NumberFormat& format);

} // namespace orx::nozzles
