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

// The window of a slot design, "Slot Diffusers", on the result-window frame
// with the chart menu of the slot windows: the window of its model, the
// small-slot window with its "Angle" track bar for SL-10, SL-20 and SL-30.
std::unique_ptr<results::ui::ResultWindow> createSlotResultWindow(const model::DesignState& state,
                                                                  const engine::ProductData& data,
                                                                  const model::NumberFormat& format,
                                                                  model::Prompter& prompter,
                                                                  QWidget* owner);

// What the Slot Diffusers page's Calculate does once every check passed: the
// window shown modally over owner, destroyed when it closes.
void showSlotResultWindow(const model::DesignState& state, const engine::ProductData& data,
                          const model::NumberFormat& format, model::Prompter& prompter,
                          QWidget* owner);

} // namespace orx::slots::ui
