#pragma once

#include "placement/ui/PlacementView.h"

namespace orx::diffusers::ui {

// The placement view of the ceiling diffusers: the plan of the space seen
// from the top with the grid of diffusers to scale, and the eight placement
// values beneath it.
placement::ui::PlacementView* createDiffuserPlacementView(const model::DesignState& state,
                                                          const model::NumberFormat& format,
                                                          QWidget* owner);

} // namespace orx::diffusers::ui
