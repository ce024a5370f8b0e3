#pragma once

#include "grilles/GrilleJetModel.h"
#include "grilles/GrilleSound.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <string>

namespace orx::engine {
class ProductData;
}

namespace orx::grilles {

inline constexpr const char* kLowSupplyVelocityWarning =
    "Effective supply velocity is below the critical value of 1.0 m/s !";

// The operations of the grille window's Results page for one design, each
// with its code. The sound pressure is only computed when the sound power
// lies within the tables (otherwise its code stays 1 with no levels).
struct GrilleResults {
    JetVelocities jet;
    GrillePressureDrop drop;
    GrilleSoundPower power;
    GrilleSoundPressure pressure;
};
GrilleResults grilleResults(const model::DesignState& state, const engine::ProductData& data);

// The "Results" page of the grille window (TForm9): the design, the jet
// velocities, the damper with its pressure drop, the sound power of one
// grille and the sound pressure of all of them in the room. Lines whose
// operation fails are left out. The warning about a low effective supply
// velocity comes as a side message.
results::PageText grilleResultsText(const model::DesignState& state,
                                    const engine::ProductData& data,
                                    const model::NumberFormat& format);

// The "Definitions" page of the grille window.
std::string grilleDefinitionsText();

} // namespace orx::grilles
