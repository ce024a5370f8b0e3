#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"

class QWidget;

namespace orx::placement::ui {
class PlacementView;
}

namespace orx::variable::ui {

// The variable diffuser placement view: the plan of the space with the
// diffusers to scale.
placement::ui::PlacementView* createVariablePlacementView(const model::DesignState& state,
                                                          const model::NumberFormat& format,
                                                          QWidget* owner);

// Opens the view modally over owner and destroys it when it closes.
void showVariablePlacementView(const model::DesignState& state, const model::NumberFormat& format,
                               QWidget* owner);

} // namespace orx::variable::ui
