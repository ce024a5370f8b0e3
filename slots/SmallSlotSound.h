#pragma once

#include "slots/SlotCatalogue.h"
#include "slots/SlotSound.h"

#include <string>
#include <vector>

namespace orx::slots {

// What the pressure drop and the sound of one SL-10, SL-20 or SL-30 diffuser
// depend on.
struct SmallSlotOperatingPoint {
    int type = kSl10;
    int slots = 1;
    int supply = 0;
    double Ls = 0.0;  // diffuser length, m
    double Vol = 0.0; // l/s per m
    double reg = 100.0;
    double soundIncrement = 0.0;

    static SmallSlotOperatingPoint of(const model::DesignState& state);
    static SmallSlotOperatingPoint of(const model::DesignState& state,
                                      const SlotSelection& selection);
};

// The air flows, l/s (per metre for the pressure drop, of one diffuser for
// the sound), the tables of a model and slot count cover; rows follow in
// steps of 10 from the lowest.
struct SmallSlotFlowRange {
    double lowest = 0.0;
    double highest = 0.0;
};
SmallSlotFlowRange smallSlotFlowRange(int type, int slots);

// The diffusers of a wall arrangement (nb along the supply wall at the
// installation height) and the receiver at mid-width in front of that wall
// at the occupied-zone level.
std::vector<engine::RoomPoint> smallSlotWallTerminals(const model::DesignState& state);
engine::RoomPoint smallSlotWallReceiver(const model::DesignState& state);

// The area whose root enters the directivity argument: the slot exit area
// per metre and slot times the slot count times the length, m2.
double smallSlotDirectivityArea(int type, int slots, double Ls);

} // namespace orx::slots

namespace orx::slots::tform30 {
// Status 1 outside the air-flow range of the model's table.
SlotPressureDrop Diffuser_dpt(const engine::ProductData& data,
                              const SmallSlotOperatingPoint& point);
SlotSoundPower soundPower(const engine::ProductData& data, const SmallSlotOperatingPoint& point);
// Ceiling directivity in the ceiling modes, corner directivity in the wall
// modes.
SlotSound Diffuser_Lp(const engine::ProductData& data, const model::DesignState& state);
} // namespace orx::slots::tform30
