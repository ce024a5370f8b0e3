#pragma once

#include "app/cli/Command.h"

namespace orx::app::cli {

// `orx criteria FILE.orx`: the design criteria of a project worked out again
// as the Design Criteria dialog would.
void registerCriteriaCommand(CommandRegistry& registry);

} // namespace orx::app::cli
