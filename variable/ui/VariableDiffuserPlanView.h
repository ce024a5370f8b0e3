#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"

class QWidget;

namespace orx::placement::ui {
class PlacementView;
}

namespace orx::variable::ui {

// The variable diffuser placement view `TForm27`: the plan of the space with
// the diffusers to scale.
placement::ui::PlacementView* createVariablePlanView(const model::DesignState& state,
                                                     const model::NumberFormat& format,
                                                     QWidget* owner);

// Opens the view modally over owner and destroys it when it closes.
void showVariablePlanView(const model::DesignState& state, const model::NumberFormat& format,
                          QWidget* owner);

} // namespace orx::variable::ui
