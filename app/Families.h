#pragma once

#include "forms/TerminalFamily.h"
#include "forms/TerminalPages.h"
#include "results/FamilyDescriptor.h"

#include <span>
#include <string_view>

namespace orx::app {

using results::FamilyDescriptor;

// Every family, in the order of the main window's tabs. Each family owns its
// descriptor; this list (app/Families.cpp) is the one place that names them.
std::span<const FamilyDescriptor* const, forms::kTerminalPageCount> families();
const FamilyDescriptor& familyOf(forms::TerminalPageKind page);
// The family of a --page name; null for a name no family has.
const FamilyDescriptor* familyNamed(std::string_view pageName);

// The page rules of every family, for the shared rows and Open Project's
// check of the stored list indices.
forms::TerminalFamilies familyRules();

} // namespace orx::app
