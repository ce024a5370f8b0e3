#include "app/pages/MainWindowControls.h"
#include "app/ui/MainWindow.h"
#include "forms/TerminalPages.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ui/GuiCommandRun.h"
#include "tests/support/ui/ModalDialogs.h"
#include "variable/VariableDiffuserControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace orx::variable::ui {
namespace {

QString nameOf(model::FieldId field) {
    return QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size()));
}

// The main window with an example project open on the Variable Diffusers page.
class VariablePageWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window_.openProjectAtStart(QStringLiteral(ORX_EXAMPLES_DIR "/variable-foyer.orx"));
        QSignalSpy started(&window_, &app::ui::MainWindow::startupFinished);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        ASSERT_TRUE(!started.isEmpty() || started.wait(2000));
        auto* tabs = window_.findChild<QTabWidget*>(QString::fromUtf8(
            app::pages::kMainPageControl.data(), app::pages::kMainPageControl.size()));
        ASSERT_TRUE(tabs);
        tabs->setCurrentWidget(window_.findChild<QWidget*>(
            QString::fromUtf8(page().tabSheet.data(), page().tabSheet.size())));
    }

    static const forms::TerminalPage& page() {
        return forms::terminalPage(forms::TerminalPageKind::variableDiffusers);
    }

    template <typename Widget> Widget* find(model::FieldId field) {
        return window_.findChild<Widget*>(nameOf(field));
    }

    model::DesignState state_;
    orx::testing::ScriptedPrompter prompter_;
    app::ui::MainWindow window_{state_, prompter_, model::NumberFormat('.')};
};

TEST_F(VariablePageWindow, ShowsTheProjectAndTheCurvesAndRunsTheRulesOfItsControls) {
    EXPECT_EQ(find<QLineEdit>(kHeightBox)->text(), "4.50");
    EXPECT_EQ(find<QLineEdit>(kNlBox)->text(), "2");
    EXPECT_FALSE(find<QLabel>(kCurvesPicture)->pixmap().isNull());

    // The ceiling effect puts the vanes at 30 degrees, the track bar follows.
    find<QCheckBox>(kFixedAngleCheck)->click();
    find<QSlider>(kAngleTrackBar)->setValue(45);
    EXPECT_EQ(state_.variable.bladeAngle, 45.0);
    find<QCheckBox>(kCeilingEffectCheck)->click();
    EXPECT_EQ(state_.variable.ceilingEffect, 1);
    EXPECT_EQ(find<QSlider>(kAngleTrackBar)->value(), 30);

    // Leaving the count box shares the flow again.
    QLineEdit* nb = find<QLineEdit>(kNbBox);
    nb->setFocus(Qt::MouseFocusReason);
    nb->clear();
    QTest::keyClicks(nb, "3");
    QTest::keyClick(nb, Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_EQ(state_.variable.nb, 3);
    EXPECT_EQ(find<QLineEdit>(kVolBox)->text(), "120.0");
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
    QTest::mouseClick(find<QPushButton>(page().calculateButton), Qt::LeftButton);
    EXPECT_EQ(opened, "TForm26") << (prompter_.texts().empty() ? "" : prompter_.texts().front());
    EXPECT_EQ(pages, (QStringList{"Results", "Definitions"}));
    EXPECT_FALSE(window_.findChild<QWidget*>("TForm26")) << "destroyed when closed";
}

TEST_F(VariablePageWindow, ShowPlacementOpensThePlanOfTheDiffusers) {
    QString opened;
    orx::testing::ui::whenModalOpens([&](QWidget* modal) {
        opened = modal->objectName();
        modal->close();
    });
    QTest::mouseClick(find<QPushButton>(kShowPlacementButton), Qt::LeftButton);
    EXPECT_EQ(opened, "TForm27");

    state_.variable.X2 = 4.0;
    QTest::mouseClick(find<QPushButton>(kShowPlacementButton), Qt::LeftButton);
    EXPECT_EQ(prompter_.texts().back(), "Inconsistency in placement !");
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
    EXPECT_EQ(chart.exitCode, 2);
    EXPECT_EQ(chart.err, "orx chart: the window of the page \"variable\" has no chart\n");
    EXPECT_FALSE(std::filesystem::exists(png));
}

} // namespace
} // namespace orx::variable::ui
