#include "nozzles/NozzleWindowContent.h"

#include "nozzles/NozzleChart.h"
#include "nozzles/NozzleReport.h"
#include "nozzles/NozzleResultsText.h"
#include "results/JetFamilyFigures.h"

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
    return results::zoneVelocityKeyFigures(nozzleResults(state_, data_), state_);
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
