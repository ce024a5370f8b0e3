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

// The table window of the models RX-20, RX-40, RX-50 and RX-60 on the
// result-window frame: the "Results" and "Definitions" pages, no chart; null
// for any other model.
std::unique_ptr<results::ui::ResultWindow>
createDiffuserTableResultWindow(const model::DesignState& state, const engine::ProductData& data,
                                const model::NumberFormat& format, model::Prompter& prompter,
                                QWidget* owner);

} // namespace orx::diffusers::ui
