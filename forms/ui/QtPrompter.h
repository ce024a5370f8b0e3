#pragma once

#include "model/Prompter.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace orx::forms::ui {

// The user's answers through message boxes and file dialogs. A box opens
// over the modal window that is open at the time, else over the owner. The
// open and save dialogs start on the project file last chosen in either.
class QtPrompter : public model::Prompter {
public:
    explicit QtPrompter(QWidget* owner = nullptr);

    void information(const std::string& text, const std::string& caption) override;
    void warning(const std::string& text, const std::string& caption) override;
    void error(const std::string& text) override;
    bool confirm(const std::string& caption, const std::string& text) override;
    model::SaveChangesAnswer askSaveChanges() override;
    std::optional<std::string> chooseProjectToOpen(const std::string& current) override;
    std::optional<std::string> chooseProjectToSave(const std::string& current) override;

    void setOwner(QWidget* owner) { owner_ = owner; }

private:
    QWidget* dialogParent() const;

    QPointer<QWidget> owner_;
};

// Captions and filters of the project file dialogs.
inline constexpr const char* kProjectFileFilter = "Tevaro Orx files (*.orx)";
inline constexpr const char* kProjectFileExtension = "orx";
// The caption of the program's own boxes that are neither information nor
// warning: the save question and the error box.
inline constexpr const char* kProgramCaption = "Tevaro Orx";

} // namespace orx::forms::ui
