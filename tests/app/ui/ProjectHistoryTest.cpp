#include "app/pages/MainWindowControls.h"
#include "app/ui/MainWindow.h"
#include "forms/ui/QtPrompter.h"
#include "model/ProjectFile.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ui/ModalDialogs.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace orx::app::ui {
namespace {

using testing::ScriptedPrompter;
using testing::TempFolder;
using Kind = ScriptedPrompter::Kind;

QString qt(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The main window on a project folder of its own; the settings of the test
// run start empty for each test.
class ProjectHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Orx", "orx").clear();
        for (const char* name : {"a.orx", "b.orx"}) {
            model::DesignState project;
            project.project.assign(name);
            ASSERT_FALSE(model::saveProject(folder.path() / name, project));
        }
    }

    void show(MainWindow& window) {
        QSignalSpy started(&window, &MainWindow::startupFinished);
        window.show();
        ASSERT_TRUE(started.wait(2000));
    }

    void click(MainWindow& window, model::FieldId button) {
        window.findChild<QPushButton*>(QString::fromUtf8(button.name.data()))->click();
        QApplication::processEvents();
    }

    // Chooses the entry of the Recent Projects menu that names path.
    bool chooseRecent(MainWindow& window, const QString& path) {
        auto* menu = window.findChild<QMenu*>(QStringLiteral("RecentProjectsMenu"));
        Q_EMIT menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->text() == QDir::toNativeSeparators(path)) {
                action->trigger();
                QApplication::processEvents();
                return true;
            }
        }
        return false;
    }

    TempFolder folder;
    ProjectHistory history;
    model::DesignState state;
    ScriptedPrompter scripted;
};

TEST_F(ProjectHistoryTest, OpenedAndSavedProjectsGoOnTheListNewestFirst) {
    MainWindow window(state, scripted, model::NumberFormat('.'));
    show(window);
    const QString a = qt(folder.path() / "a.orx");
    const QString b = qt(folder.path() / "b.orx");
    const QString c = qt(folder.path() / "c.orx");

    // The first dialog has no folder to start in; later ones for a project
    // not saved yet start in the folder of the last choice.
    scripted.filesToOpen = {a.toStdString()};
    click(window, pages::kOpenProjectButton);
    click(window, pages::kNewProjectButton);
    scripted.filesToOpen = {b.toStdString()};
    click(window, pages::kOpenProjectButton);
    click(window, pages::kNewProjectButton);
    scripted.filesToSave = {c.toStdString()};
    click(window, pages::kSaveProjectButton);
    std::vector<std::string> dialogs;
    for (const auto& message : scripted.messages) {
        if (message.kind == Kind::openDialog || message.kind == Kind::saveDialog) {
            dialogs.push_back(message.text);
        }
    }
    const std::string inFolder = folder.path().string() + "/";
    EXPECT_EQ(dialogs, (std::vector<std::string>{"", inFolder, inFolder}));
    EXPECT_EQ(history.recentProjects(), (QStringList{c, b, a}));

    // From the list: the project opens and moves to the top; one that is
    // gone is reported and leaves the list.
    ASSERT_TRUE(chooseRecent(window, a));
    EXPECT_EQ(state.projectFile, a.toStdString());
    EXPECT_EQ(state.project.str(), "a.orx");
    EXPECT_EQ(history.recentProjects(), (QStringList{a, c, b}));
    std::filesystem::remove(folder.path() / "b.orx");
    ASSERT_TRUE(chooseRecent(window, b));
    EXPECT_EQ(scripted.count(Kind::error), 1);
    EXPECT_EQ(state.projectFile, a.toStdString());
    EXPECT_EQ(history.recentProjects(), (QStringList{a, c}));
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("Tevaro Orx 5.6 - Air Distribution Design Program"));
}

TEST_F(ProjectHistoryTest, TheProjectOfTheCommandLineGoesOnTheList) {
    const QString b = qt(folder.path() / "b.orx");
    MainWindow window(state, scripted, model::NumberFormat('.'));
    window.openProjectAtStart(b);
    show(window);
    EXPECT_EQ(state.projectFile, b.toStdString());
    EXPECT_EQ(history.recentProjects(), QStringList{b});
}

TEST_F(ProjectHistoryTest, TheListKeepsTheNewestEightOnceEach) {
    for (int i = 0; i < 10; ++i) {
        history.rememberProject(qt(folder.path() / ("p" + std::to_string(i) + ".orx")));
    }
    history.rememberProject(qt(folder.path() / "p5.orx"));
    QStringList expected;
    for (const int i : {5, 9, 8, 7, 6, 4, 3, 2}) {
        expected << qt(folder.path() / ("p" + std::to_string(i) + ".orx"));
    }
    EXPECT_EQ(history.recentProjects(), expected);
}

// The real open dialog of a project not saved yet starts in the last folder.
TEST_F(ProjectHistoryTest, TheOpenDialogStartsInTheLastFolder) {
    history.rememberFolderOf(qt(folder.path() / "a.orx"));
    forms::ui::QtPrompter dialogs;
    ProjectHistoryPrompter prompter(dialogs, history);
    QString shown;
    testing::ui::whenModalOpens([&shown](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        shown = dialog->directory().absolutePath();
        dialog->reject();
    });
    EXPECT_FALSE(prompter.chooseProjectToOpen(""));
    EXPECT_EQ(shown, qt(folder.path()));
}

} // namespace
} // namespace orx::app::ui
