#pragma once

#include "engine/AcousticsText.h"
#include "model/DesignState.h"
#include "results/ResultWindowContent.h"

#include <string>

namespace orx::results {

// The figures of a family whose computed results hold, as the wall grilles'
// and the nozzles' do, a jet with its velocities at the occupied zone level
// and at the floor (jet.code, jet.vH1, jet.vH2), a pressure drop (drop.code,
// drop.dpt), a sound power (power.code, power.power) and the sound pressure
// in the room (pressure.code, pressure.pressure); a code of 0 means the
// part was computed.

// The line the Results page prints in place of the sound levels whose
// tables give no finite level; empty when it prints the levels or nothing.
template <typename Computed> std::string soundErrorLine(const Computed& computed) {
    if (computed.power.code != 0) {
        return computed.power.power.status != engine::AcousticsStatus::ok
                   ? std::string(engine::describe(computed.power.power.status))
                   : std::string();
    }
    return computed.pressure.code != 0 &&
                   computed.pressure.pressure.status != engine::AcousticsStatus::ok
               ? std::string(engine::describe(computed.pressure.pressure.status))
               : std::string();
}

// The key figures of the size selection: vH1, and vH2 and dtz as the
// family's own.
template <typename Computed>
KeyFigures zoneVelocityKeyFigures(const Computed& computed, const model::DesignState& state) {
    KeyFigures figures;
    KeyFigure vH2{"vH2", "m/s", 2, std::nullopt};
    if (computed.jet.code == 0) {
        figures.vH1 = computed.jet.vH1;
        vH2.value = computed.jet.vH2;
    }
    figures.familyFigures.push_back(std::move(vH2));
    figures.familyFigures.push_back({"dtz", "K", 1, model::supplyTemperatureDifference(state)});
    if (computed.drop.code == 0) {
        figures.dpt = computed.drop.dpt;
    }
    if (computed.power.code == 0) {
        figures.LwA = computed.power.power.LWA;
    }
    if (computed.pressure.code == 0) {
        figures.LpA = computed.pressure.pressure.LpA;
        figures.NR = computed.pressure.pressure.NR;
    }
    figures.errorLine = soundErrorLine(computed);
    return figures;
}

} // namespace orx::results
