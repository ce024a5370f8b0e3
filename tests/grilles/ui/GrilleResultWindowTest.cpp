#include "grilles/GrilleKit.h"
#include "model/ProjectFile.h"
#include "tests/support/ExampleCommands.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/ui/ModalDialogs.h"
#include "tests/support/ui/ResultWindowSteps.h"

#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace orx::grilles::ui {
namespace {

// A 10 m office cooled from one wall through a GA-10 625 x 75 grille 0.4 m
// below the ceiling, blowing 20 degrees up: the jet runs along the ceiling.
model::DesignState ceilingJet() {
    model::DesignState state = testing::exampleProject("grilles-classroom.orx");
    state.spaceLength = 10.0;
    state.to = 22.0;
    state.tz = model::kelvinFromCelsius(18.0);
    state.vH1 = 0.25;
    state.grille.type = 0;
    state.grille.size = 4;
    state.grille.jetAngle = 20.0;
    state.grille.Vol = 50.0;
    state.grille.H = 2.8;
    return state;
}

using GrilleWindow = testing::ui::ResultWindowFixture<"grilles">;

TEST_F(GrilleWindow, ResultsPageShowsWhatTheCommandLinePrints) {
    open("grilles-classroom.orx");
    EXPECT_EQ(window_->objectName(), "TForm9");
    EXPECT_EQ(window_->windowTitle(), "Grilles");
    auto* pages = window_->findChild<QTabWidget*>();
    EXPECT_EQ(pages->currentIndex(), 0);
    pages->setCurrentIndex(1);
    EXPECT_EQ(window_->findChild<QLabel*>("Label1")->text().toStdString() + "\n",
              testing::printedResults("grilles-classroom.orx", "grilles"));
    pages->setCurrentIndex(2);
    EXPECT_TRUE(window_->findChild<QLabel*>("Label2")->text().startsWith("dtz [ K ] :"));
}

TEST_F(GrilleWindow, SeparationPointOnlyForAJetAlongTheCeiling) {
    open(ceilingJet());
    QAction* separation = menuItem(QStringLiteral("Point of Separation for Cooling"));
    ASSERT_TRUE(separation);
    separation->trigger();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].caption, "Information");
    EXPECT_TRUE(prompter_.messages[0].text.starts_with(
        "Estimated separation point of a cooled jet from a ceiling occurs at distance "));
    EXPECT_NE(prompter_.messages[0].text.find(" m !\nThe point of separation of a cold jet"),
              std::string::npos);

    // The classroom's grilles sit too close to the ceiling for the jet to be
    // marked, and the hall is heated: the item does nothing.
    for (const char* project : {"grilles-classroom.orx", "grilles-hall.orx"}) {
        prompter_.messages.clear();
        open(project);
        menuItem(QStringLiteral("Point of Separation for Cooling"))->trigger();
        EXPECT_TRUE(prompter_.messages.empty()) << project;
    }
}

// Where the chart has no separation point the item is greyed, and says why.
TEST_F(GrilleWindow, SeparationPointIsGreyedWhereTheJetLeavesTheCeiling) {
    const auto popUp = [this] {
        EXPECT_TRUE(testing::ui::popUpChartMenu(*window_));
        return menuItem(QStringLiteral("Point of Separation for Cooling"));
    };
    open(ceilingJet());
    QAction* separation = popUp();
    EXPECT_TRUE(separation->isEnabled());
    EXPECT_TRUE(menuItem(QStringLiteral("Show Placement"))->isEnabled());

    for (const char* project : {"grilles-classroom.orx", "grilles-hall.orx"}) {
        open(project);
        separation = popUp();
        EXPECT_FALSE(separation->isEnabled()) << project;
        EXPECT_EQ(separation->toolTip(),
                  "Only a cooled jet running along the ceiling has a point of separation !");
        EXPECT_TRUE(menuItem(QStringLiteral("Show Placement"))->isEnabled());
    }
}

TEST_F(GrilleWindow, ShowPlacementOpensTheWallView) {
    open("grilles-classroom.orx");
    EXPECT_EQ(testing::ui::modalOpenedBy(
                  [this] { menuItem(QStringLiteral("Show Placement"))->trigger(); }),
              "TForm10");
}

TEST_F(GrilleWindow, PrintProducesOnePage) {
    open("grilles-hall.orx");
    const testing::TempFolder folder;
    const QByteArray pdf = testing::ui::printedPdf(*window_, folder.path() / "hall.pdf");
    EXPECT_EQ(prompter_.count(testing::ScriptedPrompter::Kind::error), 0);
    EXPECT_TRUE(pdf.contains("/Count 1\n"));
}

// On an A4 page no text of the report runs into another one or into the
// chart or the placement plan.
TEST_F(GrilleWindow, ReportTextsKeepClearOfEachOther) {
    const std::pair<const char*, model::DesignState> designs[] = {
        {"grilles-classroom.orx", testing::exampleProject("grilles-classroom.orx")},
        {"grilles-hall.orx", testing::exampleProject("grilles-hall.orx")},
        {"ceiling jet", ceilingJet()},
    };
    for (const auto& [name, state] : designs) {
        SCOPED_TRACE(name);
        EXPECT_GT(testing::ui::expectReportTextsKeepClear(
                      grilleWindowContent(state, data_, model::NumberFormat('.'))->report()),
                  60u);
    }
}

} // namespace
} // namespace orx::grilles::ui
