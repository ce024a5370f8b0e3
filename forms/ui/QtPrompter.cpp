#include "forms/ui/QtPrompter.h"

#include "forms/ui/Layout.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace orx::forms::ui {

namespace {

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

int showBox(QWidget* parent, QMessageBox::Icon icon, const std::string& caption,
            const std::string& text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, toQString(caption), toQString(text), buttons, parent);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

// Room for long file names and a few dozen files without resizing, on any
// screen.
constexpr int kFileDialogWidth = 960;
constexpr int kFileDialogHeight = 620;

std::optional<std::string> runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                         const QString& caption, const QString& current) {
    QFileDialog dialog(parent, caption);
    dialog.resize(scaledToScreen(&dialog, kFileDialogWidth),
                  scaledToScreen(&dialog, kFileDialogHeight));
    dialog.setAcceptMode(mode);
    dialog.setNameFilter(QString::fromUtf8(kProjectFileFilter));
    dialog.setDefaultSuffix(QString::fromUtf8(kProjectFileExtension));
    if (mode == QFileDialog::AcceptSave) {
        // Save Project replaces an existing file without asking.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!current.isEmpty()) {
        dialog.selectFile(current);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

} // namespace

QtPrompter::QtPrompter(QWidget* owner)
    : owner_(owner) {}

QWidget* QtPrompter::dialogParent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return owner_;
}

void QtPrompter::information(const std::string& text, const std::string& caption) {
    showBox(dialogParent(), QMessageBox::Information, caption, text, QMessageBox::Ok,
            QMessageBox::Ok);
}

void QtPrompter::warning(const std::string& text, const std::string& caption) {
    showBox(dialogParent(), QMessageBox::Warning, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompter::error(const std::string& text) {
    showBox(dialogParent(), QMessageBox::Critical, kProgramCaption, text, QMessageBox::Ok,
            QMessageBox::Ok);
}

bool QtPrompter::confirm(const std::string& caption, const std::string& text) {
    return showBox(dialogParent(), QMessageBox::Warning, caption, text,
                   QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

model::SaveChangesAnswer QtPrompter::askSaveChanges() {
    switch (showBox(dialogParent(), QMessageBox::Warning, kProgramCaption,
                    "Save changes to project ?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return model::SaveChangesAnswer::yes;
    case QMessageBox::No:
        return model::SaveChangesAnswer::no;
    default:
        return model::SaveChangesAnswer::cancel;
    }
}

std::optional<std::string> QtPrompter::chooseProjectToOpen(const std::string& current) {
    return runFileDialog(dialogParent(), QFileDialog::AcceptOpen, QStringLiteral("Open Project"),
                         QString::fromStdString(current));
}

std::optional<std::string> QtPrompter::chooseProjectToSave(const std::string& current) {
    return runFileDialog(dialogParent(), QFileDialog::AcceptSave, QStringLiteral("Save Project"),
                         QString::fromStdString(current));
}

} // namespace orx::forms::ui
