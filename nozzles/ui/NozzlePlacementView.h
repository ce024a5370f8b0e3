#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"

class QWidget;

namespace orx::placement::ui {
class PlacementView;
}

namespace orx::nozzles::ui {

// The nozzle placement view: the supply wall seen from the centre of the
// space for the wall arrangements, the plan of the space for the ceiling and
// the ducts, with the nozzles to scale. Nothing for a space the view cannot
// draw (a dimension that is not positive).
placement::ui::PlacementView* createNozzlePlacementView(const model::DesignState& state,
                                                        const model::NumberFormat& format,
                                                        QWidget* owner);

// Opens the view modally over owner and destroys it when it closes; a space
// it cannot draw is told as "Inconsistency in placement !".
void showNozzlePlacementView(const model::DesignState& state, const model::NumberFormat& format,
                             QWidget* owner);

} // namespace orx::nozzles::ui
