#pragma once

#include "placement/ui/PlacementView.h"

namespace orx::nozzles::ui {

// The nozzle placement view: the supply wall seen from the centre of the
// space for the wall arrangements, the plan of the space for the ceiling and
// the ducts, with the nozzles to scale; none for a space the view cannot
// draw (a dimension that is not positive).
placement::ui::PlacementView* createNozzlePlacementView(const model::DesignState& state,
                                                        const model::NumberFormat& format,
                                                        QWidget* owner);

} // namespace orx::nozzles::ui
