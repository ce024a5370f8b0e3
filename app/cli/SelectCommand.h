#pragma once

#include "app/cli/Command.h"

namespace orx::app::cli {

// `orx select FILE.orx --page PAGE [--all-models] [--by lpa|dpt] [--csv]`:
// every size of the design's model (or of every model of the family)
// against the design criteria, the passing sizes first.
void registerSelectCommand(CommandRegistry& registry);

} // namespace orx::app::cli
