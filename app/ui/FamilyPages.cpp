#include "app/ui/FamilyPages.h"

#include "diffusers/ui/DiffuserPage.h"
#include "grilles/ui/GrillePage.h"
#include "nozzles/ui/NozzlePage.h"
#include "slots/ui/SlotPage.h"
#include "variable/ui/VariableDiffuserPage.h"

#include <array>

namespace orx::app::ui {

namespace {

struct FamilyPage {
    std::string_view pageName;
    forms::ui::TerminalFamilyPageFactory factory;
};

constexpr std::array kFamilyPages{
    FamilyPage{"grilles", grilles::ui::createGrillePage},
    FamilyPage{"diffusers", diffusers::ui::createDiffuserPage},
    FamilyPage{"variable", variable::ui::createVariableDiffuserPage},
    FamilyPage{"slots", slots::ui::createSlotPage},
    FamilyPage{"nozzles", nozzles::ui::createNozzlePage},
};

} // namespace

forms::ui::TerminalFamilyPageFactory familyPageFactory(std::string_view pageName) {
    for (const FamilyPage& page : kFamilyPages) {
        if (page.pageName == pageName) {
            return page.factory;
        }
    }
    return nullptr;
}

} // namespace orx::app::ui
