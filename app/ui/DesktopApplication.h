#pragma once

#include "model/NumberFormat.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace orx::app::ui {

// What `orx [--no-splash] [FILE.orx]` asks for.
struct DesktopOptions {
    bool splash = true;
    std::optional<QString> project;
};

// Reads the desktop program's arguments (without the program name); nullopt
// with a message in error for anything else.
std::optional<DesktopOptions> parseDesktopArguments(const QStringList& arguments, QString& error);

// The number format of a locale: its decimal separator.
model::NumberFormat numberFormatFor(const QLocale& locale);

// Starts the desktop program and runs it until the main window closes.
int runDesktop(int argc, char** argv);

} // namespace orx::app::ui
