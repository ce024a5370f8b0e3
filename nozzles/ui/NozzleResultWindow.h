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

namespace orx::nozzles::ui {

// The nozzle window of the design's arrangement (the walls, the ceiling or
// the ducts) on the result-window frame, with the chart menu's
// "Show Placement" and, for the ceiling, "Penetration Distance for Heating";
// a cooled ceiling jet that meets a wall is told once the window opened.
std::unique_ptr<results::ui::ResultWindow>
createNozzleResultWindow(const model::DesignState& state, const engine::ProductData& data,
                         const model::NumberFormat& format, model::Prompter& prompter,
                         QWidget* owner);

// What the nozzle page's Calculate does once every check passed: the window
// shown modally over owner, destroyed when it closes.
void showNozzleResultWindow(const model::DesignState& state, const engine::ProductData& data,
                            const model::NumberFormat& format, model::Prompter& prompter,
                            QWidget* owner);

} // namespace orx::nozzles::ui
