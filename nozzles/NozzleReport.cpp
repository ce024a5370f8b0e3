#include "nozzles/NozzleReport.h"

#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleChart.h"
#include "nozzles/NozzlePlacement.h"

#include <algorithm>

namespace orx::nozzles {

using results::Drawing;
using results::ReportContent;
using results::splitLines;

namespace {

using model::formatTemplate;

// The canvas the placement is drawn on for the page: smaller than the
// view's image, so that its texts come out readable, and cut below the
// drawing.
constexpr double kPlanWidth = 700.0;
constexpr double kPlanHeight = 480.0;
constexpr double kPlanMargin = 30.0;

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

std::vector<std::string> printedDefinitions(const std::string& definitionsText,
                                            bool withLeftAndRight) {
    std::vector<std::string> printed;
    for (const std::string& line : splitLines(definitionsText)) {
        if (line.empty() || line == "Placement :") {
            break;
        }
        printed.push_back(line);
        if (startsWith(line, "Vol [")) {
            printed.push_back("db [ m ] :   Distance between the nozzles");
            printed.push_back(withLeftAndRight
                                  ? "X1,X2,X3,X4 [ m ] :   Distance between the nozzle and the wall"
                                  : "X3,X4 [ m ] :   Distance between the nozzle and the wall");
        }
    }
    return printed;
}

Drawing placementPlan(const model::DesignState& state, const model::NumberFormat& format) {
    auto plan = nozzlePlacementDrawing(nozzleLayout(state), kPlanWidth, kPlanHeight, format);
    if (!plan) {
        return {};
    }
    const results::Viewport& viewport = plan->viewport;
    if (!plan->items.empty()) {
        plan->canvasWidth =
            std::min(plan->canvasWidth, viewport.left + viewport.width + kPlanMargin);
        plan->canvasHeight =
            std::min(plan->canvasHeight, viewport.top + viewport.height + kPlanMargin);
    }
    return std::move(*plan);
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
    content.definitions = printedDefinitions(definitionsText, !onWall);

    const NozzleDimensions dims = nozzleDimensions(n.type, n.size);
    content.terminalHeading = "Nozzle :";
    const auto supplyLine = std::find_if(results.begin(), results.end(), [](const std::string& l) {
        return startsWith(l, "Supply : ");
    });
    if (supplyLine != results.end()) {
        content.terminalLines.push_back(*supplyLine);
    }
    content.terminalLines.push_back(line("d0 = %1.3f m", dims.d0));
    if (isDuctSupply(supply)) {
        content.terminalLines.push_back(line("D = %1.3f m", ductDiameter(n.ductDiameterIndex)));
    }

    content.resultsHeading = model::supplyTemperatureDifference(state) > 0.0
                                 ? "Calculation results for heating :"
                                 : "Calculation results for cooling :";
    if (!results.empty()) {
        content.resultsLines.push_back(results.front());
    }
    content.resultsLines.push_back(
        line("Nozzle air flow rate : Vol = %1.1f l/s   ( %1.1f m3/h )", n.Vol, n.Vol * 3.6));
    const auto header = std::find_if(results.begin(), results.end(), [](const std::string& l) {
        return startsWith(l, "Effective nozzle velocity : ");
    });
    if (header != results.end()) {
        content.resultsLines.insert(content.resultsLines.end(), header + 1, results.end());
    }
    return content;
}

} // namespace orx::nozzles
