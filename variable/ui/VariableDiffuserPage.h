#pragma once

#include "forms/ui/TerminalFamilyPage.h"

#include <memory>

namespace orx::variable::ui {

// The variable diffuser family's controls on the Variable Diffusers page of
// the main window: model, size, installation height, the vane-angle options
// with the characteristic-curve picture, and the "Placement" sub-page;
// Calculate opens the variable diffuser window.
std::unique_ptr<forms::ui::TerminalFamilyPage>
createVariableDiffuserPage(forms::ui::TerminalPageSetup& setup);

} // namespace orx::variable::ui
