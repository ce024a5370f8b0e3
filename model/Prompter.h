#pragma once

#include <optional>
#include <string>

namespace orx::model {

enum class SaveChangesAnswer { yes, no, cancel };

// Everything a page rule asks or tells the user. The GUI shows message boxes
// and file dialogs; tests script the answers one call at a time.
class Prompter {
public:
    virtual ~Prompter() = default;

    // A message box with the caption "Information" and the information icon
    // (or the given caption).
    virtual void information(const std::string& text,
                             const std::string& caption = "Information") = 0;
    // A message box with the caption "Warning" and the warning icon.
    virtual void warning(const std::string& text, const std::string& caption = "Warning") = 0;
    // A failure outside the checks (an unreadable file, a text that is not a
    // number), shown as an error.
    virtual void error(const std::string& text) = 0;
    // A question with OK and Cancel ("... Click OK if you want to proceed."),
    // under the given caption; true for OK.
    virtual bool confirm(const std::string& caption, const std::string& text) = 0;
    // "Save changes to project ?" with Yes, No and Cancel.
    virtual SaveChangesAnswer askSaveChanges() = 0;
    // The open and save dialogs of project files, opened on the project file
    // now open (empty for a project not saved yet); nullopt when cancelled.
    virtual std::optional<std::string> chooseProjectToOpen(const std::string& current) = 0;
    virtual std::optional<std::string> chooseProjectToSave(const std::string& current) = 0;
};

} // namespace orx::model
