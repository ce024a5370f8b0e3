#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"
#include "slots/SmallSlotJetModel.h"

#include <string>

namespace orx::engine {
class ProductData;
}

namespace orx::slots {

// "Cooling ( Coanda effect ) - One sided" ... "Heating - Wall": the supply
// of an SL-10, SL-20 or SL-30 design as its Results page names it.
std::string smallSlotSupplyText(int supply);

// The Results page of a design and the figures the size selection compares,
// from the same evaluation: vH1 is the highest velocity line at the occupied
// zone level, "vfloor" the highest at the floor level, then dtz and, in the
// heating modes, the throw h1 to the permissible velocity (which the
// velocity criterion is judged by); the first line outside the model's
// range, or without a sound figure, is the error line.
struct SmallSlotResults {
    results::PageText page;
    results::KeyFigures figures;
};
SmallSlotResults smallSlotResults(const model::DesignState& state, const SmallSlotInputs& in,
                                  const engine::ProductData& data,
                                  const model::NumberFormat& format);

// The "Results" page of the SL-10, SL-20 and SL-30 window (TForm30): the
// design, the velocity and temperature lines of the supply mode (or the
// heating throws), the pressure drop and the sound of one diffuser and of
// all of them in the room. `in` carries the wall-jet angle the window shows.
results::PageText smallSlotResultsText(const model::DesignState& state, const SmallSlotInputs& in,
                                       const engine::ProductData& data,
                                       const model::NumberFormat& format);

} // namespace orx::slots
