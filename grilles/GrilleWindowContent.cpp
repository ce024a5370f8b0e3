#include "grilles/GrilleWindowContent.h"

#include "grilles/GrilleChart.h"
#include "grilles/GrilleJetModel.h"
#include "grilles/GrilleReport.h"
#include "grilles/GrilleResultsText.h"
#include "results/JetFamilyFigures.h"
#include "results/ResultsLines.h"

namespace orx::grilles {

using results::Drawing;
using results::layoutReport;
using results::PageText;
using results::ReportPage;

Drawing GrilleWindowContent::chart() {
    GrilleChart chart = grilleChart(state_, format_);
    runsAlongCeiling_ = chart.runsAlongCeiling;
    return std::move(chart.drawing);
}

PageText GrilleWindowContent::results() {
    return orx::grilles::grilleResultsText(state_, data_, format_);
}

std::string GrilleWindowContent::definitions() {
    return orx::grilles::grilleDefinitionsText();
}

ReportPage GrilleWindowContent::report() {
    return layoutReport(state_, format_,
                        grilleReportContent(state_, format_, results().text, definitions()));
}

std::optional<results::KeyFigures> GrilleWindowContent::keyFigures() {
    return results::zoneVelocityKeyFigures(grilleResults(state_, data_), state_);
}

std::optional<std::string> GrilleWindowContent::separationPointMessage() const {
    if (!runsAlongCeiling_ || !(model::supplyTemperatureDifference(state_) < 0.0)) {
        return std::nullopt;
    }
    const auto Ld = orx::grilles::separationPoint(orx::grilles::jetInputs(state_));
    if (!Ld) {
        return std::nullopt;
    }
    return results::separationPointMessage(*Ld, format_);
}

std::unique_ptr<results::ResultWindowContent>
grilleWindowContent(const model::DesignState& state, const engine::ProductData& data,
                    const model::NumberFormat& format) {
    return std::make_unique<GrilleWindowContent>(state, data, format);
}

} // namespace orx::grilles
