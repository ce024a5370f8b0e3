#pragma once

#include "placement/ui/PlacementView.h"

namespace orx::slots::ui {

// The ceiling plan: the space seen from below with the slot diffusers to
// scale and the eight placement values under it.
placement::ui::PlacementView* createSlotCeilingView(const model::DesignState& state,
                                                    const model::NumberFormat& format,
                                                    QWidget* owner);
// The wall elevation: the left or right wall seen from the centre of the
// space with the row of diffusers.
placement::ui::PlacementView* createSlotWallView(const model::DesignState& state,
                                                 const model::NumberFormat& format, QWidget* owner);

// The view of the arrangement of the present supply mode: the wall
// elevation in a wall mode, the ceiling plan in every other.
placement::ui::PlacementView* createSlotPlacementView(const model::DesignState& state,
                                                      const model::NumberFormat& format,
                                                      QWidget* owner);

} // namespace orx::slots::ui
