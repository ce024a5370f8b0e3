#include "app/ui/ProjectHistory.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace orx::app::ui {

namespace {

const QString kLastFolderKey = QStringLiteral("projects/lastFolder");
const QString kRecentProjectsKey = QStringLiteral("projects/recent");

// ~/.config/Orx/orx.conf on Linux.
QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orx"),
                     QStringLiteral("orx"));
}

QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QString ProjectHistory::lastFolder() const {
    return userSettings().value(kLastFolderKey).toString();
}

void ProjectHistory::rememberFolderOf(const QString& path) {
    userSettings().setValue(kLastFolderKey, QFileInfo(path).absolutePath());
}

QStringList ProjectHistory::recentProjects() const {
    return userSettings().value(kRecentProjectsKey).toStringList();
}

void ProjectHistory::rememberProject(const QString& path) {
    const QString project = absolute(path);
    QStringList projects = recentProjects();
    projects.removeAll(project);
    projects.prepend(project);
    while (projects.size() > kRecentProjects) {
        projects.removeLast();
    }
    userSettings().setValue(kRecentProjectsKey, projects);
}

void ProjectHistory::forgetProject(const QString& path) {
    QStringList projects = recentProjects();
    projects.removeAll(absolute(path));
    userSettings().setValue(kRecentProjectsKey, projects);
}

void ProjectHistory::clearRecentProjects() {
    userSettings().remove(kRecentProjectsKey);
}

std::string ProjectHistoryPrompter::startingPoint(const std::string& current) const {
    if (!current.empty()) {
        return current;
    }
    const QString folder = history_.lastFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return current;
    }
    // A folder with no file name: the dialog opens in it and names nothing.
    return QDir(folder).absolutePath().toStdString() + "/";
}

std::optional<std::string> ProjectHistoryPrompter::remembered(std::optional<std::string> chosen) {
    if (chosen) {
        history_.rememberFolderOf(QString::fromStdString(*chosen));
    }
    return chosen;
}

std::optional<std::string> ProjectHistoryPrompter::chooseProjectToOpen(const std::string& current) {
    return remembered(prompter_.chooseProjectToOpen(startingPoint(current)));
}

std::optional<std::string> ProjectHistoryPrompter::chooseProjectToSave(const std::string& current) {
    return remembered(prompter_.chooseProjectToSave(startingPoint(current)));
}

} // namespace orx::app::ui
