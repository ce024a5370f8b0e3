#include "forms/TerminalPages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ui/GuiCommandRun.h"
#include "tests/support/ui/MainWindowFixture.h"
#include "tests/support/ui/ModalDialogs.h"
#include "variable/VariableDiffuserControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace orx::variable::ui {
namespace {

// The main window with an example project open on the Variable Diffusers page.
class VariablePageWindow : public orx::testing::ui::MainWindowFixture {
protected:
    void SetUp() override {
        window.openProjectAtStart(QStringLiteral(ORX_EXAMPLES_DIR "/variable-foyer.orx"));
        ASSERT_NO_FATAL_FAILURE(startWindow());
        showPage(forms::TerminalPageKind::variableDiffusers);
    }

    static const forms::TerminalPage& page() {
        return forms::terminalPage(forms::TerminalPageKind::variableDiffusers);
    }
};

TEST_F(VariablePageWindow, ShowsTheProjectAndTheCurvesAndRunsTheRulesOfItsControls) {
    EXPECT_EQ(control<QLineEdit>(kHeightBox)->text(), "4.50");
    EXPECT_EQ(control<QLineEdit>(kNlBox)->text(), "2");
    EXPECT_FALSE(control<QLabel>(kCurvesPicture)->pixmap().isNull());

    // The ceiling effect puts the vanes at 30 degrees, the track bar follows.
    control<QCheckBox>(kFixedAngleCheck)->click();
    control<QSlider>(kAngleTrackBar)->setValue(45);
    EXPECT_EQ(state.variable.bladeAngle, 45.0);
    control<QCheckBox>(kCeilingEffectCheck)->click();
    EXPECT_EQ(state.variable.ceilingEffect, 1);
    EXPECT_EQ(control<QSlider>(kAngleTrackBar)->value(), 30);

    // Leaving the count box shares the flow again.
    typeAndLeave(kNbBox, "3");
    EXPECT_EQ(state.variable.nb, 3);
    EXPECT_EQ(control<QLineEdit>(kVolBox)->text(), "120.0");
}

TEST_F(VariablePageWindow, CalculateOpensTheResultWindowWithoutAChart) {
    QString opened;
    QStringList pages;
    orx::testing::ui::whenModalOpens([&](QWidget* modal) {
        opened = modal->objectName();
        auto* tabs = modal->findChild<QTabWidget*>();
        for (int i = 0; i < tabs->count(); ++i) {
            pages << tabs->tabText(i);
        }
        modal->close();
    });
    QTest::mouseClick(control<QPushButton>(page().calculateButton), Qt::LeftButton);
    EXPECT_EQ(opened, "TForm26") << (prompter.texts().empty() ? "" : prompter.texts().front());
    EXPECT_EQ(pages, (QStringList{"Results", "Definitions"}));
    EXPECT_FALSE(window.findChild<QWidget*>("TForm26")) << "destroyed when closed";
}

TEST_F(VariablePageWindow, ShowPlacementOpensThePlanOfTheDiffusers) {
    EXPECT_EQ(orx::testing::ui::modalOpenedBy([this] {
                  QTest::mouseClick(control<QPushButton>(kShowPlacementButton), Qt::LeftButton);
              }),
              "TForm27");

    state.variable.X2 = 4.0;
    QTest::mouseClick(control<QPushButton>(kShowPlacementButton), Qt::LeftButton);
    EXPECT_EQ(prompter.texts().back(), "Inconsistency in placement !");
}

TEST(VariableCommandsWithGui, TheReportIsAPdfAndTheWindowHasNoChart) {
    testing::TempFolder folder;
    const std::string project = ORX_EXAMPLES_DIR "/variable-workshop.orx";
    const std::string pdf = (folder.path() / "report.pdf").string();
    const auto report =
        orx::testing::ui::runCommandWithGui({"report", project, "--page", "variable", "-o", pdf});
    EXPECT_EQ(report.exitCode, 0) << report.err;
    EXPECT_TRUE(orx::testing::fileContents(pdf).starts_with("%PDF"));

    const std::string png = (folder.path() / "chart.png").string();
    const auto chart =
        orx::testing::ui::runCommandWithGui({"chart", project, "--page", "variable", "-o", png});
    EXPECT_EQ(chart.exitCode, 5);
    EXPECT_EQ(chart.err, "orx chart: the window of the page \"variable\" has no chart\n");
    EXPECT_FALSE(std::filesystem::exists(png));
}

} // namespace
} // namespace orx::variable::ui
