#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "results/ui/ResultWindow.h"
#include "slots/SlotCatalogue.h"
#include "slots/SmallSlotKit.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ui/ResultWindowSteps.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace orx::slots::ui {
namespace {

using results::ui::ResultWindow;

class SmallSlotWindow : public ::testing::Test {
protected:
    void open(const model::DesignState& state) {
        state_ = state;
        window_ = testing::ui::familyResultWindow("slots", state_, data_, prompter_);
        ASSERT_TRUE(window_);
        window_->show();
    }
    QAction* menuItem(const QString& text) {
        for (QAction* action : window_->findChild<QMenu*>("PopupMenu1")->actions()) {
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
        window_->findChild<QMenu*>("PopupMenu1")->close();
    }
    QImage chartImage() { return window_->findChild<QLabel*>("Image1")->pixmap().toImage(); }

    engine::SqliteProductData data_{engine::dataFolder()};
    model::DesignState state_;
    testing::ScriptedPrompter prompter_;
    std::unique_ptr<ResultWindow> window_;
};

// A cooling wall jet well below the ceiling, which leaves at its angle.
model::DesignState freeWallJet() {
    model::DesignState state = testing::exampleProject("slots-small-shop-heating.orx");
    state.slot.supply = kCoolingWall;
    state.tz = 289.0;
    state.slot.H = 2.2;
    state.slot.wallJetAngle = 10.0;
    return state;
}

TEST_F(SmallSlotWindow, ShowsTheCeilingJetsWithoutAngleAndTheirSeparationPoint) {
    open(testing::exampleProject("slots-small-classroom.orx"));
    EXPECT_EQ(window_->objectName(), "TForm30");
    EXPECT_EQ(window_->windowTitle(), "Slot Diffusers");
    EXPECT_FALSE(window_->findChild<QSlider*>("TrackBar1")->isVisible());
    EXPECT_FALSE(chartImage().isNull());
    auto* pages = window_->findChild<QTabWidget*>();
    pages->setCurrentIndex(1);
    EXPECT_EQ(window_->findChild<QLabel*>("Label1")->text().toStdString(),
              SmallSlotKit(state_, data_, model::NumberFormat('.')).sheet().text());

    popUp();
    ASSERT_TRUE(menuItem("Point of Separation for Cooling")->isEnabled());
    EXPECT_FALSE(menuItem("Penetration Distance for Heating")->isEnabled());
    menuItem("Point of Separation for Cooling")->trigger();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_TRUE(prompter_.messages[0].text.starts_with(
        "Separation point of a cooled jet from a ceiling occurs at distance "))
        << prompter_.messages[0].text;
}

// The track bar starts at the stored angle; moving it changes the text
// beside it, the chart and the Results page, and leaves the design alone.
TEST_F(SmallSlotWindow, AngleTrackBarRedrawsTheWallJet) {
    open(freeWallJet());
    auto* bar = window_->findChild<QSlider*>("TrackBar1");
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 60);
    EXPECT_EQ(bar->value(), 10);
    EXPECT_EQ(window_->findChild<QLabel*>("Label4")->text(), "10 °");
    const QImage before = chartImage();
    bar->setValue(40);
    EXPECT_EQ(window_->findChild<QLabel*>("Label4")->text(), "40 °");
    EXPECT_NE(chartImage(), before);
    EXPECT_EQ(state_.slot.wallJetAngle, 10.0);
    popUp();
    menuItem("Type of Air Discharge")->trigger();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, "SL-10/2 : Cooling - Wall ( 40 ° )");
}

TEST_F(SmallSlotWindow, HeatingWallJetBlowsDownAndPrintsOnePage) {
    open(testing::exampleProject("slots-small-shop-heating.orx"));
    EXPECT_EQ(window_->findChild<QLabel*>("Label4")->text(), "-30 °");
    popUp();
    EXPECT_FALSE(menuItem("Point of Separation for Cooling")->isEnabled());
    menuItem("Penetration Distance for Heating")->trigger();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_TRUE(prompter_.messages[0].text.starts_with("Vertical throw of the diffuser : h1 = "));

    const testing::TempFolder folder;
    const QString pdf = QString::fromStdString((folder.path() / "shop.pdf").string());
    window_->setPrinterChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    QTest::mouseClick(window_->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(prompter_.count(testing::ScriptedPrompter::Kind::error), 0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(file.readAll()).contains(QStringLiteral("/Count 1\n")));
}

TEST_F(SmallSlotWindow, TheLargeModelsHaveTheirOwnWindowWithoutTheAngleBar) {
    open(testing::exampleProject("slots-open-plan-office.orx"));
    EXPECT_EQ(window_->objectName(), "TForm17");
    EXPECT_FALSE(window_->findChild<QSlider*>("TrackBar1"));
    EXPECT_FALSE(window_->findChild<QLabel*>("Label4"));
}

} // namespace
} // namespace orx::slots::ui
