#include "app/ui/FamilyPages.h"

#include "app/Families.h"

#include <gtest/gtest.h>
#include <tuple>

namespace orx::app::ui {
namespace {

// Every family has its GUI half under its --page name with the placement
// view of its page, and the window its page opens is the one its descriptor
// names for the command line.
TEST(FamilyPages, EveryFamilyHasItsPageAndTheWindowOfItsDescriptor) {
    for (const FamilyDescriptor* family : families()) {
        EXPECT_TRUE(familyPageFactory(family->pageName)) << family->pageName;
        EXPECT_TRUE(familyPlacementView(family->pageName)) << "its page's placement button";
        const std::optional<results::ui::FamilyWindow> window = familyWindow(family->pageName);
        ASSERT_TRUE(window) << family->pageName;
        EXPECT_EQ(window->content, family->resultWindow) << family->pageName;
    }
    EXPECT_FALSE(familyPageFactory("ducts"));
    EXPECT_FALSE(familyWindow("ducts"));
    EXPECT_FALSE(familyPlacementView("ducts"));
}

// The windows with a chart offer "Show Placement"; the variable diffuser
// window has no chart, and only the slot window adds controls of its own.
TEST(FamilyPages, ThePlacementViewsAndControlsOfTheWindows) {
    for (const auto& [name, placement, controls] :
         {std::tuple{"grilles", true, false}, std::tuple{"diffusers", true, false},
          std::tuple{"variable", false, false}, std::tuple{"slots", true, true},
          std::tuple{"nozzles", true, false}}) {
        const std::optional<results::ui::FamilyWindow> window = familyWindow(name);
        ASSERT_TRUE(window) << name;
        EXPECT_EQ(window->showPlacement != nullptr, placement) << name;
        EXPECT_EQ(window->addControls != nullptr, controls) << name;
    }
}

} // namespace
} // namespace orx::app::ui
