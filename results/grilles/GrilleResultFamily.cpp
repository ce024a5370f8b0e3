#include "results/grilles/GrilleResultFamily.h"

#include "grilles/GrilleJetModel.h"
#include "grilles/GrilleResults.h"
#include "results/grilles/GrilleChart.h"
#include "results/grilles/GrilleReport.h"

namespace orx::results::grilles {

GrilleResultFamily::GrilleResultFamily(const model::DesignState& state,
                                       const engine::ProductData& data, model::NumberFormat format)
    : state_(state)
    , data_(data)
    , format_(format) {}

Drawing GrilleResultFamily::chart() {
    GrilleChart chart = grilleChart(state_, format_);
    runsAlongCeiling_ = chart.runsAlongCeiling;
    return std::move(chart.drawing);
}

PageText GrilleResultFamily::results() {
    return orx::grilles::grilleResultsText(state_, data_, format_);
}

std::string GrilleResultFamily::definitions() {
    return orx::grilles::grilleDefinitionsText();
}

ReportPage GrilleResultFamily::report() {
    return layoutReport(state_, format_,
                        grilleReportContent(state_, format_, results().text, definitions()));
}

std::optional<std::string> GrilleResultFamily::separationPointMessage() const {
    if (!runsAlongCeiling_ || !(model::supplyTemperatureDifference(state_) < 0.0)) {
        return std::nullopt;
    }
    const auto Ld = orx::grilles::separationPoint(orx::grilles::jetInputs(state_));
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

} // namespace orx::results::grilles
