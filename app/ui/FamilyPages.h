#pragma once

#include "forms/ui/TerminalFamilyPage.h"

#include <string_view>

namespace orx::app::ui {

// The GUI half of a family, registered by the name of its descriptor (see
// app/Families.h): the function that builds the family's controls into its
// terminal page; null for a name no family has.
forms::ui::TerminalFamilyPageFactory familyPageFactory(std::string_view pageName);

} // namespace orx::app::ui
