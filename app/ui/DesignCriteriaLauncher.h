#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "model/Prompter.h"

class QWidget;

namespace orx::app::ui {

// Opens the Design Criteria dialog modally over owner and destroys it when it
// closes. state.criteriaCaller tells which button opened it (1 "Design
// Criteria", 5 "Acoustic Environment"). The one place the main window opens
// the dialog from.
void openDesignCriteriaDialog(QWidget* owner, model::DesignState& state, model::Prompter& prompter,
                              const model::NumberFormat& format);

} // namespace orx::app::ui
