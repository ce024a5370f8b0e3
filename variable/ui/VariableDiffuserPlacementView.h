#pragma once

#include "placement/ui/PlacementView.h"

namespace orx::variable::ui {

// The variable diffuser placement view: the plan of the space with the
// diffusers to scale.
placement::ui::PlacementView* createVariablePlacementView(const model::DesignState& state,
                                                          const model::NumberFormat& format,
                                                          QWidget* owner);

} // namespace orx::variable::ui
