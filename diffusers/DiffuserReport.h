#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Report.h"

#include <string>
#include <string_view>
#include <vector>

namespace orx::diffusers {

// The diffuser with the plenum options its model offers, as the report of a
// formula window prints it.
std::vector<std::string> diffuserTerminalLines(const model::DesignState& state);

// What a diffuser window prints beyond the shared blocks: its chart, the
// plan of the diffusers dimensioned along the walls, the placement values,
// the printed definitions (the window's list with the distances combined
// after its air flow line, the one starting with airFlowDefinition, and
// without its placement part), the diffuser lines, and the results: the
// type line and every line of the Results text from the air flow on.
results::ReportContent
diffuserReportContent(const model::DesignState& state, const model::NumberFormat& format,
                      results::Drawing chart, std::vector<std::string> terminalLines,
                      const std::string& resultsText, const std::string& definitionsText,
                      std::string_view airFlowDefinition);

} // namespace orx::diffusers
