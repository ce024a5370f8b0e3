#include "diffusers/DiffuserResultBlocks.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserJetModel.h"
#include "diffusers/DiffuserPlacement.h"
#include "results/FamilyKit.h"
#include "results/ResultBlocks.h"

#include <utility>

namespace orx::diffusers {

using model::formatTemplate;
using results::ResultSheet;

void addDiffuserHeading(ResultSheet& sheet, const model::DesignState& state,
                        const model::NumberFormat& format) {
    const DiffuserJetInputs in = DiffuserJetInputs::of(state);
    sheet.add("type", format.localize(formatTemplate(
                          "Diffuser type : %s",
                          diffuserDesignation(in.type, static_cast<int>(in.size)).c_str())));
    results::addDesignConditions(sheet, state, state.vH1, model::supplyTemperatureDifference(state),
                                 results::ConditionNames::symbols, format);
    sheet.add("Vol",
              format.localize(formatTemplate(
                  "\nDiffuser air flow rate : Vol = %1.1f l/s   ( %1.1f m3/h )", in.Vol, in.q)),
              in.Vol);
}

void addDiffuserPressureDrop(ResultSheet& sheet, double regulation, float dpt,
                             const model::NumberFormat& format) {
    results::addPressureDrop(
        sheet,
        format.localize(formatTemplate(
            "\nPressure drop on the diffuser ( regulation=%1.0f%% ) : dpt = %1.1f Pa", regulation,
            static_cast<double>(dpt))),
        dpt);
}

void addSoundPowerHeading(ResultSheet& sheet, double regulation,
                          const model::NumberFormat& format) {
    sheet.add("soundPowerHeading",
              format.localize(formatTemplate(
                  "\nSound power level of the diffuser ( regulation=%1.0f%% ) :", regulation)));
}

results::ReportContent diffuserReport(const model::DesignState& state,
                                      const model::NumberFormat& format, const ResultSheet& sheet,
                                      results::Drawing chart,
                                      std::vector<std::string> terminalLines,
                                      const std::string& definitions,
                                      std::string_view airFlowDefinition) {
    results::ReportContent content;
    content.chart = std::move(chart);
    content.placementHeading = "Placement of diffusers :";
    content.placementPlan = results::cutToFrame(diffuserPlacementDrawing(
        diffuserGrid(state), results::kReportPlanWidth, results::kReportPlanHeight, format));
    content.placementLines = results::ceilingGridPlacementLines(state.diffuser, format);
    content.definitions = results::printedDefinitions(
        definitions,
        {"dl,db [ m ] :   Distance between the diffusers",
         "X1,X2,X3,X4 [ m ] :   Distance between the diffuser and the wall"},
        airFlowDefinition);
    content.terminalHeading = "Diffuser :";
    content.terminalLines = std::move(terminalLines);

    content.resultsHeading = results::resultsHeading(state);
    content.resultsLines = sheet.texts("type");
    const std::vector<std::string> flow = sheet.texts("Vol");
    const std::vector<std::string> afterFlow = sheet.textsAfter("Vol");
    content.resultsLines.insert(content.resultsLines.end(), flow.begin(), flow.end());
    content.resultsLines.insert(content.resultsLines.end(), afterFlow.begin(), afterFlow.end());
    return content;
}

} // namespace orx::diffusers
