#include "nozzles/NozzleWindowContent.h"

#include "nozzles/NozzleChart.h"
#include "nozzles/NozzleReport.h"
#include "nozzles/NozzleResultsText.h"

namespace orx::nozzles {

using results::Drawing;
using results::PageText;
using results::ReportPage;

Drawing NozzleWindowContent::chart() {
    NozzleChart chart = nozzleChart(state_, format_);
    impinges_ = chart.impingesOnWall;
    return std::move(chart.drawing);
}

PageText NozzleWindowContent::results() {
    return nozzleResultsText(state_, data_, format_);
}

std::string NozzleWindowContent::definitions() {
    return nozzleDefinitionsText(state_);
}

ReportPage NozzleWindowContent::report() {
    return results::layoutReport(
        state_, format_, nozzleReportContent(state_, format_, results().text, definitions()));
}

std::optional<results::KeyFigures> NozzleWindowContent::keyFigures() {
    const NozzleResults computed = nozzleResults(state_, data_);
    results::KeyFigures figures;
    results::KeyFigure vH2{"vH2", "m/s", 2, std::nullopt};
    if (computed.jet.code == 0) {
        figures.vH1 = computed.jet.vH1;
        vH2.value = computed.jet.vH2;
    }
    figures.familyFigures.push_back(std::move(vH2));
    figures.familyFigures.push_back({"dtz", "K", 1, model::supplyTemperatureDifference(state_)});
    if (computed.drop.code == 0) {
        figures.dpt = computed.drop.dpt;
    }
    if (computed.power.code == 0) {
        figures.LwA = computed.power.power.LWA;
    }
    if (computed.pressure.code == 0) {
        figures.LpA = computed.pressure.pressure.LpA;
        figures.NR = computed.pressure.pressure.NR;
    }
    figures.errorLine = nozzleSoundErrorLine(computed);
    return figures;
}

std::optional<std::string> NozzleWindowContent::impingementMessage() const {
    if (!impinges_) {
        return std::nullopt;
    }
    return std::string(kImpingementMessage);
}

std::optional<std::string> NozzleWindowContent::penetrationDistanceMessage() const {
    return orx::nozzles::penetrationDistanceMessage(state_, format_);
}

std::unique_ptr<results::ResultWindowContent>
nozzleWindowContent(const model::DesignState& state, const engine::ProductData& data,
                    const model::NumberFormat& format) {
    return std::make_unique<NozzleWindowContent>(state, data, format);
}

} // namespace orx::nozzles
