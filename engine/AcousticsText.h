#pragma once

#include "engine/RoomAcoustics.h"
#include "model/NumberFormat.h"

#include <string>

namespace orx::engine {

// The Results lines of the room acoustics, each starting with its line feed
// and with the user's decimal separator. The heading of the sound power
// block is the family's own.

// "\nLW63 = ... LW1000 = ... dB" and "\nLW2000 = ... LWA = ... dB(A)   NR = ..."
std::string soundPowerLines(const SoundPower& soundPower, const model::NumberFormat& format);

// "\nSound pressure level in space at 1.8 m :"
std::string soundPressureHeading(double occupiedZoneHeight, const model::NumberFormat& format);

// "\nLp63 = ..." and "\nLp2000 = ... LpA = ... dB(A)   NR = ..."
std::string soundPressureLines(const SoundPressure& soundPressure,
                               const model::NumberFormat& format);

// The increment line when soundIncrement > 0, else nothing.
std::string soundIncrementLine(double soundIncrement, const model::NumberFormat& format);

// The reverberation line when reverberationTime > 0, else nothing.
std::string reverberationTimeLine(double reverberationTime, const model::NumberFormat& format);

} // namespace orx::engine
