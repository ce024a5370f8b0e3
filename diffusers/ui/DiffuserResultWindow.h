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

namespace orx::diffusers::ui {

// The result window of the selected diffuser on the result-window frame:
// the table window for the table models, otherwise the model's formula
// window, whose chart menu's "Show Placement" opens the placement view.
std::unique_ptr<results::ui::ResultWindow>
createDiffuserResultWindow(const model::DesignState& state, const engine::ProductData& data,
                           const model::NumberFormat& format, model::Prompter& prompter,
                           QWidget* owner);

// What the Diffusers page's Calculate does once every check passed: the
// model's window shown modally over owner, destroyed when it closes.
void showDiffuserResultWindow(const model::DesignState& state, const engine::ProductData& data,
                              const model::NumberFormat& format, model::Prompter& prompter,
                              QWidget* owner);

} // namespace orx::diffusers::ui
