#pragma once

#include "forms/ui/TerminalFamilyPage.h"

#include <memory>

namespace orx::diffusers::ui {

// The diffuser family's controls on the Diffusers page of the main window:
// model and size with the model's picture, the "Placement" sub-page with
// "Show Placement" (the placement view), and the "Regulation" sub-page with the plenum
// box options and the regulation track bar; Calculate opens the model's
// result window.
std::unique_ptr<forms::ui::TerminalFamilyPage>
createDiffuserPage(forms::ui::TerminalPageSetup& setup);

} // namespace orx::diffusers::ui
