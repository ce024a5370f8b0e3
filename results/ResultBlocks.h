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

// The band lines of the sound power of one diffuser as the ceiling and slot
// diffusers print them, "Lw63 = ..." to "... LwA = ... NR = ..." (id
// "soundPower", marking LwA), LwA in whole decibels or, where lwaTenths is
// set, with a tenth; levels that cannot be rated give their error line in
// place of the bands.
void addDiffuserSoundPowerLevels(ResultSheet& sheet, const engine::SoundPower& power,
                                 bool lwaTenths, const model::NumberFormat& format);

// "Sound pressure level in space at H1 m :" (id "soundPressureHeading") and
// the band lines of all terminals (id "soundPressure", marking LpA and NR),
// or the error line in place of the bands.
void addSoundPressure(ResultSheet& sheet, const model::DesignState& state,
                      const engine::SoundPressure& pressure, const model::NumberFormat& format);

// The pressure drop and the sound block of a wall terminal whose tables may
// not cover the operating point: dropLine where the drop was computed, the
// sound increment and the reverberation time, then the sound power under
// powerHeading and the sound pressure in the space, each where computed or
// where its levels cannot be rated; outside the tables the sound is left
// out.
void addTableSound(ResultSheet& sheet, const model::DesignState& state,
                   const engine::TableSound& sound, const std::string& dropLine,
                   const std::string& powerHeading, const model::NumberFormat& format);

} // namespace orx::results
