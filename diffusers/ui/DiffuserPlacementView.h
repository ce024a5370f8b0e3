#pragma once

#include "placement/ui/PlacementView.h"

namespace orx::diffusers::ui {

// The diffuser placement view: the plan of the space with the grid of
// diffusers and its dimensions.
placement::ui::PlacementView* createDiffuserPlacementView(const model::DesignState& state,
                                                          const model::NumberFormat& format,
                                                          QWidget* owner);

} // namespace orx::diffusers::ui
