#include "app/ui/MainWindow.h"
#include "grilles/GrilleControls.h"
#include "model/ProjectFile.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/ui/ModalDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace orx::grilles::ui {
namespace {

using orx::testing::ScriptedPrompter;
using orx::testing::ui::whenModalOpens;

constexpr int kGrillesPage = 2;

// The main window on the Grilles page with the classroom example loaded.
class GrillePageTest : public ::testing::Test {
protected:
    GrillePageTest()
        : window(state, prompter, model::NumberFormat('.')) {}

    void SetUp() override {
        QSignalSpy started(&window, &app::ui::MainWindow::startupFinished);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(!started.isEmpty() || started.wait(2000));
        ASSERT_FALSE(model::openProject(ORX_EXAMPLES_DIR "/grilles-classroom.orx", state));
        control<QTabWidget>("PageControl1")->setCurrentIndex(kGrillesPage);
        QApplication::processEvents();
    }

    template <typename T = QWidget> T* control(std::string_view name) {
        T* widget = window.findChild<T*>(QString::fromUtf8(name.data(), name.size()));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    template <typename T = QWidget> T* control(model::FieldId field) {
        return control<T>(field.name);
    }

    void typeAndLeave(model::FieldId field, const QString& text) {
        auto* edit = control<QLineEdit>(field);
        edit->setFocus(Qt::MouseFocusReason);
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::qWait(20);
    }

    // A user's choice in a list.
    void choose(model::FieldId list, int index) {
        auto* combo = control<QComboBox>(list);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QApplication::processEvents();
    }

    model::DesignState state;
    ScriptedPrompter prompter;
    app::ui::MainWindow window;
};

TEST_F(GrillePageTest, ShowsTheDesignOfTheProject) {
    EXPECT_EQ(control<QComboBox>(kTypeList)->count(), 22);
    EXPECT_EQ(control<QComboBox>(kSizeList)->count(), 35);
    EXPECT_EQ(control<QComboBox>(kSizeList)->currentText(), "GA-10 825  x  125");
    EXPECT_EQ(control<QLineEdit>(kNbBox)->text(), "2");
    EXPECT_EQ(control<QLineEdit>(kVolBox)->text(), "126.0");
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
    QString opened;
    whenModalOpens([&opened](QWidget* modal) {
        opened = modal->objectName();
        static_cast<QDialog*>(modal)->reject();
    });
    control<QPushButton>("Button3")->click();
    EXPECT_EQ(opened, "TForm9");
    EXPECT_TRUE(prompter.messages.empty());

    state.grille.H = 0;
    control<QPushButton>("Button3")->click();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Determine placement !"});
}

} // namespace
} // namespace orx::grilles::ui
