#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <optional>
#include <string>

namespace orx::engine {
class ProductData;
}

namespace orx::diffusers {

// The mean air velocities of the Results page, each left out where its
// operation fails: between the diffusers at the distance H1 (more than one
// diffuser along the space only), by the nearer wall at the occupied zone
// level and at the floor level.
struct DiffuserVelocities {
    std::optional<float> between;
    std::optional<float> occupiedZone;
    std::optional<float> floor;
};
DiffuserVelocities diffuserVelocities(const model::DesignState& state);

// The "Results" page of the window of the selected formula-based diffuser
// (TForm20 to TForm25): the design, the velocities between the diffusers and
// by the wall, the temperature differences or quotients, the separation
// point of the regression family, the pressure drop, the sound power of one
// diffuser and the sound pressure of all of them in the middle of the space.
// A line whose operation fails is left out.
results::PageText diffuserResultsText(const model::DesignState& state,
                                      const engine::ProductData& data,
                                      const model::NumberFormat& format);

// The "Definitions" page of the window of a diffuser type.
std::string diffuserDefinitionsText(int type);

// The estimated separation point of the regression family's cooled jet as
// the Results page reports it: only for those models and from 1.5 m on.
std::optional<float> reportedSeparationPoint(const model::DesignState& state);

} // namespace orx::diffusers
