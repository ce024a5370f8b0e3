#include "app/ui/MainWindow.h"

#include "app/pages/MainWindowControls.h"
#include "forms/TerminalPages.h"
#include "forms/ui/QtPrompter.h"
#include "model/ProjectFile.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ui/ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace orx::app::ui {

using forms::ui::QtPrompter;
namespace {

using testing::ScriptedPrompter;
using testing::TempFolder;
using testing::ui::whenModalOpens;
using Kind = ScriptedPrompter::Kind;

// Lets the event loop run until condition holds, for up to two seconds.
bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 200 && !condition(); ++i) {
        QTest::qWait(10);
    }
    return condition();
}

class MainWindowTest : public ::testing::Test {
protected:
    explicit MainWindowTest(model::Prompter* prompter = nullptr)
        : window(state, prompter ? *prompter : scripted, model::NumberFormat('.')) {}

    void SetUp() override {
        QSignalSpy started(&window, &MainWindow::startupFinished);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(!started.isEmpty() || started.wait(2000));
    }

    template <typename T = QWidget> T* control(std::string_view name) {
        T* widget = window.findChild<T*>(QString::fromUtf8(name.data(), name.size()));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    QLineEdit* box(model::FieldId field) { return control<QLineEdit>(field.name); }
    QTabWidget* pages() { return control<QTabWidget>(pages::kMainPageControl); }

    // Types text into a box that has the focus and leaves it with Tab.
    void typeAndLeave(model::FieldId field, const QString& text) {
        QLineEdit* edit = box(field);
        edit->setFocus(Qt::MouseFocusReason);
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }

    QString focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    model::DesignState state;
    ScriptedPrompter scripted;
    MainWindow window;
};

TEST_F(MainWindowTest, StartsWithTheDefaultsTheLogoAndTheFocusOnProject) {
    EXPECT_EQ(window.objectName(), "TForm7");
    EXPECT_EQ(window.windowTitle(), "Tevaro Orx 5.6 - Air Distribution Design Program");
    EXPECT_EQ(state.to, 22.0);
    EXPECT_EQ(state.LpA, 35.0);
    EXPECT_EQ(state.productIdLine.str().rfind("Tevaro Orx 5.6 / ", 0), 0u);
    EXPECT_EQ(focused(), "Edit50");
    EXPECT_FALSE(control<QLabel>("Image1")->pixmap().isNull());
    EXPECT_TRUE(scripted.messages.empty());
    const QStringList captions{"Project Data",       "Space Definition", "Grilles", "Diffusers",
                               "Variable Diffusers", "Slot Diffusers",   "Nozzles"};
    ASSERT_EQ(pages()->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(pages()->tabText(i), captions[i]);
        EXPECT_EQ(pages()->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i));
    }
}

TEST_F(MainWindowTest, LeavingABoxRunsItsRuleOnceAndGivesTheFocusBack) {
    pages()->setCurrentIndex(1);
    typeAndLeave(pages::kSpaceLengthBox, "1.5");
    QTest::qWait(20);

    EXPECT_EQ(scripted.texts(),
              std::vector<std::string>{"Minimum value for space length is 2.0m !"});
    EXPECT_EQ(state.spaceLength, 1.5);
    EXPECT_EQ(focused(), "Edit1");

    typeAndLeave(pages::kSpaceLengthBox, "10");
    QTest::qWait(20);
    EXPECT_EQ(scripted.messages.size(), 1u);
    EXPECT_EQ(state.spaceLength, 10.0);
    EXPECT_EQ(focused(), "Edit2");
}

