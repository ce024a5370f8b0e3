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

namespace orx::variable::ui {

// The variable diffuser window "Variable Diffuser RX-80" on the
// result-window frame: its "Results" and "Definitions" pages, no chart.
std::unique_ptr<results::ui::ResultWindow>
createVariableResultWindow(const model::DesignState& state, const engine::ProductData& data,
                           const model::NumberFormat& format, model::Prompter& prompter,
                           QWidget* owner);

// What the page's Calculate does once every check passed: the window shown
// modally over owner, destroyed when it closes.
void showVariableResultWindow(const model::DesignState& state, const engine::ProductData& data,
                              const model::NumberFormat& format, model::Prompter& prompter,
                              QWidget* owner);

} // namespace orx::variable::ui
