#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Report.h"

#include <string>

namespace orx::diffusers {

// What a diffuser window prints beyond the shared blocks: the chart, the
// plan of the diffusers dimensioned along the walls, the placement values,
// the printed definitions (the window's list with the distances combined
// and without its placement part), the diffuser with the plenum options its
// model offers, and the results: the type line and every line of the
// Results text from the air flow on.
results::ReportContent diffuserReportContent(const model::DesignState& state,
                                             const model::NumberFormat& format,
                                             const std::string& resultsText,
                                             const std::string& definitionsText);

} // namespace orx::diffusers
