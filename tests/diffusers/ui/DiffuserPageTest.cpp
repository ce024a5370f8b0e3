#include "app/ui/MainWindow.h"
#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserControls.h"
#include "forms/TerminalPages.h"
#include "tests/support/ui/MainWindowFixture.h"
#include "tests/support/ui/ModalDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace orx::diffusers::ui {
namespace {

using orx::testing::ui::modalOpenedBy;
using orx::testing::ui::whenModalOpens;

constexpr int kDiffusersPage = 3;

// The main window on the Diffusers page with an office of six RX-30 CC 400
// diffusers at 50 l/s in a 10 m x 6 m x 3 m space.
class DiffuserPageTest : public orx::testing::ui::MainWindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startWindow());
        state.spaceLength = 10;
        state.spaceWidth = 6;
        state.spaceHeight = 3;
        state.tz = 16 + 273.0;
        state.qSpace = 300;
        model::DiffuserBlock& d = state.diffuser;
        d.type = kRx30Cc;
        d.size = 1;
        d.X1 = d.X2 = 1;
        d.nl = 3;
        d.dl = 4;
        d.X3 = d.X4 = 1.5;
        d.nb = 2;
        d.db = 3;
        d.Vol = 50;
        showPage(forms::TerminalPageKind::diffusers);
    }

    void click(model::FieldId button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(DiffuserPageTest, ShowsTheDesignOfTheProject) {
    EXPECT_EQ(control<QComboBox>(kTypeList)->count(), 10);
    EXPECT_EQ(control<QComboBox>(kTypeList)->currentText(), "RX-30 CC SWIRL DIFFUSER");
    EXPECT_EQ(control<QComboBox>(kSizeList)->count(), 4);
    EXPECT_EQ(control<QComboBox>(kSizeList)->currentText(), "400");
    EXPECT_EQ(control<QLineEdit>(kDlBox)->text(), "4.00");
    EXPECT_EQ(control<QLineEdit>(kVolBox)->text(), "50.0");
    EXPECT_TRUE(control<QCheckBox>(kInsulationBox)->isEnabled());
    EXPECT_FALSE(control<QRadioButton>(kRegisterJ1Button)->isEnabled());
    EXPECT_FALSE(control<QLabel>(kPicture)->pixmap().isNull());
}

TEST_F(DiffuserPageTest, LeavingAPlacementBoxRunsItsRule) {
    typeAndLeave(kX1Box, "0.25");
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{"Minimum distance from the left wall is 0.30m !"});
    EXPECT_DOUBLE_EQ(state.diffuser.X1, 0.25);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Edit196");

    typeAndLeave(kX1Box, "1");
    typeAndLeave(kNlBox, "2");
    EXPECT_DOUBLE_EQ(state.diffuser.dl, 8.0);
    EXPECT_EQ(control<QLineEdit>(kDlBox)->text(), "8.00");
    EXPECT_DOUBLE_EQ(state.diffuser.Vol, 75.0);
    EXPECT_EQ(control<QLineEdit>(kVolBox)->text(), "75.0");
}

TEST_F(DiffuserPageTest, TheTrackBarRangeAndTheOptionsFollowTheModel) {
    auto* slider = control<QSlider>(kRegulationSlider);
    EXPECT_EQ(slider->maximum(), 75);
    choose(kTypeList, kRx70);
    EXPECT_EQ(slider->maximum(), 80);
    EXPECT_EQ(control<QComboBox>(kSizeList)->count(), 3);
    slider->setValue(80);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(state.diffuser.regulation, 20.0);
    EXPECT_EQ(control<QLabel>(kRegulationText)->text(), "20 %");

    choose(kTypeList, kCq10);
    EXPECT_EQ(slider->maximum(), 75);
    EXPECT_EQ(slider->value(), 75);
    EXPECT_DOUBLE_EQ(state.diffuser.regulation, 25.0);
    EXPECT_TRUE(control<QRadioButton>(kRegisterJ1Button)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(kRegisterE1Button)->isEnabled());
    EXPECT_FALSE(control<QRadioButton>(kTopEntryButton)->isEnabled());
    control<QRadioButton>(kRegisterF1Button)->click();
    QApplication::processEvents();
    EXPECT_EQ(state.diffuser.registerType, kRegisterF1);
}

// A project of an RX-10 that holds the 20 % of an RX-70: the page shows the
// 25 % the model works with and leaves the stored value as the file has it.
TEST_F(DiffuserPageTest, ShowingThePageLeavesTheStoredRegulationAlone) {
    state.diffuser.type = kRx10;
    state.diffuser.regulation = 20;
    control<QTabWidget>("PageControl1")->setCurrentIndex(kDiffusersPage - 1);
    control<QTabWidget>("PageControl1")->setCurrentIndex(kDiffusersPage);
    QApplication::processEvents();
    EXPECT_EQ(control<QSlider>(kRegulationSlider)->maximum(), 75);
    EXPECT_EQ(control<QSlider>(kRegulationSlider)->value(), 75);
    EXPECT_EQ(control<QLabel>(kRegulationText)->text(), "25 %");
    EXPECT_DOUBLE_EQ(state.diffuser.regulation, 20.0);
    EXPECT_EQ(state.modified, 0);
}

TEST_F(DiffuserPageTest, ShowPlacementOpensThePlanWhenThePlacementFits) {
    EXPECT_EQ(modalOpenedBy([this] { click(kShowPlacementButton); }), "TForm28");
    EXPECT_FALSE(window.findChild<QWidget*>("TForm28")) << "destroyed when closed";

    state.diffuser.db = 3.5;
    click(kShowPlacementButton);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Inconsistency in placement !"});
}

TEST_F(DiffuserPageTest, CalculateShowsTheFirstFailedCheckAndGoesToItsBox) {
    state.diffuser.Vol = 41.9;
    const forms::TerminalPage& page = forms::terminalPage(forms::TerminalPageKind::diffusers);
    click(page.calculateButton);
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{"Out of range !\nVol = ( 42 ... 97 ) l/s"});
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Edit19");
}

TEST_F(DiffuserPageTest, CalculateOpensTheWindowOfTheModelOnceEveryCheckPasses) {
    QString opened;
    QWidget* owner = nullptr;
    whenModalOpens([&](QWidget* modal) {
        opened = modal->objectName();
        owner = modal->parentWidget();
        modal->close();
    });
    click(forms::terminalPage(forms::TerminalPageKind::diffusers).calculateButton);
    EXPECT_EQ(opened, "TForm21") << (prompter.texts().empty() ? "" : prompter.texts().front());
    EXPECT_EQ(owner, &window);
}

} // namespace
} // namespace orx::diffusers::ui