TEST_F(MainWindowTest, AButtonClickedAfterTypingRunsTheBoxsRuleFirst) {
    const forms::TerminalPage& grilles = forms::terminalPage(forms::TerminalPageKind::grilles);
    pages()->setCurrentIndex(2);
    QLineEdit* temperature = box(grilles.row(forms::SharedRow::operativeTemperature));
    auto* calculate = control<QPushButton>(grilles.calculateButton.name);

    temperature->setFocus(Qt::MouseFocusReason);
    temperature->clear();
    QTest::mouseClick(calculate, Qt::LeftButton);
    QTest::qWait(20);
    // The refused box stops the click.
    EXPECT_EQ(scripted.texts(),
              std::vector<std::string>{"Determine optimal operative temperature !"});
    EXPECT_EQ(focused(), temperature->objectName());

    scripted.messages.clear();
    QTest::keyClicks(temperature, "24");
    QTest::mouseClick(calculate, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(state.to, 24.0);
    EXPECT_EQ(scripted.texts(), std::vector<std::string>{"Determine supply air temperature !"});
}

TEST_F(MainWindowTest, AnyEditOfASavedFieldMarksTheProject) {
    pages()->setCurrentIndex(3);
    const forms::TerminalPage& diffusers = forms::terminalPage(forms::TerminalPageKind::diffusers);
    typeAndLeave(diffusers.row(forms::SharedRow::permissibleVelocity), "0.20");
    EXPECT_EQ(state.modified, 0); // the same value as before
    typeAndLeave(diffusers.row(forms::SharedRow::permissibleVelocity), "0.25");
    EXPECT_EQ(state.modified, 1);
}

TEST_F(MainWindowTest, TheCubicMetreDialogFillsTheFlowInTheSpace) {
    const forms::TerminalPage& nozzles = forms::terminalPage(forms::TerminalPageKind::nozzles);
    pages()->setCurrentIndex(6);
    bool sawDialog = false;
    whenModalOpens([&sawDialog](QWidget* dialog) {
        sawDialog = dialog->objectName() == "TForm11";
        QTest::keyClicks(dialog->findChild<QLineEdit*>("Edit1"), "1080");
        QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>(nozzles.flowInCubicMetresButton.name), Qt::LeftButton);

    EXPECT_TRUE(sawDialog);
    EXPECT_DOUBLE_EQ(state.qSpace, 300.0);
    EXPECT_EQ(box(nozzles.row(forms::SharedRow::flowInSpace))->text(), "300.000");
    EXPECT_TRUE(eventually([this] { return focused() == "Edit103"; })) << focused().toStdString();
}

TEST_F(MainWindowTest, OpeningAFileAtStartShowsItsTexts) {
    const TempFolder folder;
    model::DesignState saved;
    saved.project = "Lecture hall";
    saved.spaceLength = 24.0;
    const std::filesystem::path path = folder.path() / "hall.orx";
    ASSERT_FALSE(model::saveProject(path, saved));

    model::DesignState other;
    ScriptedPrompter prompter;
    MainWindow second(other, prompter, model::NumberFormat('.'));
    second.openProjectAtStart(QString::fromStdString(path.string()));
    QSignalSpy started(&second, &MainWindow::startupFinished);
    second.show();
    ASSERT_TRUE(!started.isEmpty() || started.wait(2000));
    EXPECT_EQ(other.project.str(), "Lecture hall");
    EXPECT_EQ(other.spaceLength, 24.0);
    EXPECT_EQ(second.findChild<QLineEdit*>("Edit50")->text(), "Lecture hall");
    EXPECT_EQ(other.modified, 0);
}

// Ctrl+S, Ctrl+O and Ctrl+N do on every page what the project buttons do,
// after the box being typed in was left.
TEST_F(MainWindowTest, ProjectShortcutsWorkOnEveryPage) {
    const forms::TerminalPage& grilles = forms::terminalPage(forms::TerminalPageKind::grilles);
    const model::FieldId temperature = grilles.row(forms::SharedRow::operativeTemperature);
    pages()->setCurrentIndex(2);
    QApplication::processEvents();
    box(temperature)->setFocus(Qt::MouseFocusReason);
    box(temperature)->clear();
    QTest::keyClick(box(temperature), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(scripted.texts(),
              std::vector<std::string>{"Determine optimal operative temperature !"});
    EXPECT_EQ(scripted.count(Kind::saveDialog), 0) << "the refused box stops the command";

    const TempFolder folder;
    const std::string saved = (folder.path() / "office.orx").string();
    scripted.filesToSave.push_back(saved);
    QTest::keyClicks(box(temperature), "23");
    QTest::keyClick(box(temperature), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(scripted.count(Kind::saveDialog), 1);
    model::DesignState read;
    ASSERT_FALSE(model::openProject(saved, read));
    EXPECT_EQ(read.to, 23.0);
    EXPECT_EQ(state.modified, 0);

    pages()->setCurrentIndex(1);
    QApplication::processEvents();
    scripted.filesToOpen.push_back(std::nullopt);
    QTest::keyClick(box(pages::kSpaceLengthBox), Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(scripted.count(Kind::openDialog), 1);

    pages()->setCurrentIndex(6);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(state.to, 22.0) << "the defaults again";
    EXPECT_EQ(pages()->currentIndex(), 0);
    EXPECT_EQ(focused(), "Edit50");
}

// Every way of discarding the project, each with the three answers.
enum class Path { newProject, openProject, closeButton, closeBox };
struct DiscardCase {
    const char* name;
    Path path;
    std::string_view closeButton; // for Path::closeButton
    model::SaveChangesAnswer answer;
};

class DiscardingChanges : public MainWindowTest,
                          public ::testing::WithParamInterface<DiscardCase> {};

TEST_P(DiscardingChanges, AsksFirstAndHonoursTheAnswer) {
    const DiscardCase& c = GetParam();
    typeAndLeave(pages::kProjectBox, "Office");
    ASSERT_EQ(state.modified, 1);

    const TempFolder folder;
    const std::string saved = (folder.path() / "saved").string();
    scripted.saveChangesAnswers = {c.answer};
    if (c.answer == model::SaveChangesAnswer::yes) {
        scripted.filesToSave.push_back(saved);
    }
    const bool proceeds = c.answer != model::SaveChangesAnswer::cancel;
    if (c.path == Path::openProject && proceeds) {
        scripted.filesToOpen.push_back(std::nullopt);
    }

    switch (c.path) {
    case Path::newProject:
        QTest::mouseClick(control<QPushButton>(pages::kNewProjectButton.name), Qt::LeftButton);
        break;
    case Path::openProject:
        QTest::mouseClick(control<QPushButton>(pages::kOpenProjectButton.name), Qt::LeftButton);
        break;
    case Path::closeButton:
        pages()->setCurrentWidget(control<QPushButton>(c.closeButton)->parentWidget());
        QTest::mouseClick(control<QPushButton>(c.closeButton), Qt::LeftButton);
        break;
    case Path::closeBox:
        window.close();
        break;
    }
    QApplication::processEvents();

    EXPECT_EQ(scripted.count(Kind::saveChanges), 1);
    EXPECT_EQ(std::filesystem::exists(saved + ".orx"), c.answer == model::SaveChangesAnswer::yes);
    const bool closes = c.path == Path::closeButton || c.path == Path::closeBox;
    EXPECT_EQ(window.isVisible(), !(closes && proceeds));
    EXPECT_EQ(state.project.str() == "Office", !(c.path == Path::newProject && proceeds));
    EXPECT_EQ(scripted.count(Kind::openDialog), c.path == Path::openProject && proceeds ? 1 : 0);
}

std::vector<DiscardCase> discardCases() {
    std::vector<DiscardCase> cases;
    struct NamedPath {
        const char* name;
        Path path;
        std::string_view button;
    };
    const std::vector<NamedPath> paths{
        {"New", Path::newProject, ""},
        {"Open", Path::openProject, ""},
        {"Close16", Path::closeButton, "Button16"},
        {"Close4", Path::closeButton, "Button4"},
        {"Close6", Path::closeButton, "Button6"},
        {"Close8", Path::closeButton, "Button8"},
        {"Close10", Path::closeButton, "Button10"},
        {"Close12", Path::closeButton, "Button12"},
        {"CloseBox", Path::closeBox, ""},
    };
    static std::vector<std::string> names;
    names.reserve(paths.size() * 3);
    for (const NamedPath& p : paths) {
        for (const auto& [answerName, answer] :
             {std::pair{"Yes", model::SaveChangesAnswer::yes},
              std::pair{"No", model::SaveChangesAnswer::no},
              std::pair{"Cancel", model::SaveChangesAnswer::cancel}}) {
            names.push_back(std::string(p.name) + answerName);
            cases.push_back({names.back().c_str(), p.path, p.button, answer});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(MainWindow, DiscardingChanges, ::testing::ValuesIn(discardCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// With the real message boxes: the box takes the focus, and closing it gives
// the focus back to the box that was left, without running its rule again.
class MainWindowWithMessageBoxes : public MainWindowTest {
protected:
    MainWindowWithMessageBoxes()
        : MainWindowTest(&boxes) {}
    QtPrompter boxes;
};

TEST_F(MainWindowWithMessageBoxes, AMessageBoxGivesTheFocusBackToTheBox) {
    pages()->setCurrentIndex(1);
    int boxesShown = 0;
    QString shownText;
    whenModalOpens([&](QWidget* modal) {
        ++boxesShown;
        auto* messageBox = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(messageBox);
        shownText = messageBox->text();
        QTest::keyClick(messageBox, Qt::Key_Return);
    });
    typeAndLeave(pages::kSpaceLengthBox, "1.5");
    QTest::qWait(200);

    EXPECT_EQ(boxesShown, 1);
    EXPECT_EQ(shownText, "Minimum value for space length is 2.0m !");
    EXPECT_TRUE(eventually([this] { return focused() == "Edit1"; })) << focused().toStdString();
    EXPECT_EQ(pages()->currentIndex(), 1);
}

// A Calculate message that names a box: once the box is closed the focus is
// in it, on its page, as after a box that was left.
TEST_F(MainWindowWithMessageBoxes, CalculateGoesToTheBoxItsMessageNames) {
    const forms::TerminalPage& diffusers = forms::terminalPage(forms::TerminalPageKind::diffusers);
    state.tz = model::kelvinFromCelsius(16.0);
    // A stored space length below its box's limit is refused before any
    // check of the page's family.
    state.spaceLength = 1.5;
    pages()->setCurrentIndex(3);
    QApplication::processEvents();
    std::vector<std::string> shown;
    const auto answer = [&shown](QWidget* modal) {
        auto* messageBox = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(messageBox);
        shown.push_back(messageBox->text().toStdString());
        QTest::keyClick(messageBox, Qt::Key_Return);
    };
    whenModalOpens(answer);
    QTest::mouseClick(control<QPushButton>(diffusers.calculateButton.name), Qt::LeftButton);
    EXPECT_EQ(shown, std::vector<std::string>{"Minimum value for space length is 2.0m !"});
    EXPECT_TRUE(eventually([this] { return focused() == "Edit1"; })) << focused().toStdString();
    EXPECT_EQ(pages()->currentIndex(), 1);

    state.spaceLength = 9.0;
    state.spaceWidth = 7.0;
    state.spaceHeight = 3.2;
    state.LpA = 0.0;
    pages()->setCurrentIndex(3);
    QApplication::processEvents();
    whenModalOpens(answer);
    QTest::mouseClick(control<QPushButton>(diffusers.calculateButton.name), Qt::LeftButton);
    EXPECT_EQ(shown.back(), "Determine permissible sound pressure level in the occupied zone !");
    EXPECT_TRUE(eventually([this] { return focused() == "Edit21"; })) << focused().toStdString();
}

} // namespace
} // namespace orx::app::ui
