#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"

class QWidget;

namespace orx::placement::ui {
class PlacementView;
}

namespace orx::diffusers::ui {

// The placement view of the ceiling diffusers: the plan of the space seen
// from the top with the grid of diffusers to scale, and the eight placement
// values beneath it.
placement::ui::PlacementView* createDiffuserPlacementView(const model::DesignState& state,
                                                          const model::NumberFormat& format,
                                                          QWidget* owner);

// Opens the view modally over owner and destroys it when it closes.
void showDiffuserPlacementView(const model::DesignState& state, const model::NumberFormat& format,
                               QWidget* owner);

} // namespace orx::diffusers::ui
