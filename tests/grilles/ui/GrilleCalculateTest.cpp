#include "app/pages/MainWindowControls.h"
#include "app/ui/MainWindow.h"
#include "forms/TerminalPages.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/ui/ModalDialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace orx::grilles::ui {
namespace {

// Calculate on the Grilles page of the main window, with a project that
// passes every check: the grille window opens modally over the main window
// on its chart page and is gone once closed.
TEST(GrilleCalculateOpens, TheGrilleWindowOnItsChart) {
    model::DesignState state;
    testing::ScriptedPrompter prompter;
    app::ui::MainWindow window(state, prompter, model::NumberFormat('.'));
    window.openProjectAtStart(QStringLiteral(ORX_EXAMPLES_DIR "/grilles-classroom.orx"));
    QSignalSpy started(&window, &app::ui::MainWindow::startupFinished);
    window.show();
    ASSERT_TRUE(!started.isEmpty() || started.wait(2000));

    const forms::TerminalPage& grilles = forms::terminalPage(forms::TerminalPageKind::grilles);
    auto* tabs = window.findChild<QTabWidget*>(QString::fromUtf8(
        app::pages::kMainPageControl.data(), app::pages::kMainPageControl.size()));
    ASSERT_TRUE(tabs);
    tabs->setCurrentWidget(window.findChild<QWidget*>(
        QString::fromUtf8(grilles.tabSheet.data(), grilles.tabSheet.size())));

    QString opened;
    QWidget* owner = nullptr;
    int shownPage = -1;
    bool chartDrawn = false;
    testing::ui::whenModalOpens([&](QWidget* modal) {
        opened = modal->objectName();
        owner = modal->parentWidget();
        shownPage = modal->findChild<QTabWidget*>()->currentIndex();
        chartDrawn = !modal->findChild<QLabel*>("Image1")->pixmap().isNull();
        modal->close();
    });
    auto* calculate = window.findChild<QPushButton*>(QString::fromUtf8(
        grilles.calculateButton.name.data(), grilles.calculateButton.name.size()));
    ASSERT_TRUE(calculate);
    QTest::mouseClick(calculate, Qt::LeftButton);

    EXPECT_EQ(opened, "TForm9") << (prompter.texts().empty() ? "" : prompter.texts().front());
    EXPECT_EQ(owner, &window);
    EXPECT_EQ(shownPage, 0);
    EXPECT_TRUE(chartDrawn);
    EXPECT_FALSE(window.findChild<QWidget*>("TForm9")) << "destroyed when closed";
}

} // namespace
} // namespace orx::grilles::ui
