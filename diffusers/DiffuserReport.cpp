#include "diffusers/DiffuserReport.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserChart.h"
#include "diffusers/DiffuserPlan.h"

#include <algorithm>

namespace orx::diffusers {

using results::Drawing;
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
    Drawing plan = diffuserPlanDrawing(diffuserGrid(state), kPlanWidth, kPlanHeight, format);
    const results::Viewport& viewport = plan.viewport;
    if (!plan.items.empty()) {
        plan.canvasWidth = std::min(plan.canvasWidth, viewport.left + viewport.width + kPlanMargin);
        plan.canvasHeight =
            std::min(plan.canvasHeight, viewport.top + viewport.height + kPlanMargin);
    }
    return plan;
}

// The model with the plenum options it offers.
std::vector<std::string> diffuserLines(const model::DesignState& state) {
    const model::DiffuserBlock& d = state.diffuser;
    const DiffuserModel& m = diffuserModel(d.type);
    std::vector<std::string> lines{
        formatTemplate("%s %s", std::string(m.item).c_str(),
                       std::string(diffuserSize(d.type, d.size).item).c_str())};
    const bool hasRegister = std::any_of(m.options.registers.begin(), m.options.registers.end(),
                                         [](bool on) { return on; });
    if (hasRegister) {
        const auto chosen = static_cast<std::size_t>(workingRegister(d.type, d.registerType));
        lines.push_back("Register : " + std::string(kRegisterNames[chosen]));
    }
    if (m.options.entry) {
        lines.push_back(d.plenumEntry == kSideEntry ? "Plenum box : S - Side entry"
                                                    : "Plenum box : V - Top entry");
    }
    if (m.options.insulation && d.plenumInsulation == 1) {
        lines.push_back("Plenum box sound insulation");
    }
    return lines;
}

} // namespace

ReportContent diffuserReportContent(const model::DesignState& state,
                                    const model::NumberFormat& format,
                                    const std::string& resultsText,
                                    const std::string& definitionsText) {
    const auto line = [&](const char* templateText, auto... values) {
        return format.localize(formatTemplate(templateText, values...));
    };
    const model::DiffuserBlock& d = state.diffuser;
    const std::vector<std::string> results = splitLines(resultsText);

    ReportContent content;
    content.chart = diffuserChart(state, format, results::kReportChart);
    content.placementHeading = "Placement of diffusers :";
    content.placementPlan = placementPlan(state, format);
    content.placementLines = {
        line("dl = %1.2f m", d.dl),      line("db = %1.2f m", d.db),
        line("X1 = %1.2f m", d.X1),      line("X2 = %1.2f m", d.X2),
        line("X3 = %1.2f m", d.X3),      line("X4 = %1.2f m", d.X4),
        formatTemplate("nl = %d", d.nl), formatTemplate("nb = %d", d.nb),
    };
    content.definitions = printedDefinitions(definitionsText);
    content.terminalHeading = "Diffuser :";
    content.terminalLines = diffuserLines(state);

    content.resultsHeading = model::supplyTemperatureDifference(state) > 0.0
                                 ? "Calculation results for heating :"
                                 : "Calculation results for cooling :";
    if (!results.empty()) {
        content.resultsLines.push_back(results.front());
    }
    const auto flow = std::find_if(results.begin(), results.end(), [](const std::string& l) {
        return startsWith(l, "Diffuser air flow rate : ");
    });
    content.resultsLines.insert(content.resultsLines.end(), flow, results.end());
    return content;
}

} // namespace orx::diffusers
