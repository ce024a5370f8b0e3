#pragma once

#include "forms/TerminalPages.h"
#include "forms/ui/TerminalFamilyPage.h"

namespace orx::app::ui {

// The GUI part of the family table (app/Families.cpp), row for row: the
// function that builds a family's controls into its terminal page; null while
// the family has not landed.
forms::ui::TerminalFamilyPageFactory familyPageFactory(forms::TerminalPageKind page);

} // namespace orx::app::ui
