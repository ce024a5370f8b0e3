#include "app/Families.h"

#include "grilles/GrillePageRules.h"
#include "grilles/GrilleWindowContent.h"

#include <array>
#include <vector>

namespace orx::app {

namespace {

using forms::TerminalPageKind;

const grilles::GrilleFamily kGrilleRules;

const std::array<FamilyEntry, forms::kTerminalPageCount> kFamilies{{
    {TerminalPageKind::grilles, "grilles", &kGrilleRules, grilles::grilleWindowContent},
    {TerminalPageKind::diffusers, "diffusers"},
    {TerminalPageKind::variableDiffusers, "variable"},
    {TerminalPageKind::slotDiffusers, "slots"},
    {TerminalPageKind::nozzles, "nozzles"},
}};

} // namespace

std::span<const FamilyEntry, forms::kTerminalPageCount> families() {
    return kFamilies;
}

const FamilyEntry& familyOf(TerminalPageKind page) {
    return kFamilies[static_cast<std::size_t>(page)];
}

const FamilyEntry* familyNamed(std::string_view pageName) {
    for (const FamilyEntry& entry : kFamilies) {
        if (entry.pageName == pageName) {
            return &entry;
        }
    }
    return nullptr;
}

std::span<const forms::TerminalFamily* const> landedFamilyRules() {
    static const std::vector<const forms::TerminalFamily*> rules = [] {
        std::vector<const forms::TerminalFamily*> landed;
        for (const FamilyEntry& entry : kFamilies) {
            if (entry.rules) {
                landed.push_back(entry.rules);
            }
        }
        return landed;
    }();
    return rules;
}

} // namespace orx::app
