#pragma once

#include "model/Prompter.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace orx::app::ui {

// What the desktop program remembers between runs, in the user's settings
// (QSettings, the user's config folder): the folder of the last project
// chosen in the Open or Save dialog, and the projects last opened or saved,
// the newest first. Every call reads or writes the settings anew, so two
// windows or runs never undo each other's entries.
class ProjectHistory {
public:
    static constexpr int kRecentProjects = 8;

    QString lastFolder() const;
    void rememberFolderOf(const QString& path);

    QStringList recentProjects() const;
    // A project opened or saved: to the top of the list, which keeps the
    // newest kRecentProjects.
    void rememberProject(const QString& path);
    // A project that could not be opened from the list.
    void forgetProject(const QString& path);
    void clearRecentProjects();
};

// The Prompter of the project commands: the Open and Save dialogs of a
// project not saved yet start in the last folder, and the folder of what
// was chosen in them is remembered. Everything else is the given prompter's.
class ProjectHistoryPrompter final : public model::Prompter {
public:
    ProjectHistoryPrompter(model::Prompter& prompter, ProjectHistory& history)
        : prompter_(prompter)
        , history_(history) {}

    void information(const std::string& text, const std::string& caption) override {
        prompter_.information(text, caption);
    }
    void warning(const std::string& text, const std::string& caption) override {
        prompter_.warning(text, caption);
    }
    void error(const std::string& text) override { prompter_.error(text); }
    bool confirm(const std::string& caption, const std::string& text) override {
        return prompter_.confirm(caption, text);
    }
    model::SaveChangesAnswer askSaveChanges() override { return prompter_.askSaveChanges(); }
    std::optional<std::string> chooseProjectToOpen(const std::string& current) override;
    std::optional<std::string> chooseProjectToSave(const std::string& current) override;

private:
    std::string startingPoint(const std::string& current) const;
    std::optional<std::string> remembered(std::optional<std::string> chosen);

    model::Prompter& prompter_;
    ProjectHistory& history_;
};

} // namespace orx::app::ui
