#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"

class QWidget;

namespace orx::placement::ui {
class PlacementView;
}

namespace orx::grilles::ui {

// The grille placement view `TForm10`: the supply wall seen from the centre
// of the space with the row of grilles to scale.
placement::ui::PlacementView* createGrillePlacementView(const model::DesignState& state,
                                                        const model::NumberFormat& format,
                                                        QWidget* owner);

// Opens the view modally over owner and destroys it when it closes.
void showGrillePlacementView(const model::DesignState& state, const model::NumberFormat& format,
                             QWidget* owner);

} // namespace orx::grilles::ui
