#include "slots/SlotCatalogue.h"
#include "tests/support/ExampleCommands.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/ui/ModalDialogs.h"
#include "tests/support/ui/ResultWindowSteps.h"

#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace orx::slots::ui {
namespace {

class SlotWindow : public testing::ui::ResultWindowFixture<"slots"> {
protected:
    void popUp() { EXPECT_TRUE(testing::ui::popUpChartMenu(*window_)); }
};

TEST_F(SlotWindow, ResultsPageShowsWhatTheCommandLinePrints) {
    for (const auto& [project, name] : {std::pair{"slots-open-plan-office.orx", "TForm17"},
                                        std::pair{"slots-shop-window.orx", "TForm18"}}) {
        open(project);
        EXPECT_EQ(window_->objectName(), name);
        EXPECT_EQ(window_->windowTitle(), "Slot Diffusers");
        auto* pages = window_->findChild<QTabWidget*>();
        EXPECT_EQ(pages->tabText(0), "Air Diffusion");
        pages->setCurrentIndex(1);
        EXPECT_EQ(window_->findChild<QLabel*>("Label1")->text().toStdString() + "\n",
                  testing::printedResults(project, "slots"));
    }
}

// The chart menu of the slot windows: the separation point does not apply
// to these jets; the penetration distance only to the vertical heating
// jets; the placement opens the ceiling plan; the discharge names the
// supply.
TEST_F(SlotWindow, ChartMenuItemsSayWhatTheyShowOrAreGreyed) {
    open("slots-open-plan-office.orx");
    EXPECT_EQ(testing::ui::chartMenuItems(*window_),
              (QStringList{"Point of Separation for Cooling", "Penetration Distance for Heating",
                           "Placement of Diffusers", "Type of Air Discharge"}));
    popUp();
    EXPECT_FALSE(menuItem("Point of Separation for Cooling")->isEnabled());
    EXPECT_FALSE(menuItem("Penetration Distance for Heating")->isEnabled());
    EXPECT_EQ(menuItem("Penetration Distance for Heating")->toolTip(),
              "Only the vertical heating jets have a penetration distance !");
    menuItem("Type of Air Discharge")->trigger();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text,
              "SL-40/4 : Cooling ( Coanda effect ) - Two sided ( 2-2 )");

    EXPECT_EQ(testing::ui::modalOpenedBy([this] { menuItem("Placement of Diffusers")->trigger(); }),
              "TForm31");

    prompter_.messages.clear();
    open("slots-shop-window.orx");
    popUp();
    ASSERT_TRUE(menuItem("Penetration Distance for Heating")->isEnabled());
    menuItem("Penetration Distance for Heating")->trigger();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_TRUE(prompter_.messages[0].text.starts_with(
        "Penetration distance of the heating jets below the ceiling ( v = 0.20 m/s ) : h = "))
        << prompter_.messages[0].text;
}

TEST_F(SlotWindow, EachModelOpensItsOwnWindow) {
    for (const auto& [example, window] : {std::pair{"slots-open-plan-office.orx", "TForm17"},
                                          std::pair{"slots-shop-window.orx", "TForm18"},
                                          std::pair{"slots-small-classroom.orx", "TForm30"}}) {
        state_ = testing::exampleProject(example);
        const auto created = testing::ui::familyResultWindow("slots", state_, data_, prompter_);
        ASSERT_TRUE(created) << example;
        EXPECT_EQ(created->objectName(), window) << example;
    }
}

TEST_F(SlotWindow, PrintProducesOnePage) {
    open("slots-shop-window.orx");
    const testing::TempFolder folder;
    const QByteArray pdf = testing::ui::printedPdf(*window_, folder.path() / "shop.pdf");
    EXPECT_EQ(prompter_.count(testing::ScriptedPrompter::Kind::error), 0);
    EXPECT_TRUE(pdf.contains("/Count 1\n"));
}

} // namespace
} // namespace orx::slots::ui
