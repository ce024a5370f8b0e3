#pragma once

#include "forms/CommonChecks.h"
#include "forms/TerminalFamily.h"

namespace orx::forms {

// Step C's checks on the design state alone: the stored values against the
// limits of their boxes (the room's, then the family's), the family's own
// ordered list, then the space dimensions. The command line runs exactly
// these.
std::optional<std::string> calculateChecks(const model::DesignState& state,
                                           const TerminalFamily& family);

// Step C of every terminal page: the family's checks, then the space
// dimensions; the first failure is shown in an "Information" box as
// written. Returns true when the family's result window may open. A page
// whose family is not there yet (family is null) runs the shared row checks
// and the space dimensions and then says that the family is not available.
bool runCalculateChecks(PageContext& context, const TerminalPage& page,
                        const TerminalFamily* family);

// What a page without its family says after its checks passed.
std::string familyNotAvailableText(const TerminalPage& page);

} // namespace orx::forms
