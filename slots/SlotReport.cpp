#include "slots/SlotReport.h"

#include "slots/SlotCatalogue.h"
#include "slots/SlotChart.h"
#include "slots/SlotJetModel.h"
#include "slots/SlotPlacement.h"
#include "slots/SlotResultsText.h"

namespace orx::slots {

using model::formatTemplate;
using results::kReportChart;
using results::linesAfter;
using results::ReportContent;
using results::splitLines;

ReportContent slotReportContent(const model::DesignState& state, const model::NumberFormat& format,
                                const std::string& resultsText,
                                const std::string& definitionsText) {
    const auto line = [&](const char* templateText, auto... values) {
        return format.localize(formatTemplate(templateText, values...));
    };
    const model::SlotDiffuserBlock& slot = state.slot;
    const std::vector<std::string> results = splitLines(resultsText);

    ReportContent content;
    content.chart = slotChart(state, format, kReportChart);
    content.placementHeading = "Placement of diffusers :";
    content.placementPlan = results::cutToFrame(slotCeilingDrawing(
        slotCeilingLayout(state), results::kReportPlanWidth, results::kReportPlanHeight, format));
    content.placementLines = {
        line("dl = %1.2f m", slot.dl),      line("db = %1.2f m", slot.db),
        line("X1 = %1.2f m", slot.X1),      line("X2 = %1.2f m", slot.X2),
        line("X3 = %1.2f m", slot.X3),      line("X4 = %1.2f m", slot.X4),
        formatTemplate("nl = %d", slot.nl), formatTemplate("nb = %d", slot.nb),
    };
    content.definitions = results::printedDefinitions(
        definitionsText, {"dl,db [ m ] :   Distance between the diffusers",
                          "X1,X2,X3,X4 [ m ] :   Distance between the diffuser and the wall"});

    content.terminalHeading = "Diffuser :";
    content.terminalLines.push_back("Supply : " + supplyText(slotSelection(slot).supply));
    content.terminalLines.push_back(line("length = %1.1f m", slot.length));

    content.resultsHeading = isCooling(slotJetInputs(state)) ? "Calculation results for cooling :"
                                                             : "Calculation results for heating :";
    if (!results.empty()) {
        content.resultsLines.push_back(results.front());
    }
    content.resultsLines.push_back(line(
        "Diffuser air flow rate : Vol = %1.1f l/sm   ( %1.1f m3/hm )", slot.Vol, slot.Vol * 3.6));
    const std::vector<std::string> jet = linesAfter(results, "Diffuser air flow per meter : ");
    content.resultsLines.insert(content.resultsLines.end(), jet.begin(), jet.end());
    return content;
}

} // namespace orx::slots
