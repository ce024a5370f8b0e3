#include "slots/ui/SlotResultWindow.h"

#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "results/ui/ResultWindow.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotWindowContent.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/ui/ModalDialogs.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace orx::slots::ui {
namespace {

using results::ui::ResultWindow;

std::string resultsCommand(const char* name) {
    const testing::CommandRun run = testing::runCommand(
        {"results", std::string(ORX_EXAMPLES_DIR "/") + name, "--page", "slots"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

class SlotWindow : public ::testing::Test {
protected:
    void open(const char* project) {
        state_ = testing::exampleProject(project);
        window_ =
            createSlotResultWindow(state_, data_, model::NumberFormat('.'), prompter_, nullptr);
        ASSERT_TRUE(window_);
        window_->show();
    }
    QMenu* menu() { return window_->findChild<QMenu*>("PopupMenu1"); }
    QAction* menuItem(const QString& text) {
        for (QAction* action : menu()->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }
    void popUp() {
        auto* chart = window_->findChild<QLabel*>("Image1");
        const QPoint at = chart->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, chart->mapToGlobal(at));
        QApplication::sendEvent(chart, &rightClick);
        menu()->close();
    }

    engine::SqliteProductData data_{engine::dataFolder()};
    model::DesignState state_;
    testing::ScriptedPrompter prompter_;
    std::unique_ptr<ResultWindow> window_;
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
                  resultsCommand(project));
    }
}

// The chart menu of the slot windows: the separation point does not apply
// to these jets; the penetration distance only to the vertical heating
// jets; the placement opens the ceiling plan; the discharge names the
// supply.
TEST_F(SlotWindow, ChartMenuItemsSayWhatTheyShowOrAreGreyed) {
    open("slots-open-plan-office.orx");
    QStringList items;
    for (QAction* action : menu()->actions()) {
        items << action->text();
    }
    EXPECT_EQ(items,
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
              "SL-40/2 : Cooling ( Coanda effect ) - Two sided ( 1-1 )");

    QString opened;
    testing::ui::whenModalOpens([&opened](QWidget* view) {
        opened = view->objectName();
        view->close();
    });
    menuItem("Placement of Diffusers")->trigger();
    EXPECT_EQ(opened, "TForm31");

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

TEST_F(SlotWindow, TheSmallModelsAreToldTheirWindowIsNotInThisVersion) {
    state_ = testing::exampleProject("slots-open-plan-office.orx");
    state_.slot.type = kSl20;
    EXPECT_FALSE(
        createSlotResultWindow(state_, data_, model::NumberFormat('.'), prompter_, nullptr));
    showSlotResultWindow(state_, data_, model::NumberFormat('.'), prompter_, nullptr);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, kNoResultWindowMessage);
}

TEST_F(SlotWindow, PrintProducesOnePage) {
    open("slots-shop-window.orx");
    const testing::TempFolder folder;
    const QString pdf = QString::fromStdString((folder.path() / "shop.pdf").string());
    window_->setPrinterChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    window_->findChild<QTabWidget*>()->setCurrentIndex(1);
    QTest::mouseClick(window_->findChild<QPushButton*>("Button3"), Qt::LeftButton);
    EXPECT_EQ(prompter_.count(testing::ScriptedPrompter::Kind::error), 0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(file.readAll()).contains(QStringLiteral("/Count 1\n")));
}

} // namespace
} // namespace orx::slots::ui
