#pragma once

#include "engine/RoomAcoustics.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultSheet.h"

#include <string>

namespace orx::results {

// The blocks the Results pages of every family print alike, each added to a
// sheet with its line ids and the figures it marks.

// How the design conditions name their values: the wall terminals print
// the bare values ("Optimal operative temperature : 22.0 °C"), the ceiling
// terminals name them ("... : to = 22.0 °C").
enum class ConditionNames { plain, symbols };

// "Permissible mean air velocity in occupied zone", "Optimal operative
// temperature", "Supply air temperature", "Temperature difference" (ids
// "permissibleVelocity", "to", "tz", "dtz").
void addDesignConditions(ResultSheet& sheet, const model::DesignState& state,
                         double permissibleVelocity, double dtz, ConditionNames names,
                         const model::NumberFormat& format);

// A mean air velocity line (see velocityLine) with its figure.
void addVelocity(ResultSheet& sheet, std::string_view id, const char* valueTemplate,
                 const char* belowTemplate, float v, const model::NumberFormat& format);

// The velocities of a jet at the occupied zone level (vH1) and at the floor
// (vH2), where the jet was computed, marking vH1 and, as the family's own
// figures, vH2 and the supply temperature difference dtz.
void addZoneVelocities(ResultSheet& sheet, bool computed, float vH1, float vH2, double dtz,
                       const model::NumberFormat& format);

// The pressure-drop line as given (id "dpt"), marked as the key figure.
void addPressureDrop(ResultSheet& sheet, const std::string& line, double dpt);

// The sound increment and, where the family prints it, the reverberation
// time, each only where it is set (ids "soundIncrement",
// "reverberationTime").
void addRoomAcoustics(ResultSheet& sheet, const model::DesignState& state, bool reverberation,
                      const model::NumberFormat& format);

// The family's heading of the sound power of one terminal (id
// "soundPowerHeading") and its band lines (id "soundPower", marking LwA);
// levels that cannot be rated give their error line in place of the bands.
void addSoundPower(ResultSheet& sheet, const std::string& heading, const engine::SoundPower& power,
                   const model::NumberFormat& format);

// "Sound pressure level in space at H1 m :" (id "soundPressureHeading") and
// the band lines of all terminals (id "soundPressure", marking LpA and NR),
// or the error line in place of the bands.
void addSoundPressure(ResultSheet& sheet, const model::DesignState& state,
                      const engine::SoundPressure& pressure, const model::NumberFormat& format);

// The sound block of a family whose sound power comes from tables that may
// not cover the operating point (computed.power: its code, 0 where the
// tables gave the levels, and the levels) and whose sound pressure is
// computed from a computed power only (computed.pressure alike): the power
// and then the pressure, each where computed or where its levels cannot be
// rated; outside the tables the block is left out.
template <typename Computed>
void addTableSoundLevels(ResultSheet& sheet, const model::DesignState& state,
                         const std::string& powerHeading, const Computed& computed,
                         const model::NumberFormat& format) {
    const auto& power = computed.power;
    if (power.code != 0) {
        if (power.power.status != engine::AcousticsStatus::ok) {
            addSoundPower(sheet, powerHeading, power.power, format);
        }
        return;
    }
    addSoundPower(sheet, powerHeading, power.power, format);
    const auto& pressure = computed.pressure;
    if (pressure.code == 0 || pressure.pressure.status != engine::AcousticsStatus::ok) {
        addSoundPressure(sheet, state, pressure.pressure, format);
    }
}

} // namespace orx::results
