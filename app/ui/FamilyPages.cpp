#include "app/ui/FamilyPages.h"

#include "app/Families.h"
#include "diffusers/ui/DiffuserPage.h"
#include "diffusers/ui/DiffuserPlacementView.h"
#include "grilles/ui/GrillePage.h"
#include "grilles/ui/GrillePlacementView.h"
#include "nozzles/ui/NozzlePage.h"
#include "nozzles/ui/NozzlePlacementView.h"
#include "placement/ui/PlacementView.h"
#include "slots/ui/SlotPage.h"
#include "slots/ui/SlotPlacementView.h"
#include "slots/ui/SmallSlotResultWindow.h"
#include "variable/ui/VariableDiffuserPage.h"
#include "variable/ui/VariableDiffuserPlacementView.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace orx::app::ui {

namespace {

using placement::ui::PlacementViewFactory;
using placement::ui::showPlacementView;

// A family's GUI half: its page, the placement view its page's placement
// button opens, and what its result window adds on screen (the placement
// view of its chart menu and controls of its own). The window's content is
// the one the family's descriptor names.
struct FamilyGui {
    std::string_view pageName;
    forms::ui::TerminalFamilyPageFactory createPage;
    PlacementViewFactory placementView;
    results::ui::ShowPlacement windowPlacement = nullptr;
    void (*addWindowControls)(results::ui::ResultWindow& window) = nullptr;
};

constexpr std::array kFamilyGuis{
    FamilyGui{"grilles", grilles::ui::createGrillePage, grilles::ui::createGrillePlacementView,
              showPlacementView<grilles::ui::createGrillePlacementView>},
    FamilyGui{"diffusers", diffusers::ui::createDiffuserPage,
              diffusers::ui::createDiffuserPlacementView,
              showPlacementView<diffusers::ui::createDiffuserPlacementView>},
    FamilyGui{"variable", variable::ui::createVariableDiffuserPage,
              variable::ui::createVariablePlacementView},
    FamilyGui{"slots", slots::ui::createSlotPage, slots::ui::createSlotPlacementView,
              showPlacementView<slots::ui::createSlotPlacementView>,
              slots::ui::addSmallSlotAngleBar},
    FamilyGui{"nozzles", nozzles::ui::createNozzlePage, nozzles::ui::createNozzlePlacementView,
              showPlacementView<nozzles::ui::createNozzlePlacementView>},
};

const FamilyGui* familyGui(std::string_view pageName) {
    for (const FamilyGui& family : kFamilyGuis) {
        if (family.pageName == pageName) {
            return &family;
        }
    }
    return nullptr;
}

// The placement button of the page of the family at index.
template <std::size_t index>
void showFamilyPlacement(const model::DesignState& state, const model::NumberFormat& format,
                         QWidget* owner) {
    showPlacementView(kFamilyGuis[index].placementView, state, format, owner);
}

// The page of the family at index, set up to open the family's window.
template <std::size_t index>
std::unique_ptr<forms::ui::TerminalFamilyPage>
createJoinedPage(forms::ui::TerminalPageSetup& setup) {
    setup.openResults = [](forms::PageContext& context, QWidget* owner) {
        results::ui::openResultWindow(*familyWindow(kFamilyGuis[index].pageName), context, owner);
    };
    setup.showPlacement = showFamilyPlacement<index>;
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
    const FamilyGui* family = familyGui(pageName);
    return family ? kJoinedPages[static_cast<std::size_t>(family - kFamilyGuis.data())] : nullptr;
}

placement::ui::PlacementViewFactory familyPlacementView(std::string_view pageName) {
    const FamilyGui* family = familyGui(pageName);
    return family ? family->placementView : nullptr;
}

std::optional<results::ui::FamilyWindow> familyWindow(std::string_view pageName) {
    const FamilyGui* family = familyGui(pageName);
    const FamilyDescriptor* descriptor = familyNamed(pageName);
    if (!family || !descriptor) {
        return std::nullopt;
    }
    return results::ui::FamilyWindow{descriptor->resultWindow, family->windowPlacement,
                                     family->addWindowControls};
}

} // namespace orx::app::ui
