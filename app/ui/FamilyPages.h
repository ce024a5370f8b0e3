#pragma once

#include "forms/ui/TerminalFamilyPage.h"
#include "placement/ui/PlacementView.h"
#include "results/ui/ResultWindow.h"

#include <optional>
#include <string_view>

namespace orx::app::ui {

// The GUI half of a family, registered by the name of its descriptor (see
// app/Families.h): the function that builds the family's controls into its
// terminal page, whose Calculate then opens the family's window; null for a
// name no family has.
forms::ui::TerminalFamilyPageFactory familyPageFactory(std::string_view pageName);

// The placement view a family's page opens; null for a name no family has.
placement::ui::PlacementViewFactory familyPlacementView(std::string_view pageName);

// The result window a family's Calculate opens: the content its descriptor
// names, with the placement view of its chart menu and the family's own
// controls; none for a name no family has.
std::optional<results::ui::FamilyWindow> familyWindow(std::string_view pageName);

} // namespace orx::app::ui
