#include "app/ui/FamilyPages.h"
#include "app/ui/MainWindow.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleControls.h"
#include "tests/support/ui/MainWindowFixture.h"
#include "tests/support/ui/ModalDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace orx::nozzles::ui {
namespace {

using orx::testing::ui::modalOpenedBy;
using orx::testing::ui::whenModalOpens;

// The main window on the Nozzles page with a sports hall of four wall nozzles.
class NozzlePageTest : public orx::testing::ui::MainWindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startWindow());
        state.spaceLength = 30;
        state.spaceWidth = 12;
        state.spaceHeight = 6;
        state.qSpace = 2000;
        model::NozzleBlock& n = state.nozzle;
        n.type = kJn10;
        n.size = 2;
        n.X1 = 10;
        n.X2 = 20;
        n.X3 = 1.5;
        n.X4 = 1.5;
        n.nb = 4;
        n.db = 3;
        n.H = 4;
        n.Vol = 500;
        showPage(forms::TerminalPageKind::nozzles);
    }

    // The placement view that "Show Placement" opens: its name and title.
    std::pair<QString, QString> showPlacement() {
        QString name;
        QString title;
        whenModalOpens([&](QWidget* modal) {
            name = modal->objectName();
            if (auto* label = modal->findChild<QLabel*>(QStringLiteral("Label1"))) {
                title = label->text();
            }
            static_cast<QDialog*>(modal)->reject();
        });
        control<QPushButton>(kShowPlacementButton)->click();
        QApplication::processEvents();
        return {name, title};
    }
};

TEST_F(NozzlePageTest, ShowsTheDesignOnItsThreeSubPages) {
    auto* subPages = control<QTabWidget>("PageControl3");
    ASSERT_EQ(subPages->count(), 3);
    EXPECT_EQ(subPages->tabText(0), "Placement");
    EXPECT_EQ(subPages->tabText(1), "Installation");
    EXPECT_EQ(subPages->tabText(2), "Duct");
    EXPECT_EQ(control<QComboBox>(kTypeList)->currentText(), "JN-10   SUPPLY AIR NOZZLE");
    EXPECT_EQ(control<QComboBox>(kSizeList)->count(), 5);
    EXPECT_EQ(control<QComboBox>(kSizeList)->currentIndex(), 2);
    EXPECT_EQ(control<QLineEdit>(kNbBox)->text(), "4");
    EXPECT_EQ(control<QLineEdit>(kVolBox)->text(), "500.0");
    EXPECT_EQ(control<QComboBox>(kDuctDiameterList)->currentText(), "630");
    EXPECT_FALSE(control(kX1Box)->isEnabled()); // a wall nozzle has no X1
    EXPECT_FALSE(control(kDuctDiameterList)->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(kAxialButton)->isChecked());
}

TEST_F(NozzlePageTest, LeavingABoxRunsItsRule) {
    typeAndLeave(kHBox, "5.9");
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{
                                    "Minimum distance from the ceiling to the nozzle is 0.1m !"});
    EXPECT_EQ(state.nozzle.H, 5.9);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Edit112");

    typeAndLeave(kNbBox, "5");
    EXPECT_DOUBLE_EQ(state.nozzle.db, 2.25);
    EXPECT_DOUBLE_EQ(state.nozzle.Vol, 400.0);
    EXPECT_EQ(control<QLineEdit>(kVolBox)->text(), "400.0");
}

TEST_F(NozzlePageTest, ADuctArrangementTakesItsControlsFromTheDuct) {
    choose(kSupplyList, kOneDuct);
    EXPECT_TRUE(control(kX1Box)->isEnabled());
    EXPECT_TRUE(control(kDuctDiameterList)->isEnabled());
    EXPECT_FALSE(control(kInstallationGroup)->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(kBranchButton)->isChecked());

    // 2000 l/s through a 400 mm duct: 15.9 m/s.
    choose(kDuctDiameterList, 8);
    EXPECT_EQ(state.nozzle.ductDiameterIndex, 8);
    EXPECT_EQ(control<QLineEdit>(kDuctVelocityBox)->text(), "15.9");
    EXPECT_TRUE(control<QRadioButton>(kDuctVelocityButtons[5])->isChecked());
    EXPECT_TRUE(prompter.messages.empty());

    choose(kDuctDiameterList, 5);
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{"Minimum diameter of the duct is 0.300m !"});
}

TEST_F(NozzlePageTest, ShowPlacementOpensTheViewOfTheArrangement) {
    EXPECT_EQ(
        showPlacement(),
        std::pair(QStringLiteral("TForm38"),
                  QStringLiteral("Left wall placement ( view from the center of the space )")));
    choose(kSupplyList, kOppositeDucts);
    state.nozzle.X1 = 5;
    state.nozzle.X2 = 5;
    state.nozzle.opposedDistance = 20;
    EXPECT_EQ(showPlacement().second,
              "Opposite ducts placement ( view from the top of the space )");
    EXPECT_TRUE(prompter.messages.empty());

    state.nozzle.db = 2.9;
    control<QPushButton>(kShowPlacementButton)->click();
    QApplication::processEvents();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Inconsistency in placement !"});
}

// Rows of wall nozzles close together are told about, and the window opens
// all the same.
TEST_F(NozzlePageTest, CalculateTellsAboutParallelJetsAndOpensTheWindow) {
    state.tz = 18 + 273.0;
    state.nozzle.nb = 7;
    state.nozzle.db = 1.5;
    state.nozzle.Vol = 2000.0 / 7;
    const QString opened = modalOpenedBy([this] { control<QPushButton>("Button11")->click(); });
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{"Due to interaction between parallel jets the throw of the "
                                       "jet might be higher than calculated !"});
    EXPECT_EQ(opened, "TForm37");
}

// The chart menus open the view without the page's check; a room it cannot
// draw is told instead of divided by.
TEST_F(NozzlePageTest, ASpaceWithoutADimensionIsNotDrawn) {
    state.nozzle.supply = kCeiling;
    state.spaceLength = 0;
    EXPECT_EQ(app::ui::familyPlacementView("nozzles")(state, model::NumberFormat('.'), &window),
              nullptr);
    QString told;
    whenModalOpens([&told](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            told = box->text();
            box->accept();
        }
    });
    app::ui::familyWindow("nozzles")->showPlacement(state, model::NumberFormat('.'), &window);
    EXPECT_EQ(told, "Inconsistency in placement !");
}

} // namespace
} // namespace orx::nozzles::ui
