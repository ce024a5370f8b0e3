#include "variable/VariableDiffuserWindowContent.h"

#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserDrawings.h"
#include "variable/VariableDiffuserResultsText.h"

#include <algorithm>

namespace orx::variable {

using results::splitLines;

namespace {

using model::formatTemplate;

// The canvas the plan is drawn on for the page: smaller than the view's
// image, so that its texts come out readable, and cut below the drawing.
constexpr double kPlanWidth = 700.0;
constexpr double kPlanHeight = 480.0;
constexpr double kPlanMargin = 30.0;
// The Fdtz list is printed three entries a line to keep to its block.
constexpr std::size_t kAnglesPerPrintedLine = 3;

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

std::vector<std::string> printedDefinitions(const std::string& definitionsText) {
    std::vector<std::string> printed;
    for (const std::string& line : splitLines(definitionsText)) {
        if (line == "Placement :") {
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

results::Drawing placementPlan(const model::DesignState& state, const model::NumberFormat& format) {
    results::Drawing plan = variablePlanDrawing(state, kPlanWidth, kPlanHeight, format);
    const results::Viewport& viewport = plan.viewport;
    if (!plan.items.empty()) {
        plan.canvasWidth = std::min(plan.canvasWidth, viewport.left + viewport.width + kPlanMargin);
        plan.canvasHeight =
            std::min(plan.canvasHeight, viewport.top + viewport.height + kPlanMargin);
    }
    return plan;
}

std::vector<std::string> printedResults(const std::vector<std::string>& lines) {
    std::vector<std::string> printed;
    std::string angles;
    std::size_t inLine = 0;
    for (const std::string& line : lines) {
        if (startsWith(line, "Angle( ")) {
            angles += (inLine == 0 ? "" : "   ") + line;
            if (++inLine == kAnglesPerPrintedLine) {
                printed.push_back(angles);
                angles.clear();
                inLine = 0;
            }
            continue;
        }
        if (!angles.empty()) {
            printed.push_back(angles);
            angles.clear();
            inLine = 0;
        }
        printed.push_back(line);
    }
    if (!angles.empty()) {
        printed.push_back(angles);
    }
    return printed;
}

} // namespace

results::ReportContent variableReportContent(const model::DesignState& state,
                                             const engine::ProductData& data,
                                             const model::NumberFormat& format,
                                             const std::string& resultsText,
                                             const std::string& definitionsText) {
    const model::VariableDiffuserBlock& v = state.variable;
    const auto line = [&](const char* templateText, auto... values) {
        return format.localize(formatTemplate(templateText, values...));
    };
    const std::vector<std::string> results = splitLines(resultsText);

    results::ReportContent content;
    content.chart = variableElevation(state, data, format, results::kReportChart);
    content.placementHeading = "Placement of diffusers :";
    content.placementPlan = placementPlan(state, format);
    content.placementLines = {
        line("dl = %1.2f m", v.dl),      line("db = %1.2f m", v.db),
        line("X1 = %1.2f m", v.X1),      line("X2 = %1.2f m", v.X2),
        line("X3 = %1.2f m", v.X3),      line("X4 = %1.2f m", v.X4),
        formatTemplate("nl = %d", v.nl), formatTemplate("nb = %d", v.nb),
    };
    content.definitions = printedDefinitions(definitionsText);

    content.terminalHeading = "Diffuser :";
    content.terminalLines.emplace_back(variableDiffuserModel(v.type).itemText);
    content.terminalLines.push_back(
        line("diameter = %1.3f m   H = %1.2f m", nominalSize(v.size) / 1000.0, v.H));

    content.resultsHeading = model::supplyTemperatureDifference(state) > 0.0
                                 ? "Calculation results for heating :"
                                 : "Calculation results for cooling :";
    if (!results.empty()) {
        content.resultsLines.push_back(results.front());
    }
    content.resultsLines.push_back(
        line("Diffuser air flow rate : Vol = %1.1f l/s   ( %1.1f m3/h )", v.Vol, v.Vol * 3.6));
    const auto velocity = std::find_if(results.begin(), results.end(), [](const std::string& l) {
        return startsWith(l, "Effective diffuser velocity : ");
    });
    if (velocity != results.end()) {
        const std::vector<std::string> rest =
            printedResults(std::vector<std::string>(velocity + 1, results.end()));
        content.resultsLines.insert(content.resultsLines.end(), rest.begin(), rest.end());
    }
    return content;
}

VariableDiffuserWindowContent::VariableDiffuserWindowContent(const model::DesignState& state,
                                                             const engine::ProductData& data,
                                                             model::NumberFormat format)
    : state_(state)
    , data_(data)
    , format_(format) {}

results::Drawing VariableDiffuserWindowContent::chart() {
    return {};
}

results::PageText VariableDiffuserWindowContent::results() {
    return variableResultsText(state_, data_, format_);
}

std::string VariableDiffuserWindowContent::definitions() {
    return variableDefinitionsText();
}

results::ReportPage VariableDiffuserWindowContent::report() {
    return results::layoutReport(
        state_, format_,
        variableReportContent(state_, data_, format_, results().text, definitions()));
}

std::unique_ptr<results::ResultWindowContent>
variableWindowContent(const model::DesignState& state, const engine::ProductData& data,
                      const model::NumberFormat& format) {
    return std::make_unique<VariableDiffuserWindowContent>(state, data, format);
}

} // namespace orx::variable
