#include "grilles/GrilleReport.h"

#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleChart.h"
#include "grilles/GrilleWall.h"

#include <algorithm>

namespace orx::grilles {

using results::Drawing;
using results::kReportChart;
using results::ReportContent;
using results::splitLines;
using results::Viewport;

namespace {

using model::formatTemplate;

// The canvas the wall is drawn on for the page: smaller than the view's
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
            printed.push_back("db [ m ] :   Distance between the grilles");
            printed.push_back("X3,X4 [ m ] :   Distance between the grille and the wall");
        }
    }
    return printed;
}

Drawing placementPlan(const model::DesignState& state, const model::NumberFormat& format) {
    Drawing plan = grilles::grilleWallDrawing(grilleRow(state), kPlanWidth, kPlanHeight, format);
    const Viewport& viewport = plan.viewport;
    if (!plan.items.empty()) {
        plan.canvasWidth = std::min(plan.canvasWidth, viewport.left + viewport.width + kPlanMargin);
        plan.canvasHeight =
            std::min(plan.canvasHeight, viewport.top + viewport.height + kPlanMargin);
    }
    return plan;
}

} // namespace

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
    content.placementPlan = placementPlan(state, format);
    content.placementLines = {
        line("X3 = %1.2f m", state.grille.X3),      line("X4 = %1.2f m", state.grille.X4),
        formatTemplate("nb = %d", state.grille.nb), line("db = %1.2f m", state.grille.db),
        line("H = %1.2f m", state.grille.H),
    };
    content.definitions = printedDefinitions(definitionsText);

    const orx::grilles::GrilleDimensions face =
        orx::grilles::grilleDimensions(state.grille.type, state.grille.size);
    content.terminalHeading = "Grille :";
    const auto supply = std::find_if(results.begin(), results.end(), [](const std::string& l) {
        return startsWith(l, "Supply : ");
    });
    if (supply != results.end()) {
        content.terminalLines.push_back(*supply);
    }
    content.terminalLines.push_back(line("length = %1.3f m", face.B));
    content.terminalLines.push_back(line("height = %1.3f m", face.Hg));

    content.resultsHeading = model::supplyTemperatureDifference(state) > 0.0
                                 ? "Calculation results for heating :"
                                 : "Calculation results for cooling :";
    if (!results.empty()) {
        content.resultsLines.push_back(results.front());
    }
    content.resultsLines.push_back(line("Grille air flow rate : Vol = %1.1f l/s   ( %1.1f m3/h )",
                                        state.grille.Vol, state.grille.Vol * 3.6));
    const auto header = std::find_if(results.begin(), results.end(), [](const std::string& l) {
        return startsWith(l, "Effective supply velocity : ");
    });
    if (header != results.end()) {
        content.resultsLines.insert(content.resultsLines.end(), header + 1, results.end());
    }
    return content;
}

} // namespace orx::grilles
