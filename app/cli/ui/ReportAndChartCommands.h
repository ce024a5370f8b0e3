#pragma once

#include "app/cli/Command.h"

namespace orx::app::cli::ui {

// The subcommands that paint: `orx report` (the printed report as PDF) and
// `orx chart` (the "Air diffusion" chart as PNG). They draw offscreen, with no
// window shown.
void registerGuiCommands(cli::CommandRegistry& registry);

} // namespace orx::app::cli::ui
