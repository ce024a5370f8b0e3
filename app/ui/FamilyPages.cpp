#include "app/ui/FamilyPages.h"

#include "diffusers/ui/DiffuserPage.h"
#include "grilles/ui/GrillePage.h"
#include "nozzles/ui/NozzlePage.h"
#include "slots/ui/SlotPage.h"
#include "variable/ui/VariableDiffuserPage.h"

#include <array>

namespace orx::app::ui {

namespace {

using forms::TerminalPageKind;

struct FamilyPage {
    TerminalPageKind page;
    forms::ui::TerminalFamilyPageFactory factory;
};

constexpr std::array<FamilyPage, forms::kTerminalPageCount> kFamilyPages{{
    {TerminalPageKind::grilles, grilles::ui::createGrillePage},
    {TerminalPageKind::diffusers, diffusers::ui::createDiffuserPage},
    {TerminalPageKind::variableDiffusers, variable::ui::createVariableDiffuserPage},
    {TerminalPageKind::slotDiffusers, slots::ui::createSlotPage},
    {TerminalPageKind::nozzles, nozzles::ui::createNozzlePage},
}};

constexpr bool inTabOrder() {
    for (std::size_t i = 0; i < kFamilyPages.size(); ++i) {
        if (static_cast<std::size_t>(kFamilyPages[i].page) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inTabOrder(), "one row per terminal page, in the order of the tabs");

} // namespace

forms::ui::TerminalFamilyPageFactory familyPageFactory(TerminalPageKind page) {
    return kFamilyPages[static_cast<std::size_t>(page)].factory;
}

} // namespace orx::app::ui
