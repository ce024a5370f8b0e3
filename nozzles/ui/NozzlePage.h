#pragma once

#include "forms/ui/TerminalFamilyPage.h"

#include <memory>

namespace orx::nozzles::ui {

// The nozzle family's controls on the Nozzles page (TabSheet6) of the main
// window: model, size, supply arrangement and jet angle, the "Placement",
// "Installation" and "Duct" sub-pages; Calculate opens the nozzle window of
// the arrangement.
std::unique_ptr<forms::ui::TerminalFamilyPage>
createNozzlePage(forms::ui::TerminalPageSetup& setup);

} // namespace orx::nozzles::ui
