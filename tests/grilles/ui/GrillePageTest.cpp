#include "app/ui/MainWindow.h"
#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleControls.h"
#include "grilles/GrilleSound.h"
#include "model/ProjectFile.h"
#include "tests/support/ui/MainWindowFixture.h"
#include "tests/support/ui/ModalDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace orx::grilles::ui {
namespace {

using orx::testing::ui::modalOpenedBy;

// The main window on the Grilles page with the classroom example loaded.
class GrillePageTest : public orx::testing::ui::MainWindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startWindow());
        ASSERT_FALSE(model::openProject(ORX_EXAMPLES_DIR "/grilles-classroom.orx", state));
        showPage(forms::TerminalPageKind::grilles);
    }
};

TEST_F(GrillePageTest, ShowsTheDesignOfTheProject) {
    EXPECT_EQ(control<QComboBox>(kTypeList)->count(), 22);
    EXPECT_EQ(control<QComboBox>(kSizeList)->count(), 35);
    EXPECT_EQ(control<QComboBox>(kSizeList)->currentText(), "GA-10 825  x  125");
    EXPECT_EQ(control<QLineEdit>(kNbBox)->text(), "3");
    EXPECT_EQ(control<QLineEdit>(kVolBox)->text(), "84.0");
    EXPECT_TRUE(control<QRadioButton>(kDamperFButton)->isChecked());
    EXPECT_EQ(control<QLabel>(kRegulationText)->text(), "100 %");
    EXPECT_TRUE(control<QSlider>(kRegulationSlider)->isEnabled());
}

TEST_F(GrillePageTest, LeavingAPlacementBoxRunsItsRule) {
    typeAndLeave(kX3Box, "0.05");
    EXPECT_EQ(
        prompter.texts(),
        std::vector<std::string>{"Minimum distance from the lower wall to the grille is 0.1m !"});
    EXPECT_EQ(state.grille.X3, 0.05);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Edit190");

    typeAndLeave(kNbBox, "3");
    EXPECT_DOUBLE_EQ(state.grille.Vol, 84.0);
    EXPECT_EQ(control<QLineEdit>(kVolBox)->text(), "84.0");
}

TEST_F(GrillePageTest, ATrModelShowsItsComputedAngle) {
    choose(kTypeList, 8);
    EXPECT_EQ(state.grille.type, 8);
    EXPECT_EQ(control<QComboBox>(kSizeList)->count(), 44);
    EXPECT_EQ(control<QComboBox>(kSizeList)->currentIndex(), 0);
    EXPECT_EQ(control<QLineEdit>(kJetAngleBox)->text(), "-10"); // 17 degC
    EXPECT_TRUE(control<QLineEdit>(kJetAngleBox)->isReadOnly());

    control<QLineEdit>(kJetAngleBox)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(control<QLabel>(kPicture)->pixmap().isNull());

    typeAndLeave(model::FieldId{"Edit8"}, "23.09"); // supply air temperature
    EXPECT_EQ(control<QLineEdit>(kJetAngleBox)->text(), "-30");
}

// A box that only shows a value has the window's colour behind it, like
// the Space Definition's floor area; a TR model's angle is one while the
// model is chosen.
TEST_F(GrillePageTest, ShownOnlyBoxesLookIt) {
    const auto base = [this](model::FieldId box) {
        return control<QLineEdit>(box)->palette().color(QPalette::Base);
    };
    const QColor window = QApplication::palette().color(QPalette::Window);
    const QColor typed = QApplication::palette().color(QPalette::Base);
    ASSERT_NE(window, typed);
    EXPECT_EQ(base(kVolBox), window);
    EXPECT_EQ(base(model::FieldId{"Edit4"}), window);
    EXPECT_EQ(base(kJetAngleBox), typed);
    choose(kTypeList, 8);
    EXPECT_EQ(base(kJetAngleBox), window);
    choose(kTypeList, 0);
    EXPECT_EQ(base(kJetAngleBox), typed);
    EXPECT_FALSE(control<QLineEdit>(kJetAngleBox)->isReadOnly());
}

TEST_F(GrillePageTest, TheDamperSetsTheSlider) {
    control<QRadioButton>(kDamperTButton)->click();
    QApplication::processEvents();
    EXPECT_EQ(state.grille.regulation, 50.0);
    EXPECT_EQ(control<QSlider>(kRegulationSlider)->value(), 50);
    EXPECT_FALSE(control<QSlider>(kRegulationSlider)->isEnabled());
    EXPECT_FALSE(control(kDuctVelocityGroup)->isEnabled());

    control<QRadioButton>(kDamperEButton)->click();
    QApplication::processEvents();
    EXPECT_EQ(control<QSlider>(kRegulationSlider)->value(), 0);
    EXPECT_TRUE(control(kDuctVelocityGroup)->isEnabled());
    control<QSlider>(kRegulationSlider)->setValue(40);
    EXPECT_EQ(state.grille.regulation, 60.0);
    EXPECT_EQ(control<QLabel>(kRegulationText)->text(), "60 %");
}

