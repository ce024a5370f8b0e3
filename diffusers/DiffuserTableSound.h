#pragma once

#include "diffusers/DiffuserTableModel.h"
#include "engine/RoomAcoustics.h"

namespace orx::model {
struct DesignState;
}

namespace orx::diffusers::table {

// The pressure drop and the sound power of the table models hold the fully
// opened diffuser: rows by the air flow q, linear in q between two rows (a
// flow on a grid value reads that row only). The regulation is not applied.
inline constexpr double kTableRegulation = 100.0;

// Status of the pressure drop and the sound power: 1 (vH1Status::flow) for
// an air flow outside the grid, quotientStatus::noData for a field without a
// value.
TableValue Diffuser_dpt(const engine::ProductData& data, const DiffuserJetInputs& in);

// The sound power of one diffuser after the band post-processing (sound
// increment added, negative bands raised to 0, LwA and NR).
using TableSoundPower = engine::TerminalSoundPower;
TableSoundPower Diffuser_Lw(const engine::ProductData& data, const DiffuserJetInputs& in,
                            double soundIncrement);

// The area S in the directivity argument f sqrt(S), m2: the free area of the
// swirl face, a tenth of the face dimension squared.
double directivityArea(int type, int size);

// The sound power of one diffuser and the sound pressure of all of them at
// the receiver; the pressure is computed only when the power is.
struct TableSoundPressure {
    TableSoundPower power;
    engine::SoundPressure pressure;
};
TableSoundPressure Diffuser_Lp(const engine::ProductData& data, const model::DesignState& state,
                               const engine::RoomPoint& receiver);

} // namespace orx::diffusers::table
