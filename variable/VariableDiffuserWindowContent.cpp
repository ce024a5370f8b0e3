#include "variable/VariableDiffuserWindowContent.h"

#include "engine/RoomAcoustics.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserDrawings.h"
#include "variable/VariableDiffuserJetModel.h"
#include "variable/VariableDiffuserResultsText.h"
#include "variable/VariableDiffuserSound.h"

namespace orx::variable {

using results::splitLines;

namespace {

using model::formatTemplate;

// The Fdtz list is printed three entries a line to keep to its block.
constexpr std::size_t kAnglesPerPrintedLine = 3;

std::vector<std::string> printedResults(const std::vector<std::string>& lines) {
    std::vector<std::string> printed;
    std::string angles;
    std::size_t inLine = 0;
    for (const std::string& line : lines) {
        if (line.starts_with("Angle( ")) {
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
    content.placementPlan = results::cutToFrame(
        variablePlanDrawing(state, results::kReportPlanWidth, results::kReportPlanHeight, format));
    content.placementLines = {
        line("dl = %1.2f m", v.dl),      line("db = %1.2f m", v.db),
        line("X1 = %1.2f m", v.X1),      line("X2 = %1.2f m", v.X2),
        line("X3 = %1.2f m", v.X3),      line("X4 = %1.2f m", v.X4),
        formatTemplate("nl = %d", v.nl), formatTemplate("nb = %d", v.nb),
    };
    content.definitions = results::printedDefinitions(
        definitionsText, {"dl,db [ m ] :   Distance between the diffusers",
                          "X1,X2,X3,X4 [ m ] :   Distance between the diffuser and the wall"});

    content.terminalHeading = "Diffuser :";
    content.terminalLines.emplace_back(variableDiffuserModel(v.type).itemText);
    content.terminalLines.push_back(
        line("diameter = %1.3f m   H = %1.2f m", nominalSize(v.size) / 1000.0, v.H));

    content.resultsHeading = results::resultsHeading(state);
    if (!results.empty()) {
        content.resultsLines.push_back(results.front());
    }
    content.resultsLines.push_back(
        line("Diffuser air flow rate : Vol = %1.1f l/s   ( %1.1f m3/h )", v.Vol, v.Vol * 3.6));
    const std::vector<std::string> rest =
        printedResults(results::linesAfter(results, "Effective diffuser velocity : "));
    content.resultsLines.insert(content.resultsLines.end(), rest.begin(), rest.end());
    return content;
}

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

std::optional<results::KeyFigures> VariableDiffuserWindowContent::keyFigures() {
    const JetConditions conditions = JetConditions::of(state_);
    const DiffuserThrow jet = diffuserThrow(data_, state_);
    results::KeyFigures figures;
    results::ThrowCriterion criterion{std::nullopt, conditions.clearance()};
    results::KeyFigure angle{"Angle", "°", 0, std::nullopt};
    if (jet.throwKnown) {
        criterion.h1 = jet.jet.h1;
    }
    if (jet.angleKnown) {
        angle.value = jet.jet.angle;
    }
    figures.throwCriterion = criterion;
    figures.familyFigures = {angle, {"dtz", "K", 1, conditions.dtz}};
    if (jet.jet.status != 0) {
        figures.errorLine = statusMessage(jet.jet.status, isHeating(jet.operation),
                                          jet.operation == Operation::ceilingEffect);
    }
    if (!jet.angleKnown) {
        return figures;
    }
    const model::VariableDiffuserBlock& v = state_.variable;
    if (const PressureDrop drop = Diffuser_dpt(data_, {v.size, v.Vol * 3.6, jet.jet.angle});
        drop.status == 0) {
        figures.dpt = drop.dpt;
    }
    const SoundResult sound = Diffuser_Lp(data_, state_, jet.jet.angle);
    if (sound.status == 1) {
        return figures;
    }
    const auto error = [&figures](engine::AcousticsStatus status) {
        if (figures.errorLine.empty()) {
            figures.errorLine = engine::describe(status);
        }
    };
    if (sound.power.status != engine::AcousticsStatus::ok) {
        error(sound.power.status);
        return figures;
    }
    figures.LwA = sound.power.LWA;
    if (sound.pressure.status != engine::AcousticsStatus::ok) {
        error(sound.pressure.status);
        return figures;
    }
    figures.LpA = sound.pressure.LpA;
    figures.NR = sound.pressure.NR;
    return figures;
}

std::unique_ptr<results::ResultWindowContent>
variableWindowContent(const model::DesignState& state, const engine::ProductData& data,
                      const model::NumberFormat& format) {
    return std::make_unique<VariableDiffuserWindowContent>(state, data, format);
}

} // namespace orx::variable
