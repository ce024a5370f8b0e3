#include "app/ui/FamilyPages.h"

#include "diffusers/DiffuserKit.h"
#include "diffusers/ui/DiffuserPage.h"
#include "diffusers/ui/DiffuserPlacementView.h"
#include "grilles/GrilleKit.h"
#include "grilles/ui/GrillePage.h"
#include "grilles/ui/GrillePlacementView.h"
#include "nozzles/NozzleKit.h"
#include "nozzles/ui/NozzlePage.h"
#include "nozzles/ui/NozzlePlacementView.h"
#include "placement/ui/PlacementView.h"
#include "slots/SlotKit.h"
#include "slots/ui/SlotPage.h"
#include "slots/ui/SlotPlacementView.h"
#include "slots/ui/SmallSlotResultWindow.h"
#include "variable/VariableDiffuserKit.h"
#include "variable/ui/VariableDiffuserPage.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

namespace orx::app::ui {

namespace {

using placement::ui::showPlacementView;
using results::ui::FamilyWindow;

struct FamilyGui {
    std::string_view pageName;
    forms::ui::TerminalFamilyPageFactory createPage;
    FamilyWindow window;
};

constexpr std::array kFamilyGuis{
    FamilyGui{
        "grilles",
        grilles::ui::createGrillePage,
        {grilles::grilleWindowContent, showPlacementView<grilles::ui::createGrillePlacementView>}},
    FamilyGui{"diffusers",
              diffusers::ui::createDiffuserPage,
              {diffusers::diffuserWindowContent,
               showPlacementView<diffusers::ui::createDiffuserPlacementView>}},
    FamilyGui{
        "variable", variable::ui::createVariableDiffuserPage, {variable::variableWindowContent}},
    FamilyGui{"slots",
              slots::ui::createSlotPage,
              {slots::slotWindowContent, showPlacementView<slots::ui::createSlotPlacementView>,
               slots::ui::addSmallSlotAngleBar}},
    FamilyGui{
        "nozzles",
        nozzles::ui::createNozzlePage,
        {nozzles::nozzleWindowContent, showPlacementView<nozzles::ui::createNozzlePlacementView>}},
};

// The page of the family at index, set up to open the family's window.
template <std::size_t index>
std::unique_ptr<forms::ui::TerminalFamilyPage>
createJoinedPage(forms::ui::TerminalPageSetup& setup) {
    setup.openResults = [](forms::PageContext& context, QWidget* owner) {
        results::ui::openResultWindow(kFamilyGuis[index].window, context, owner);
    };
    return kFamilyGuis[index].createPage(setup);
}

// The page factories of the table's families, in its order.
template <std::size_t... index>
constexpr std::array<forms::ui::TerminalFamilyPageFactory, sizeof...(index)>
joinedPages(std::index_sequence<index...>) {
    return {createJoinedPage<index>...};
}

constexpr auto kJoinedPages = joinedPages(std::make_index_sequence<kFamilyGuis.size()>());

} // namespace

forms::ui::TerminalFamilyPageFactory familyPageFactory(std::string_view pageName) {
    for (std::size_t i = 0; i < kFamilyGuis.size(); ++i) {
        if (kFamilyGuis[i].pageName == pageName) {
            return kJoinedPages[i];
        }
    }
    return nullptr;
}

const results::ui::FamilyWindow* familyWindow(std::string_view pageName) {
    for (const FamilyGui& family : kFamilyGuis) {
        if (family.pageName == pageName) {
            return &family.window;
        }
    }
    return nullptr;
}

} // namespace orx::app::ui
