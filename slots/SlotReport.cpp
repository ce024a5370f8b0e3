#include "slots/SlotReport.h"

#include "slots/SlotCatalogue.h"
#include "slots/SlotChart.h"
#include "slots/SlotJetModel.h"
#include "slots/SlotPlacement.h"
#include "slots/SlotResultsText.h"

#include <algorithm>

namespace orx::slots {

using results::Drawing;
using results::kReportChart;
using results::ReportContent;
using results::splitLines;

namespace {

using model::formatTemplate;

// The canvas the plan is drawn on for the page: smaller than the view's
// image, so that its texts come out readable, and cut below the drawing.
constexpr double kPlanWidth = 700.0;
constexpr double kPlanHeight = 480.0;
constexpr double kPlanMargin = 30.0;

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

std::vector<std::string> printedDefinitions(const std::string& definitionsText) {
    std::vector<std::string> printed;
    for (const std::string& line : splitLines(definitionsText)) {
        if (line.empty() || line == "Placement :") {
            break;
        }
        printed.push_back(line);
        if (startsWith(line, "Vol [")) {
            printed.push_back("dl,db [ m ] :   Distance between the diffusers");
            printed.push_back("X1,X2,X3,X4 [ m ] :   Distance between the diffuser and the wall");
        }
    }
    return printed;
}

Drawing placementPlan(const model::DesignState& state, const model::NumberFormat& format) {
    Drawing plan = slotCeilingDrawing(slotCeilingLayout(state), kPlanWidth, kPlanHeight, format);
    const results::Viewport& viewport = plan.viewport;
    if (!plan.items.empty()) {
        plan.canvasWidth = std::min(plan.canvasWidth, viewport.left + viewport.width + kPlanMargin);
        plan.canvasHeight =
            std::min(plan.canvasHeight, viewport.top + viewport.height + kPlanMargin);
    }
    return plan;
}

} // namespace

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
    content.placementPlan = placementPlan(state, format);
    content.placementLines = {
        line("dl = %1.2f m", slot.dl),      line("db = %1.2f m", slot.db),
        line("X1 = %1.2f m", slot.X1),      line("X2 = %1.2f m", slot.X2),
        line("X3 = %1.2f m", slot.X3),      line("X4 = %1.2f m", slot.X4),
        formatTemplate("nl = %d", slot.nl), formatTemplate("nb = %d", slot.nb),
    };
    content.definitions = printedDefinitions(definitionsText);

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
    const auto flow = std::find_if(results.begin(), results.end(), [](const std::string& l) {
        return startsWith(l, "Diffuser air flow per meter : ");
    });
    if (flow != results.end()) {
        content.resultsLines.insert(content.resultsLines.end(), flow + 1, results.end());
    }
    return content;
}

} // namespace orx::slots
