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

// The window of the selected formula-based diffuser (TForm20 to TForm25)
// "Diffusers" on the result-window frame, with the chart menu's "Point of
// Separation for Cooling" and "Show Placement"; null for a model that has no
// window of this kind.
std::unique_ptr<results::ui::ResultWindow>
createDiffuserResultWindow(const model::DesignState& state, const engine::ProductData& data,
                           const model::NumberFormat& format, model::Prompter& prompter,
                           QWidget* owner);

// What the Diffusers page's Calculate does once every check passed: the
// model's window shown modally over owner, destroyed when it closes. For a
// model without a window the user is told so.
void showDiffuserResultWindow(const model::DesignState& state, const engine::ProductData& data,
                              const model::NumberFormat& format, model::Prompter& prompter,
                              QWidget* owner);

} // namespace orx::diffusers::ui