TEST_F(GrillePageTest, ShowPlacementRefusesAnInconsistentRow) {
    state.grille.db = 1.0;
    control<QPushButton>(kShowPlacementButton)->click();
    QApplication::processEvents();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Inconsistency in placement !"});
}

TEST_F(GrillePageTest, CalculateOpensTheGrilleWindow) {
    EXPECT_EQ(modalOpenedBy([this] { control<QPushButton>("Button3")->click(); }), "TForm9");
    EXPECT_TRUE(prompter.messages.empty());

    state.grille.H = 0;
    control<QPushButton>("Button3")->click();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Determine placement !"});
}

// Each of the grille's Calculate messages gives the focus to the box the
// user changes next, showing its sub-page.
TEST_F(GrillePageTest, CalculateGoesToTheBoxItsMessageNames) {
    struct Case {
        const char* name;
        void (*spoil)(model::DesignState&);
        const char* box;
    };
    const Case cases[] = {
        {"cooling angle", [](model::DesignState& s) { s.grille.jetAngle = 40.0; }, "Edit14"},
        {"heating angle", [](model::DesignState& s) { s.tz = model::kelvinFromCelsius(30.0); },
         "Edit14"},
        {"model angle",
         [](model::DesignState& s) {
             s.grille.type = kGa30;
             s.grille.size = 0;
         },
         "Edit14"},
        {"X3 not given", [](model::DesignState& s) { s.grille.X3 = 0.0; }, "Edit190"},
        {"X4 not given", [](model::DesignState& s) { s.grille.X4 = 0.0; }, "Edit191"},
        {"nb not given", [](model::DesignState& s) { s.grille.nb = 0; }, "Edit192"},
        {"H not given", [](model::DesignState& s) { s.grille.H = 0.0; }, "Edit194"},
        {"X3 limit", [](model::DesignState& s) { s.grille.X3 = 0.05; }, "Edit190"},
        {"X4 limit", [](model::DesignState& s) { s.grille.X4 = 0.05; }, "Edit191"},
        {"nb limit", [](model::DesignState& s) { s.grille.nb = -1; }, "Edit192"},
        {"db limit", [](model::DesignState& s) { s.grille.db = -1.0; }, "Edit193"},
        {"H limit", [](model::DesignState& s) { s.grille.H = -1.0; }, "Edit194"},
        {"inconsistent row", [](model::DesignState& s) { s.grille.db = 1.0; }, "Edit190"},
        {"ceiling", [](model::DesignState& s) { s.grille.H = 3.19; }, "Edit194"},
        {"regulation",
         [](model::DesignState& s) {
             s.grille.damper = kDamperF;
             s.grille.regulation = 10.0;
         },
         "TrackBar1"},
        {"flow of one grille", [](model::DesignState& s) { s.grille.Vol = 0.0; }, "Edit11"},
        {"shared row", [](model::DesignState& s) { s.vH1 = 0.0; }, "Edit9"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(model::openProject(ORX_EXAMPLES_DIR "/grilles-classroom.orx", state));
        c.spoil(state);
        prompter.messages.clear();
        control<QWidget>("Edit7")->setFocus(Qt::OtherFocusReason);
        control<QPushButton>("Button3")->click();
        QApplication::processEvents();
        ASSERT_EQ(prompter.messages.size(), 1u) << c.name;
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused) << c.name;
        EXPECT_EQ(focused->objectName().toStdString(), c.box)
            << c.name << ": " << prompter.messages[0].text;
        EXPECT_TRUE(focused->isVisible()) << c.name;
    }
}

// Tab goes through the page as it is read: the shared rows and their
// buttons, the grille's model, size, supply and angle, "Select size…",
// Calculate and Close, then the sub-page shown.
TEST_F(GrillePageTest, TabFollowsThePageAsItIsRead) {
    control<QLineEdit>("Edit7")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QStringList visited;
    for (int i = 0; i < 23; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::qWait(10);
        QWidget* focused = QApplication::focusWidget();
        visited << (qobject_cast<QTabBar*>(focused) ? QStringLiteral("sub-pages")
                                                    : focused->objectName());
    }
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(visited.join(' ').toStdString(),
              "Edit8 Edit9 Edit10 Edit11 Edit12 Edit13 Button26 Button25 ComboBox1 ComboBox2 "
              "ComboBox3 Edit14 SelectSizeButton_TabSheet2 Button3 Button4 sub-pages Edit190 "
              "Edit191 Edit192 Edit193 Edit194 Button27 Button28");
}

} // namespace
} // namespace orx::grilles::ui
