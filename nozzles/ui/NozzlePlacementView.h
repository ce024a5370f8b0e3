#pragma once

#include "placement/ui/PlacementView.h"

namespace orx::nozzles::ui {

// The nozzle placement view of the design's arrangement; none for a space the
// view cannot draw (a dimension that is not positive).
placement::ui::PlacementView* createNozzlePlacementView(const model::DesignState& state,
                                                        const model::NumberFormat& format,
                                                        QWidget* owner);

} // namespace orx::nozzles::ui
