#include "grilles/GrilleReport.h"

#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleChart.h"
#include "grilles/GrilleWall.h"

namespace orx::grilles {

using model::formatTemplate;
using results::kReportChart;
using results::linesAfter;
using results::lineStarting;
using results::ReportContent;
using results::splitLines;

ReportContent grilleReportContent(const model::DesignState& state,
                                  const model::NumberFormat& format, const std::string& resultsText,
                                  const std::string& definitionsText) {
    const auto line = [&](const char* templateText, auto... values) {
        return format.localize(formatTemplate(templateText, values...));
    };
    const std::vector<std::string> results = splitLines(resultsText);

    ReportContent content;
    content.chart = grilleChart(state, format, kReportChart).drawing;
    content.placementHeading = "Placement of grilles :";
    content.placementPlan = results::cutToFrame(grilleWallDrawing(
        grilleRow(state), results::kReportPlanWidth, results::kReportPlanHeight, format));
    content.placementLines = {
        line("X3 = %1.2f m", state.grille.X3),      line("X4 = %1.2f m", state.grille.X4),
        formatTemplate("nb = %d", state.grille.nb), line("db = %1.2f m", state.grille.db),
        line("H = %1.2f m", state.grille.H),
    };
    content.definitions = results::printedDefinitions(
        definitionsText, {"db [ m ] :   Distance between the grilles",
                          "X3,X4 [ m ] :   Distance between the grille and the wall"});

    const orx::grilles::GrilleDimensions face =
        orx::grilles::grilleDimensions(state.grille.type, state.grille.size);
    content.terminalHeading = "Grille :";
    if (const std::string* supply = lineStarting(results, "Supply : ")) {
        content.terminalLines.push_back(*supply);
    }
    content.terminalLines.push_back(line("length = %1.3f m", face.B));
    content.terminalLines.push_back(line("height = %1.3f m", face.Hg));

    content.resultsHeading = results::resultsHeading(state);
    if (!results.empty()) {
        content.resultsLines.push_back(results.front());
    }
    content.resultsLines.push_back(line("Grille air flow rate : Vol = %1.1f l/s   ( %1.1f m3/h )",
                                        state.grille.Vol, state.grille.Vol * 3.6));
    const std::vector<std::string> jet = linesAfter(results, "Effective supply velocity : ");
    content.resultsLines.insert(content.resultsLines.end(), jet.begin(), jet.end());
    return content;
}

} // namespace orx::grilles
