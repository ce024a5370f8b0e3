#pragma once

#include "forms/ui/TerminalFamilyPage.h"

#include <memory>

namespace orx::slots::ui {

// The slot family's controls on the Slot Diffusers page of the main window:
// model, slot count, supply with the jet side, length and the product
// picture; the "Ceiling", "Wall" and "Regulation" sub-pages. Calculate opens
// the slot result window of the model.
std::unique_ptr<forms::ui::TerminalFamilyPage> createSlotPage(forms::ui::TerminalPageSetup& setup);

} // namespace orx::slots::ui
