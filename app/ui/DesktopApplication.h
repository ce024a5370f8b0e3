#pragma once

namespace orx::ui {

// Starts the desktop program and runs it until the main window closes.
int runDesktop(int argc, char** argv);

} // namespace orx::ui
