#pragma once

#include "app/pages/MainWindowControls.h"
#include "app/ui/MainWindow.h"
#include "forms/TerminalPages.h"
#include "tests/support/ScriptedPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QString>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <string_view>

namespace orx::testing::ui {

// The main window of the desktop on the test's own design state and
// prompter, and what a user does on its pages: find a control by its name,
// type into a box and leave it, choose in a list.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture()
        : window(state, prompter, model::NumberFormat('.')) {}

    // Shows the window and waits until its start-up has finished; call it
    // through ASSERT_NO_FATAL_FAILURE.
    void startWindow() {
        QSignalSpy started(&window, &app::ui::MainWindow::startupFinished);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(!started.isEmpty() || started.wait(2000));
    }

    // Goes to the page of a terminal family.
    void showPage(forms::TerminalPageKind kind) {
        const std::string_view sheet = forms::terminalPage(kind).tabSheet;
        control<QTabWidget>(app::pages::kMainPageControl)->setCurrentWidget(control(sheet));
        QApplication::processEvents();
    }

    template <typename T = QWidget> T* control(std::string_view name) {
        T* widget = window.findChild<T*>(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    template <typename T = QWidget> T* control(model::FieldId field) {
        return control<T>(field.name);
    }

    // Types text into the emptied box and leaves it with Tab, as a user does.
    void typeAndLeave(model::FieldId field, const QString& text) {
        auto* edit = control<QLineEdit>(field);
        edit->setFocus(Qt::MouseFocusReason);
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::qWait(20);
    }

    // A user's choice in a list: the page acts on `activated`, which setting
    // the index from code does not send.
    void choose(model::FieldId list, int index) {
        auto* combo = control<QComboBox>(list);
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
        QApplication::processEvents();
    }

    model::DesignState state;
    ScriptedPrompter prompter;
    app::ui::MainWindow window;
};

} // namespace orx::testing::ui
