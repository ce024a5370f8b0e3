#include "app/Families.h"

#include "diffusers/DiffuserPageRules.h"
#include "diffusers/DiffuserWindowContent.h"
#include "grilles/GrillePageRules.h"
#include "grilles/GrilleWindowContent.h"
#include "nozzles/NozzlePageRules.h"
#include "nozzles/NozzleWindowContent.h"
#include "slots/SlotPageRules.h"
#include "slots/SlotWindowContent.h"
#include "variable/VariableDiffuserPageRules.h"
#include "variable/VariableDiffuserWindowContent.h"

#include <array>
#include <vector>

namespace orx::app {

namespace {

using forms::TerminalPageKind;

const grilles::GrilleFamily kGrilleRules;
const nozzles::NozzleFamily kNozzleRules;
const diffusers::DiffuserFamily kDiffuserRules;
const variable::VariableDiffuserFamily kVariableRules;
const slots::SlotFamily kSlotRules;

const std::array<FamilyEntry, forms::kTerminalPageCount> kFamilies{{
    {TerminalPageKind::grilles, "grilles", &kGrilleRules, grilles::grilleWindowContent},
    {TerminalPageKind::diffusers, "diffusers", &kDiffuserRules, diffusers::diffuserWindowContent},
    {TerminalPageKind::variableDiffusers, "variable", &kVariableRules,
     variable::variableWindowContent},
    {TerminalPageKind::slotDiffusers, "slots", &kSlotRules, slots::slotWindowContent},
    {TerminalPageKind::nozzles, "nozzles", &kNozzleRules, nozzles::nozzleWindowContent},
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
