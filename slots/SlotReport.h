#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Report.h"

#include <string>

namespace orx::slots {

// What the SL-40 and SL-50 windows print beyond the shared blocks: the
// chart, the ceiling plan of the diffusers, the placement values, the
// printed definitions (the window's list with the distances combined and
// without its placement part), the diffuser block with the supply and the
// length, and the results: the type line, the air flow per metre in l/sm and
// m3/hm and every line of the Results text after the air-flow line.
results::ReportContent slotReportContent(const model::DesignState& state,
                                         const model::NumberFormat& format,
                                         const std::string& resultsText,
                                         const std::string& definitionsText);

} // namespace orx::slots
