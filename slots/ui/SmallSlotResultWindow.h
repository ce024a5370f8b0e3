#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "model/Prompter.h"

#include <memory>

class QWidget;

namespace orx::results::ui {
class ResultWindow;
}

namespace orx::slots::ui {

// The window of an SL-10, SL-20 or SL-30 design, "Slot Diffusers", on the
// result-window frame: the chart page with its "Angle" track bar (shown in
// the wall modes whose jet leaves at an angle) and the chart menu of the
// slot windows; none for SL-40 and SL-50.
std::unique_ptr<results::ui::ResultWindow>
createSmallSlotResultWindow(const model::DesignState& state, const engine::ProductData& data,
                            const model::NumberFormat& format, model::Prompter& prompter,
                            QWidget* owner);

// The "Angle" track bar of the small-slot window in the row of its chart
// buttons: it sets the window's own angle of the wall jets and draws the
// chart again where the chart shows it. A window of another model is left
// as it is.
void addSmallSlotAngleBar(results::ui::ResultWindow& window);

} // namespace orx::slots::ui
