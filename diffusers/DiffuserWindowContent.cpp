#include "diffusers/DiffuserWindowContent.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserChart.h"
#include "diffusers/DiffuserReport.h"
#include "diffusers/DiffuserResultsText.h"

namespace orx::diffusers {

DiffuserWindowContent::DiffuserWindowContent(const model::DesignState& state,
                                             const engine::ProductData& data,
                                             model::NumberFormat format)
    : state_(state)
    , data_(data)
    , format_(format) {}

results::Drawing DiffuserWindowContent::chart() {
    return diffuserChart(state_, format_);
}

results::PageText DiffuserWindowContent::results() {
    return diffuserResultsText(state_, data_, format_);
}

std::string DiffuserWindowContent::definitions() {
    return diffuserDefinitionsText(state_.diffuser.type);
}

results::ReportPage DiffuserWindowContent::report() {
    return results::layoutReport(
        state_, format_, diffuserReportContent(state_, format_, results().text, definitions()));
}

std::optional<std::string> DiffuserWindowContent::separationPointMessage() const {
    if (!(model::supplyTemperatureDifference(state_) < 0.0)) {
        return std::nullopt;
    }
    const auto Ld = reportedSeparationPoint(state_);
    if (!Ld) {
        return std::nullopt;
    }
    // Only the distance is a number of the user's format: the second
    // sentence keeps its full stops.
    return format_.localize(model::formatTemplate(
               "Estimated separation point of a cooled jet from a ceiling occurs at distance "
               "%1.1f m !",
               static_cast<double>(*Ld))) +
           "\nThe point of separation of a cold jet is influenced by the room convection "
           "currents and the actual heat balance in the room. Therefore the method of heating "
           "the room can influence the distance from the supply device to the separation "
           "point.";
}

bool hasDiffuserWindow(const model::DesignState& state) {
    return diffuserModel(state.diffuser.type).family != DiffuserJetFamily::table;
}

std::optional<std::string> missingDiffuserWindow(const model::DesignState& state) {
    if (hasDiffuserWindow(state)) {
        return std::nullopt;
    }
    return "the diffuser type \"" + std::string(diffuserModel(state.diffuser.type).item) +
           "\" has no result window in this version";
}

std::unique_ptr<results::ResultWindowContent>
diffuserWindowContent(const model::DesignState& state, const engine::ProductData& data,
                      const model::NumberFormat& format) {
    if (!hasDiffuserWindow(state)) {
        return nullptr;
    }
    return std::make_unique<DiffuserWindowContent>(state, data, format);
}

} // namespace orx::diffusers
