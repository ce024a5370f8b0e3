#include "app/ui/MainWindow.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotControls.h"
#include "tests/support/ui/MainWindowFixture.h"
#include "tests/support/ui/ModalDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace orx::slots::ui {
namespace {

constexpr int kSlotDiffusersPage = 5;

// The main window on the Slot Diffusers page with an office of two SL-40/2
// rows in the ceiling.
class SlotPageTest : public orx::testing::ui::MainWindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startWindow());
        state.spaceLength = 12.0;
        state.spaceWidth = 6.0;
        state.spaceHeight = 3.0;
        state.qSpace = 360.0;
        model::SlotDiffuserBlock& s = state.slot;
        s.type = kSl40;
        s.slotCount = 1;
        s.length = 2.0;
        s.nl = 2;
        s.X1 = 3.0;
        s.X2 = 3.0;
        s.dl = 6.0;
        s.nb = 2;
        s.X3 = 0.5;
        s.X4 = 0.5;
        s.db = 1.0;
        s.Vol = 45.0;
        showPage(forms::TerminalPageKind::slotDiffusers);
    }

    QString openedBy(model::FieldId button) {
        return orx::testing::ui::modalOpenedBy(
            [this, button] { control<QPushButton>(button)->click(); });
    }
};

TEST_F(SlotPageTest, TheListsAndSubPagesFollowTheModelAndTheSupply) {
    auto* subPages = control<QTabWidget>(kSubPages.name);
    EXPECT_EQ(control<QComboBox>(kTypeList)->currentText(), "SL-40   SLOT DIFFUSER");
    EXPECT_EQ(control<QComboBox>(kSlotCountList)->currentText(), "SL-40/2");
    EXPECT_EQ(control<QComboBox>(kSupplyList)->count(), 5);
    EXPECT_EQ(control<QComboBox>(kJetSideList)->currentText(), "Left");
    EXPECT_EQ(control<QLineEdit>(kCeilingVolBox)->text(), "45.00");
    EXPECT_TRUE(subPages->isTabEnabled(kCeilingSubPage));
    EXPECT_FALSE(subPages->isTabEnabled(kWallSubPage));
    EXPECT_FALSE(control<QLabel>(kPicture)->pixmap().isNull());

    // Two-sided supply takes an even slot count and the single jet side.
    choose(kSupplyList, kTwoSided);
    EXPECT_EQ(control<QComboBox>(kSlotCountList)->currentText(), "SL-40/2");
    EXPECT_EQ(control<QComboBox>(kJetSideList)->count(), 1);
    EXPECT_EQ(control<QComboBox>(kJetSideList)->currentText(), "1-1");

    // A small model offers its nine modes; its wall modes use the Wall page.
    choose(kTypeList, kSl10);
    EXPECT_EQ(state.slot.slotCount, 0);
    EXPECT_EQ(control<QComboBox>(kSupplyList)->count(), 9);
    EXPECT_EQ(control<QComboBox>(kSlotCountList)->count(), 4);
    choose(kSupplyList, kHeatingWall);
    EXPECT_FALSE(subPages->isTabEnabled(kCeilingSubPage));
    EXPECT_TRUE(subPages->isTabEnabled(kWallSubPage));
    EXPECT_EQ(subPages->currentIndex(), kWallSubPage);
    EXPECT_FALSE(control<QComboBox>(kJetSideList)->isEnabled());
    EXPECT_DOUBLE_EQ(state.slot.Vol, 90.0); // 360 / nb 2 / Ls 2.0

    choose(kTypeList, kSl30);
    EXPECT_EQ(control<QComboBox>(kSlotCountList)->count(), 1);
}

TEST_F(SlotPageTest, LeavingABoxRunsItsRule) {
    typeAndLeave(kX1Box, "0.05");
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{"Minimum distance from the left wall is 0.1m !"});
    EXPECT_EQ(state.slot.X1, 0.05);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Edit161");

    typeAndLeave(kX1Box, "2");
    typeAndLeave(kX2Box, "2");
    typeAndLeave(kNlBox, "3");
    EXPECT_DOUBLE_EQ(state.slot.dl, 4.0);
    EXPECT_EQ(control<QLineEdit>(kDlBox)->text(), "4.00");
    EXPECT_DOUBLE_EQ(state.slot.Vol, 30.0);

    // The broad side's boxes stand on both sub-pages.
    typeAndLeave(kCeilingX3Box, "0.75");
    EXPECT_EQ(control<QLineEdit>(kWallX3Box)->text(), "0.75");
}

TEST_F(SlotPageTest, ShowPlacementOpensTheViewOfItsSubPage) {
    EXPECT_EQ(openedBy(kCeilingPlacementButton), "TForm31");

    state.slot.X2 = 2.0;
    control<QPushButton>(kCeilingPlacementButton)->click();
    QApplication::processEvents();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Inconsistency in placement !"});

    // The wall elevation opens without a check.
    choose(kTypeList, kSl20);
    choose(kSupplyList, kCoolingWall);
    EXPECT_EQ(openedBy(kWallPlacementButton), "TForm32");
}

// A two-sided SL-40/1 from a file is shown and computed as /2, and stays /1
// in the design state until the user changes it.
TEST_F(SlotPageTest, AStoredCombinationIsShownCoupledAndKept) {
    state.slot.supply = kTwoSided;
    state.slot.slotCount = 0;
    control<QTabWidget>("PageControl1")->setCurrentIndex(0);
    control<QTabWidget>("PageControl1")->setCurrentIndex(kSlotDiffusersPage);
    QApplication::processEvents();
    EXPECT_EQ(control<QComboBox>(kSlotCountList)->currentText(), "SL-40/2");
    EXPECT_EQ(control<QComboBox>(kJetSideList)->currentText(), "1-1");
    EXPECT_EQ(state.slot.slotCount, 0);
    EXPECT_EQ(state.modified, 0);
}

TEST_F(SlotPageTest, CalculateOpensTheWindowOfTheModel) {
    state.to = 24.0;
    state.tz = model::kelvinFromCelsius(16.0);
    state.qFloor = 5.0;
    control<QTabWidget>("PageControl1")->setCurrentIndex(0);
    control<QTabWidget>("PageControl1")->setCurrentIndex(kSlotDiffusersPage);
    QApplication::processEvents();
    EXPECT_EQ(openedBy(model::FieldId{"Button9"}), "TForm17");
    EXPECT_TRUE(prompter.texts().empty());
}

} // namespace
} // namespace orx::slots::ui
