#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <string>

namespace orx::engine {
class ProductData;
}

namespace orx::diffusers {

// The "Results" page of the window of the table models (TForm12): the
// design, the velocities between the diffusers and by the wall, the
// temperature quotients, the pressure drop, the sound power of one diffuser
// and the sound pressure of all of them in the middle of the space. A result
// the tables cannot give is printed with the error line of its status; the
// velocity and the quotient between the diffusers are left out for a single
// diffuser.
results::PageText diffuserTableResultsText(const model::DesignState& state,
                                           const engine::ProductData& data,
                                           const model::NumberFormat& format);

// The "Results" page together with the figures the size selection compares,
// taken from the same look-ups as its lines: vH1 is the higher of the
// velocities between the diffusers and by the wall (the wall jet's at the
// occupied zone level), the floor velocity is not given by the tables, the
// error line is the first one the page prints.
struct DiffuserTableEvaluation {
    results::PageText page;
    results::KeyFigures figures;
};
DiffuserTableEvaluation evaluateDiffuserTable(const model::DesignState& state,
                                              const engine::ProductData& data,
                                              const model::NumberFormat& format);

// The "Definitions" page of TForm12, with its note on the temperature
// quotients.
std::string diffuserTableDefinitionsText();

} // namespace orx::diffusers
