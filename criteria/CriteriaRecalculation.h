#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"

#include <string>
#include <vector>

namespace orx::criteria {

// Works the design criteria out again as the dialog would if each page were
// opened and its calculation run, in page order, each box holding what the
// page shows. Stores the results in `state` and returns one line per result:
// "to = 21.6000", or "to : MESSAGE" for a result whose calculation could not
// run, with the message the dialog would have shown.
std::string recalculateCriteria(model::DesignState& state, const model::NumberFormat& format);
// The same, adding to `notes` what the dialog tells without stopping (the
// comfort model's validity range).
std::string recalculateCriteria(model::DesignState& state, const model::NumberFormat& format,
                                std::vector<std::string>& notes);

} // namespace orx::criteria
