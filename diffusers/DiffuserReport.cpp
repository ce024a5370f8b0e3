#include "diffusers/DiffuserReport.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserPlan.h"

#include <algorithm>
#include <utility>

namespace orx::diffusers {

using model::formatTemplate;
using results::ReportContent;
using results::splitLines;

std::vector<std::string> diffuserTerminalLines(const model::DesignState& state) {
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

ReportContent diffuserReportContent(const model::DesignState& state,
                                    const model::NumberFormat& format, results::Drawing chart,
                                    std::vector<std::string> terminalLines,
                                    const std::string& resultsText,
                                    const std::string& definitionsText,
                                    std::string_view airFlowDefinition) {
    const auto line = [&](const char* templateText, auto... values) {
        return format.localize(formatTemplate(templateText, values...));
    };
    const model::DiffuserBlock& d = state.diffuser;
    const std::vector<std::string> results = splitLines(resultsText);

    ReportContent content;
    content.chart = std::move(chart);
    content.placementHeading = "Placement of diffusers :";
    content.placementPlan = results::cutToFrame(diffuserPlanDrawing(
        diffuserGrid(state), results::kReportPlanWidth, results::kReportPlanHeight, format));
    content.placementLines = {
        line("dl = %1.2f m", d.dl),      line("db = %1.2f m", d.db),
        line("X1 = %1.2f m", d.X1),      line("X2 = %1.2f m", d.X2),
        line("X3 = %1.2f m", d.X3),      line("X4 = %1.2f m", d.X4),
        formatTemplate("nl = %d", d.nl), formatTemplate("nb = %d", d.nb),
    };
    content.definitions = results::printedDefinitions(
        definitionsText,
        {"dl,db [ m ] :   Distance between the diffusers",
         "X1,X2,X3,X4 [ m ] :   Distance between the diffuser and the wall"},
        airFlowDefinition);
    content.terminalHeading = "Diffuser :";
    content.terminalLines = std::move(terminalLines);

    content.resultsHeading = results::resultsHeading(state);
    if (!results.empty()) {
        content.resultsLines.push_back(results.front());
    }
    const auto flow = std::find_if(results.begin(), results.end(), [](const std::string& l) {
        return l.starts_with("Diffuser air flow rate : ");
    });
    content.resultsLines.insert(content.resultsLines.end(), flow, results.end());
    return content;
}

} // namespace orx::diffusers
