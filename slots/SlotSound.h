#pragma once

#include "engine/ProductData.h"
#include "engine/RoomAcoustics.h"
#include "model/DesignState.h"
#include "slots/SlotCatalogue.h"

#include <vector>

namespace orx::slots {

inline constexpr const char* kSlotPressureDropDatabase = "SLdpt";
inline constexpr const char* kSlotSoundDatabase = "SLlp";

// What the pressure drop and the sound power of one SL-40 or SL-50 diffuser
// depend on.
struct SlotOperatingPoint {
    int slots = 1;
    bool heating = false; // the vertical heating mode, which has rows of its own
    double Ls = 0.0;      // diffuser length, m
    double Vol = 0.0;     // l/s per m
    double reg = 100.0;   // %, 100 = regulation flap open
    double soundIncrement = 0.0;

    // Air flow of one diffuser, m3/h.
    double Q() const { return Ls * Vol * 3600.0 * 0.001; }

    static SlotOperatingPoint of(const model::DesignState& state);
    static SlotOperatingPoint of(const model::DesignState& state, const SlotSelection& selection);
};

// Status 0: dpt is valid; 1: the operating point gives no finite value.
using SlotPressureDrop = engine::TerminalPressureDrop;

// Status 0: the sound power is valid (the sound increment added once, to
// every band); 1: it cannot be computed (no length, no finite level).
using SlotSoundPower = engine::TerminalSoundPower;

// The sound power of one diffuser and the sound pressure of all of them at
// the receiver. Status 1 leaves both out; a pressure that cannot be formed
// (a space dimension of 0) keeps its own status.
using SlotSound = engine::TerminalSound;

// The diffusers of the ceiling arrangement, nl columns of nb each, in the
// ceiling plane (z = space height), and the receiver: under the first column
// at mid-width, at the occupied-zone level.
std::vector<engine::RoomPoint> slotTerminals(const model::DesignState& state);
engine::RoomPoint slotReceiver(const model::DesignState& state);

// The area whose root enters the directivity argument f * sqrt(A): the
// slots' jet width times the slot count times the length, m2.
double directivityArea(int type, int slots, double Ls);

} // namespace orx::slots

namespace orx::slots::sl40 {
SlotPressureDrop Diffuser_dpt(const engine::ProductData& data, const SlotOperatingPoint& point);
SlotSoundPower soundPower(const engine::ProductData& data, const SlotOperatingPoint& point);
SlotSound Diffuser_Lp(const engine::ProductData& data, const model::DesignState& state);
} // namespace orx::slots::sl40

namespace orx::slots::sl50 {
SlotPressureDrop Diffuser_dpt(const engine::ProductData& data, const SlotOperatingPoint& point);
SlotSoundPower soundPower(const engine::ProductData& data, const SlotOperatingPoint& point);
SlotSound Diffuser_Lp(const engine::ProductData& data, const model::DesignState& state);
} // namespace orx::slots::sl50
