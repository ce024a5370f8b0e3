#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Report.h"

#include <string>

namespace orx::grilles {

// What the grille window prints beyond the shared blocks: the chart, the row
// of grilles on the wall dimensioned X3, db, X4, the placement values, the
// printed definitions (the window's list with the distances combined and
// without its placement part), the grille block and the results: the type
// line, the grille air flow in l/s and m3/h and every line of the Results
// text after its header.
results::ReportContent grilleReportContent(const model::DesignState& state,
                                           const model::NumberFormat& format,
                                           const std::string& resultsText,
                                           const std::string& definitionsText);

} // namespace orx::grilles
