#include "nozzles/NozzleReport.h"

#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleChart.h"
#include "nozzles/NozzlePlacement.h"

namespace orx::nozzles {

using model::formatTemplate;
using results::Drawing;
using results::linesAfter;
using results::lineStarting;
using results::ReportContent;
using results::splitLines;

namespace {

Drawing placementPlan(const model::DesignState& state, const model::NumberFormat& format) {
    auto plan = nozzlePlacementDrawing(nozzleLayout(state), results::kReportPlanWidth,
                                       results::kReportPlanHeight, format);
    if (!plan) {
        return {};
    }
    return results::cutToFrame(std::move(*plan));
}

} // namespace

ReportContent nozzleReportContent(const model::DesignState& state,
                                  const model::NumberFormat& format, const std::string& resultsText,
                                  const std::string& definitionsText) {
    const auto line = [&](const char* templateText, auto... values) {
        return format.localize(formatTemplate(templateText, values...));
    };
    const model::NozzleBlock& n = state.nozzle;
    const int supply = supplyArrangement(n.supply);
    const bool onWall = isWallSupply(supply);
    const std::vector<std::string> results = splitLines(resultsText);

    ReportContent content;
    content.chart = nozzleChart(state, format, results::kReportChart).drawing;
    content.placementHeading = "Placement of nozzles :";
    content.placementPlan = placementPlan(state, format);
    if (!onWall) {
        content.placementLines.push_back(line("X1 = %1.2f m", n.X1));
        content.placementLines.push_back(line("X2 = %1.2f m", n.X2));
    }
    content.placementLines.push_back(line("X3 = %1.2f m", n.X3));
    content.placementLines.push_back(line("X4 = %1.2f m", n.X4));
    content.placementLines.push_back(formatTemplate("nb = %d", n.nb));
    content.placementLines.push_back(line("db = %1.2f m", n.db));
    if (!isCeilingSupply(supply)) {
        content.placementLines.push_back(line("H = %1.2f m", n.H));
    }
    content.definitions = results::printedDefinitions(
        definitionsText,
        {"db [ m ] :   Distance between the nozzles",
         onWall ? "X3,X4 [ m ] :   Distance between the nozzle and the wall"
                : "X1,X2,X3,X4 [ m ] :   Distance between the nozzle and the wall"});

    const NozzleDimensions dims = nozzleDimensions(n.type, n.size);
    content.terminalHeading = "Nozzle :";
    if (const std::string* supplyLine = lineStarting(results, "Supply : ")) {
        content.terminalLines.push_back(*supplyLine);
    }
    content.terminalLines.push_back(line("d0 = %1.3f m", dims.d0));
    if (isDuctSupply(supply)) {
        content.terminalLines.push_back(line("D = %1.3f m", ductDiameter(n.ductDiameterIndex)));
    }

    content.resultsHeading = results::resultsHeading(state);
    if (!results.empty()) {
        content.resultsLines.push_back(results.front());
    }
    content.resultsLines.push_back(
        line("Nozzle air flow rate : Vol = %1.1f l/s   ( %1.1f m3/h )", n.Vol, n.Vol * 3.6));
    const std::vector<std::string> jet = linesAfter(results, "Effective nozzle velocity : ");
    content.resultsLines.insert(content.resultsLines.end(), jet.begin(), jet.end());
    return content;
}

} // namespace orx::nozzles
