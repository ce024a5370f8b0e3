#pragma once

#include "engine/ProductData.h"
#include "forms/TerminalFamily.h"
#include "forms/TerminalPages.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orx::app {

// The result window that Calculate opens for a design (the family picks it
// from the selected model), without its screen.
using ResultWindowFactory = std::unique_ptr<results::ResultWindowContent> (*)(
    const model::DesignState& state, const engine::ProductData& data,
    const model::NumberFormat& format);

// One terminal family as the program knows it. A family that has not landed
// yet has its page and its name but neither rules nor result window: its
// page runs the shared checks only, and the page commands refuse it.
struct FamilyEntry {
    forms::TerminalPageKind page;
    std::string_view pageName; // the value of --page
    const forms::TerminalFamily* rules = nullptr;
    ResultWindowFactory resultWindow = nullptr;
};

// Every family, in the order of the main window's tabs. This table and its
// GUI companion (app/ui/FamilyPages.cpp) are the one place that registers a
// family.
std::span<const FamilyEntry, forms::kTerminalPageCount> families();
const FamilyEntry& familyOf(forms::TerminalPageKind page);
// The family of a --page name; null for a name no family has.
const FamilyEntry* familyNamed(std::string_view pageName);

// The rules of the families that have landed, for Open Project's check of
// the stored list indices.
std::span<const forms::TerminalFamily* const> landedFamilyRules();

} // namespace orx::app
