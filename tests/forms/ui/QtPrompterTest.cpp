#include "forms/ui/QtPrompter.h"

#include "tests/support/TempFolder.h"
#include "tests/support/ui/ModalDialogs.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <fstream>
#include <gtest/gtest.h>

namespace orx::forms::ui {
namespace {

using testing::TempFolder;
using testing::ui::whenModalOpens;

// What a file dialog showed when it opened.
struct Shown {
    QString caption;
    QSize size;
    QStringList selected;
};

// The project dialogs open large enough to read long names, on the project
// file now open.
TEST(QtPrompterFileDialogs, OpenOnTheProjectFileNowOpen) {
    const TempFolder folder;
    const QString office = QString::fromStdString((folder.path() / "office.orx").string());
    std::ofstream(office.toStdString()) << "";
    QtPrompter prompter;

    std::vector<Shown> shown;
    const auto choose = [&shown](const QString& file, auto dialog) {
        auto record = std::make_shared<Shown>();
        whenModalOpens([record, file](QWidget* modal) {
            auto* fileDialog = qobject_cast<QFileDialog*>(modal);
            if (!fileDialog) {
                ADD_FAILURE() << "not a file dialog: " << modal->objectName().toStdString();
                modal->close();
                return;
            }
            record->caption = fileDialog->windowTitle();
            record->size = fileDialog->size();
            record->selected = fileDialog->selectedFiles();
            // The name written over the one proposed; the list, which the
            // dialog fills in the background, keeps no file of its own.
            auto* files = fileDialog->findChild<QAbstractItemView*>("listView");
            auto* name = fileDialog->findChild<QLineEdit*>("fileNameEdit");
            if (files && name) {
                files->selectionModel()->clear();
                name->setText(file);
                static_cast<QDialog*>(fileDialog)->accept();
            }
            if (fileDialog->isVisible()) {
                ADD_FAILURE() << "the dialog refused " << file.toStdString();
                fileDialog->reject();
            }
        });
        const auto chosen = dialog();
        shown.push_back(*record);
        return chosen;
    };

    EXPECT_EQ(choose(office, [&prompter] { return prompter.chooseProjectToSave(""); }),
              office.toStdString());
    EXPECT_EQ(
        choose(office,
               [&prompter, &office] { return prompter.chooseProjectToOpen(office.toStdString()); }),
        office.toStdString());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "Save Project");
    EXPECT_EQ(shown[1].caption, "Open Project");
    EXPECT_NE(shown[0].selected, QStringList{office}) << "a project not saved yet";
    EXPECT_EQ(shown[1].selected, QStringList{office});

    const QString hall = QString::fromStdString((folder.path() / "hall.orx").string());
    EXPECT_EQ(
        choose(hall,
               [&prompter, &office] { return prompter.chooseProjectToSave(office.toStdString()); }),
        hall.toStdString());
    EXPECT_EQ(shown[2].selected, QStringList{office});

    // Long names and a screenful of files fit, at any dpi.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = screen->logicalDotsPerInchY() / 96.0;
    for (const Shown& dialog : shown) {
        EXPECT_GE(dialog.size.width(), 720 * scale) << dialog.caption.toStdString();
        EXPECT_GE(dialog.size.height(), 460 * scale) << dialog.caption.toStdString();
    }
}

} // namespace
} // namespace orx::forms::ui
