#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Report.h"

#include <string>

namespace orx::nozzles {

// What the nozzle windows print beyond the shared blocks: the chart, the
// placement drawing of the arrangement, the placement values, the printed
// definitions (the window's list with the distances combined and without its
// placement part), the nozzle block and the results: the type line, the
// nozzle air flow in l/s and m3/h and every line of the Results text after
// its header.
results::ReportContent nozzleReportContent(const model::DesignState& state,
                                           const model::NumberFormat& format,
                                           const std::string& resultsText,
                                           const std::string& definitionsText);

} // namespace orx::nozzles
