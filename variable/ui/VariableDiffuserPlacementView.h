#pragma once

#include "placement/ui/PlacementView.h"

namespace orx::variable::ui {

// The placement view of the variable diffusers: the plan of the space with
// the rows of diffusers.
placement::ui::PlacementView* createVariablePlacementView(const model::DesignState& state,
                                                          const model::NumberFormat& format,
                                                          QWidget* owner);

} // namespace orx::variable::ui
