#pragma once

#include "forms/TerminalFamily.h"
#include "forms/WindowView.h"
#include "model/DesignState.h"
#include "model/FormView.h"
#include "model/Prompter.h"

#include <span>
#include <string>

namespace orx::app::pages {

// What a project command works on.
struct ProjectContext {
    model::DesignState& state;
    forms::WindowView& view;
    model::Prompter& prompter;
    // The families whose list indices Open Project checks.
    std::span<const forms::TerminalFamily* const> families = {};
};

// Leaving one of the five Project Data boxes stores its whole text.
void leaveProjectText(ProjectContext& context, model::FieldId box);

// Before anything discards the project: with unsaved changes the user is
// asked "Save changes to project ?". True when the project may be discarded
// (nothing unsaved, saved, or No); false for Cancel, and also when Yes did
// not end in a saved file (the save dialog was cancelled or the save
// failed), so no work is lost without the user having said No.
bool settleUnsavedChanges(ProjectContext& context);

// "New Project": the defaults, five empty project texts, every box empty,
// the focus on "Project". False when the user kept the current project.
bool newProject(ProjectContext& context);

// "Open Project": the open dialog, then openProjectFile.
bool openProject(ProjectContext& context);

// Reads a project file into the design state. A file that cannot be read is
// reported and the state stays as it was. On success every box is emptied
// and the five project texts are shown again; the other pages refill
// themselves when they are next shown. A list index outside its list (a
// model or size a file may hold) is kept, so the file round-trips, and the
// user is told that the first entry of that list is shown and used; a
// project text longer than it can keep is cut, and the user is told so in
// the same message.
bool openProjectFile(ProjectContext& context, const std::string& path);

// "Save Project": the save dialog, then the file; a failure is reported.
bool saveProject(ProjectContext& context);

// The save dialog's default extension for a name typed without one.
std::string withProjectExtension(std::string path);

// "Close" of any page and the window's close box: true when the window may
// close.
bool mayCloseWindow(ProjectContext& context);

} // namespace orx::app::pages
