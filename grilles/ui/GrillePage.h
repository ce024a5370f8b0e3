#pragma once

#include "forms/ui/TerminalFamilyPage.h"

#include <memory>

namespace orx::grilles::ui {

// The grille family's controls on the Grilles page of the main window: model,
// size, supply and jet angle with the blade-angle picture, the "Placement"
// and "Regulation" sub-pages; Calculate opens the grille window.
std::unique_ptr<forms::ui::TerminalFamilyPage>
createGrillePage(forms::ui::TerminalPageSetup& setup);

} // namespace orx::grilles::ui
