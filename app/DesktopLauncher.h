#pragma once

#include <iosfwd>

namespace orx::app {

// The desktop program, orx-desktop, lies beside orx. Starting the desktop or
// painting a report or chart hands the whole command line over to it, so
// that the text commands never load the desktop's libraries. Returns only
// when it could not be started, after saying why on err: the exit code.
int handOverToDesktop(char** argv, std::ostream& err);

} // namespace orx::app
