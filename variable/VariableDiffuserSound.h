#pragma once

#include "engine/ProductData.h"
#include "engine/RoomAcoustics.h"
#include "model/DesignState.h"

#include <span>
#include <vector>

namespace orx::variable {

inline constexpr const char* kPressureDropDatabase = "RX80dpt";
inline constexpr const char* kSoundDatabase = "RX80lp";
inline constexpr const char* kMinimumDistanceDatabase = "RX80mind";
inline constexpr const char* kMinimumDistanceTable = "RX80mind";

// The air-flow records q (m3/h) of a size's pressure-drop and sound tables.
std::span<const double> flowRecords(int size);

// Where a diffuser works: its air flow q = 3.6 Vol (m3/h) and vane angle.
struct OperatingPoint {
    int size = 0;
    double q = 0.0;     // m3/h
    double angle = 0.0; // degrees
};

// Status 0: dpt is valid; 1: q or the angle lies outside the table.
using PressureDrop = engine::TerminalPressureDrop;
PressureDrop Diffuser_dpt(const engine::ProductData& data, const OperatingPoint& point);

// Status 0: the sound power is valid (band post-processing done); 1: the
// operating point lies outside the tables; 2: the levels cannot be rated.
using SoundPowerResult = engine::TerminalSoundPower;
// The band levels of one diffuser: the overall level of group 8 plus the
// relative band levels of group 9, with the sound increment.
SoundPowerResult Diffuser_Lw(const engine::ProductData& data, const OperatingPoint& point,
                             double soundIncrement);

// Every diffuser of the placement at the installation height, the receiver in
// the middle of the room at the top of the occupied zone, the stepped ceiling
// directivity at f * sqrt(Aeff).
using SoundResult = engine::TerminalSound;
std::vector<engine::RoomPoint> diffuserPositions(const model::DesignState& state);
engine::RoomPoint diffuserReceiver(const model::DesignState& state);
SoundResult Diffuser_Lp(const engine::ProductData& data, const model::DesignState& state,
                        double angle);

// The minimum distance between diffusers of a size at veff, m; veff outside
// the table's records is taken at its nearest end.
inline constexpr std::array<double, 13> kMinimumDistanceVelocities{
    0.5, 0.7, 0.9, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0};
double Diffuser_MinimumDistance(const engine::ProductData& data, int size, double veff);

} // namespace orx::variable
