#pragma once

#include "placement/ui/PlacementView.h"

namespace orx::grilles::ui {

// The grille placement view: the supply wall seen from the centre of the space
// with the row of grilles to scale.
placement::ui::PlacementView* createGrillePlacementView(const model::DesignState& state,
                                                        const model::NumberFormat& format,
                                                        QWidget* owner);

} // namespace orx::grilles::ui
