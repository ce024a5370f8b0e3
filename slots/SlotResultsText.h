#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"
#include "slots/SlotJetModel.h"
#include "slots/SlotSound.h"

#include <string>
#include <vector>

namespace orx::engine {
class ProductData;
}

namespace orx::slots {

// What a line in place of a velocity says when the buoyancy term has no real
// value at its point.
inline constexpr const char* kOutsideModelRange = " - the point lies outside the model's range";

// One velocity or temperature line of the SL-40/SL-50 Results page: what the
// supply mode evaluates, where, and under which label.
struct JetLine {
    enum class Kind { velocity, temperature };
    Kind kind = Kind::velocity;
    std::string label; // formatted up to the value: "...( L=3.6m ) : vL"
    JetValue value;    // the velocity, or dtL
};

// The velocity lines and then the temperature lines of the design, in the
// order the Results page prints them; a line whose function returned
// kJetNotValid is not in the list.
std::vector<JetLine> slotJetLines(const model::DesignState& state,
                                  const model::NumberFormat& format);

// The pressure drop and the sound of the Results page for one design, each
// with its status, by the model's tables.
struct SlotResults {
    SlotPressureDrop drop;
    SlotSound sound;
};
SlotResults slotResults(const model::DesignState& state, const engine::ProductData& data);

// "Cooling ( Coanda effect ) - One sided" ... "Heating - Vertical".
std::string supplyText(int supply);

// The "Results" page of the SL-40 and SL-50 windows (TForm17, TForm18): the
// design, the jet lines of the supply mode, the pressure drop and the sound
// of one diffuser and of all of them in the room.
results::PageText slotResultsText(const model::DesignState& state, const engine::ProductData& data,
                                  const model::NumberFormat& format);

// The "Definitions" page of the slot windows.
std::string slotDefinitionsText();

} // namespace orx::slots
