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

namespace orx::grilles::ui {

// The grille window TForm9 "Grilles" on the result-window frame, with the
// chart menu's "Point of Separation for Cooling" and "Show Placement".
std::unique_ptr<results::ui::ResultWindow>
createGrilleResultWindow(const model::DesignState& state, const engine::ProductData& data,
                         const model::NumberFormat& format, model::Prompter& prompter,
                         QWidget* owner);

// What the grille page's Calculate does once every check passed: the window
// shown modally over owner, destroyed when it closes.
void showGrilleResultWindow(const model::DesignState& state, const engine::ProductData& data,
                            const model::NumberFormat& format, model::Prompter& prompter,
                            QWidget* owner);

} // namespace orx::grilles::ui
