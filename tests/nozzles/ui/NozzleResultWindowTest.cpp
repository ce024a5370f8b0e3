#include "model/ProjectFile.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleKit.h"
#include "tests/support/ExampleCommands.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ui/GuiCommandRun.h"
#include "tests/support/ui/ModalDialogs.h"
#include "tests/support/ui/ResultWindowSteps.h"

#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace orx::nozzles::ui {
namespace {

using NozzleWindow = testing::ui::ResultWindowFixture<"nozzles">;

TEST_F(NozzleWindow, EachArrangementHasItsWindowAndMenu) {
    struct Case {
        const char* project;
        const char* name;
        QStringList items;
    };
    for (const Case& c : {
             Case{"nozzles-hall-walls.orx", "TForm37", {"Show Placement"}},
             Case{"nozzles-hall-opposite.orx", "TForm37", {"Show Placement"}},
             Case{"nozzles-hall-ceiling.orx",
                  "TForm39",
                  {"Show Placement", "Penetration Distance for Heating"}},
             Case{"nozzles-hall-duct.orx", "TForm40", {"Show Placement"}},
         }) {
        open(c.project);
        EXPECT_EQ(window_->objectName(), c.name) << c.project;
        EXPECT_EQ(window_->windowTitle(), "Nozzles");
        EXPECT_EQ(testing::ui::chartMenuItems(*window_), c.items) << c.project;
        auto* pages = window_->findChild<QTabWidget*>();
        pages->setCurrentIndex(1);
        EXPECT_EQ(window_->findChild<QLabel*>("Label1")->text().toStdString() + "\n",
                  testing::printedResults(c.project, "nozzles"));
        pages->setCurrentIndex(2);
        EXPECT_TRUE(window_->findChild<QLabel*>("Label2")->text().startsWith("Vol [ l/s ] :"));
    }
}

TEST_F(NozzleWindow, PenetrationDistanceOnlyForAWarmCeilingJet) {
    open("nozzles-hall-ceiling-heating.orx");
    menuItem(QStringLiteral("Penetration Distance for Heating"))->trigger();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].kind, testing::ScriptedPrompter::Kind::information);
    EXPECT_EQ(prompter_.messages[0].caption, "Warning");
    EXPECT_TRUE(prompter_.messages[0].text.starts_with(
        "Penetration distance or maximum throw of the nozzle for heating : h1max = 6.1 m\nWith "
        "negatively buoyant jets"));
    prompter_.messages.clear();
    open("nozzles-hall-ceiling.orx");
    menuItem(QStringLiteral("Penetration Distance for Heating"))->trigger();
    EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(NozzleWindow, ShowPlacementOpensThePlacementView) {
    for (const char* project : {"nozzles-hall-walls.orx", "nozzles-hall-ceiling.orx"}) {
        open(project);
        EXPECT_EQ(testing::ui::modalOpenedBy(
                      [this] { menuItem(QStringLiteral("Show Placement"))->trigger(); }),
                  "TForm38")
            << project;
    }
}

// The window opens on its chart; a cooled ceiling jet that meets a wall is
// told once.
TEST_F(NozzleWindow, ACeilingJetIntoAWallIsToldWhenTheWindowOpens) {
    model::DesignState state = testing::exampleProject("nozzles-hall-ceiling.orx");
    state.nozzle.X1 = 0.5;
    state.nozzle.Vol = 150;
    testing::ui::whenModalOpens(
        [](QWidget* window) { QTimer::singleShot(50, window, [window] { window->close(); }); });
    testing::ui::familyResultWindow("nozzles", state, data_, prompter_)->exec();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].caption, "Information");
    EXPECT_EQ(prompter_.messages[0].text,
              "Impingement with a wall surface is not included for cooling !");
}

TEST_F(NozzleWindow, PrintProducesOnePage) {
    open("nozzles-hall-duct.orx");
    const testing::TempFolder folder;
    const QByteArray pdf = testing::ui::printedPdf(*window_, folder.path() / "duct.pdf");
    EXPECT_EQ(prompter_.count(testing::ScriptedPrompter::Kind::error), 0);
    EXPECT_TRUE(pdf.contains("/Count 1\n"));
}

// On an A4 page no text of the report runs into another one or into the
// chart or the placement drawing, whatever the arrangement.
TEST_F(NozzleWindow, ReportTextsKeepClearOfEachOther) {
    for (const char* project :
         {"nozzles-hall-walls.orx", "nozzles-hall-opposite.orx", "nozzles-hall-duct.orx",
          "nozzles-hall-ceiling.orx", "nozzles-hall-ceiling-heating.orx"}) {
        SCOPED_TRACE(project);
        const model::DesignState state = testing::exampleProject(project);
        EXPECT_GT(testing::ui::expectReportTextsKeepClear(
                      nozzleWindowContent(state, data_, model::NumberFormat('.'))->report()),
                  60u);
    }
}

TEST(NozzleChartCommand, WritesTheChartOfEveryArrangement) {
    const testing::TempFolder folder;
    for (const char* project : {"nozzles-hall-opposite", "nozzles-hall-ceiling-heating"}) {
        const std::string png = (folder.path() / (std::string(project) + ".png")).string();
        const testing::CommandRun run = testing::ui::runCommandWithGui(
            {"chart", std::string(ORX_EXAMPLES_DIR "/") + project + ".orx", "--page", "nozzles",
             "-o", png});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const QImage image(QString::fromStdString(png));
        EXPECT_EQ(image.width(), 1005) << project;
    }
}

} // namespace
} // namespace orx::nozzles::ui
