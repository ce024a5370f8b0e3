#include "forms/TerminalPages.h"
#include "grilles/GrilleControls.h"
#include "model/ProjectFile.h"
#include "tests/support/ui/MainWindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace orx::app::ui {
namespace {

using forms::SharedRow;

// A page shown again refills its boxes with their values rounded for
// display, and Qt gives the focus back to the box last used there. Leaving
// that box untouched must store nothing, for every shared row and for a box
// of the family; what is typed still counts.
class RevisitingAPage : public testing::ui::MainWindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startWindow());
        state.spaceLength = 10.0;
        state.spaceWidth = 6.0;
        state.spaceHeight = 3.0;
        showPage(forms::TerminalPageKind::grilles);
    }

    QLineEdit* box(model::FieldId field) { return control<QLineEdit>(field); }

    // Where the focus goes next: a control without a rule of its own, so
    // that only the box left speaks.
    QWidget* elsewhere() { return control(grilles::kPlacementButton); }

    // Types into the box and leaves it, as a user does.
    void type(model::FieldId field, const QString& text) {
        QLineEdit* edit = box(field);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        leave();
    }

    void leave() {
        elsewhere()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
    }
};

TEST_F(RevisitingAPage, StoresNothingFromTheRoundedBoxesWhenNothingWasTyped) {
    const forms::TerminalPage& grilles = forms::terminalPage(forms::TerminalPageKind::grilles);
    struct Case {
        model::FieldId box;
        const char* typed;
        std::function<double(const model::DesignState&)> stored;
    };
    const Case cases[] = {
        {grilles.row(SharedRow::operativeTemperature), "24.25",
         [](auto& s) {
             return s.to;
         }},
        {grilles.row(SharedRow::supplyTemperature), "17.25",
         [](auto& s) {
             return model::celsiusFromKelvin(s.tz);
         }},
        {grilles.row(SharedRow::permissibleVelocity), "0.095",
         [](auto& s) {
             return s.vH1;
         }},
        {grilles.row(SharedRow::flowPerFloorArea), "5.33",
         [](auto& s) {
             return s.qFloor;
         }},
        {grilles.row(SharedRow::permissibleSoundLevel), "35.5",
         [](auto& s) {
             return s.LpA;
         }},
        {grilles::kX3Box, "1.345",
         [](auto& s) {
             return s.grille.X3;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.box.name));
        type(k.box, QString::fromUtf8(k.typed));
        const double typed = k.stored(state);
        ASSERT_DOUBLE_EQ(typed, std::stod(k.typed));
        const std::string rows = model::serializeProject(state);

        showPage(forms::TerminalPageKind::diffusers);
        showPage(forms::TerminalPageKind::grilles);
        // The focus back in the box, then a click elsewhere.
        box(k.box)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box(k.box));
        leave();

        EXPECT_DOUBLE_EQ(k.stored(state), typed);
        EXPECT_EQ(model::serializeProject(state), rows);
    }
    // The permissible velocity typed below its minimum still fails Calculate.
    EXPECT_DOUBLE_EQ(state.vH1, 0.095);
}

TEST_F(RevisitingAPage, WhatIsTypedAfterwardsIsStored) {
    const model::FieldId x3 = grilles::kX3Box;
    type(x3, "1.345");
    showPage(forms::TerminalPageKind::nozzles);
    showPage(forms::TerminalPageKind::grilles);
    type(x3, "1.5");
    EXPECT_DOUBLE_EQ(state.grille.X3, 1.5);
    // A refused box stays refused when it is left again unchanged.
    type(x3, "0.05");
    ASSERT_EQ(QApplication::focusWidget(), box(x3));
    prompter.messages.clear();
    leave();
    EXPECT_EQ(
        prompter.texts(),
        std::vector<std::string>{"Minimum distance from the lower wall to the grille is 0.1m !"});
}

} // namespace
} // namespace orx::app::ui
