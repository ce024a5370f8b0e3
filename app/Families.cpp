#include "app/Families.h"

#include "diffusers/DiffuserFamily.h"
#include "grilles/GrilleFamily.h"
#include "nozzles/NozzleFamily.h"
#include "slots/SlotFamily.h"
#include "variable/VariableDiffuserFamily.h"

#include <array>

namespace orx::app {

namespace {

const std::array<const FamilyDescriptor*, forms::kTerminalPageCount>& familyList() {
    static const std::array<const FamilyDescriptor*, forms::kTerminalPageCount> list{
        &grilles::grilleFamily(), &diffusers::diffuserFamily(), &variable::variableFamily(),
        &slots::slotFamily(),     &nozzles::nozzleFamily(),
    };
    return list;
}

} // namespace

std::span<const FamilyDescriptor* const, forms::kTerminalPageCount> families() {
    return familyList();
}

// The list is in tab order (FamiliesTest checks it), so a page's family is
// at the page's index.
const FamilyDescriptor& familyOf(forms::TerminalPageKind page) {
    return *familyList()[static_cast<std::size_t>(page)];
}

const FamilyDescriptor* familyNamed(std::string_view pageName) {
    for (const FamilyDescriptor* entry : familyList()) {
        if (entry->pageName == pageName) {
            return entry;
        }
    }
    return nullptr;
}

forms::TerminalFamilies familyRules() {
    static const std::array<const forms::TerminalFamily*, forms::kTerminalPageCount> rules = [] {
        std::array<const forms::TerminalFamily*, forms::kTerminalPageCount> all{};
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = &familyList()[i]->rules;
        }
        return all;
    }();
    return rules;
}

} // namespace orx::app
