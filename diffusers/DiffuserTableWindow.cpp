#include "diffusers/DiffuserTableWindow.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserPlan.h"
#include "diffusers/DiffuserReport.h"
#include "diffusers/DiffuserTableModel.h"
#include "diffusers/DiffuserTableResultsText.h"
#include "results/ElevationChart.h"

namespace orx::diffusers {

namespace {

using model::formatTemplate;

// The size of a point mark, reference pixels either side of the point.
constexpr double kMarkPixels = 4.0;

void markPoint(results::ElevationChart& chart, results::Point at, const std::string& text,
               results::Anchor anchor, results::Point offset) {
    const results::Viewport& viewport = chart.drawing.viewport;
    results::Rectangle mark;
    mark.corner = {at.x - kMarkPixels / viewport.xScale(), at.z - kMarkPixels / viewport.zScale()};
    mark.oppositeCorner = {at.x + kMarkPixels / viewport.xScale(),
                           at.z + kMarkPixels / viewport.zScale()};
    mark.fill = results::colours::blue;
    chart.drawing.add(mark);
    results::Label label;
    label.at = at;
    label.offset = offset;
    label.text = text;
    label.anchor = anchor;
    label.colour = results::colours::blue;
    label.size = 13.0;
    chart.drawing.add(label);
}

std::string velocityText(const char* symbol, float v, const model::NumberFormat& format) {
    return v < 0.1f
               ? std::string(symbol) + " < " + format.localize("0.10 m/s")
               : format.localize(formatTemplate("%s = %1.2f m/s", symbol, static_cast<double>(v)));
}

// The section along the space with the diffusers in the ceiling and the
// points the Results page evaluates, marked with their velocities: vH1
// between the first two diffusers (below the first one where the
// neighbours stand along the broad side only), vL at the nearer short wall
// at the occupied zone level. A point whose look-up fails has no mark.
results::Drawing elevation(const model::DesignState& state, const engine::ProductData& data,
                           const model::NumberFormat& format) {
    const DiffuserJetInputs in = DiffuserJetInputs::of(state);
    results::ElevationChart chart =
        results::elevationChart({state.spaceLength, in.H, in.h}, format, results::kReportChart);
    if (chart.drawing.items.empty()) {
        return std::move(chart.drawing);
    }
    results::addHeading(
        chart, {{format.localize(formatTemplate("Vol = %1.1f l/s", in.Vol)), results::colours::red},
                {format.localize(
                    formatTemplate("dtz = %1.1f K", model::supplyTemperatureDifference(state)))}});
    const double face = faceDimension(in.type, static_cast<int>(in.size));
    const double depth = 8.0 / chart.drawing.viewport.zScale();
    const std::vector<double> centres = centresAlong(in.X1, in.dl, in.nl, state.spaceLength);
    for (const double x : centres) {
        results::Rectangle diffuser;
        diffuser.corner = {x - 0.5 * face, in.H - depth};
        diffuser.oppositeCorner = {x + 0.5 * face, in.H};
        diffuser.fill = results::colours::red;
        diffuser.outline = results::colours::maroon;
        chart.drawing.add(diffuser);
    }
    if (!centres.empty() && !(in.nl == 1 && in.nb == 1)) {
        if (const table::TableValue v = table::Diffuser_vH1(data, in); v.valid()) {
            const double x = centres.size() > 1 ? centres[0] + 0.5 * in.dl : centres[0];
            markPoint(chart, {x, in.h}, velocityText("vH1", v.value, format),
                      results::Anchor::bottomLeft, {6.0, -4.0});
        }
    }
    if (const table::TableValue v = table::Diffuser_vL(data, in); v.valid()) {
        const bool left = in.X1 <= in.X2;
        markPoint(chart, {left ? 0.0 : state.spaceLength, in.h},
                  velocityText("vL", v.value, format),
                  left ? results::Anchor::bottomLeft : results::Anchor::bottomRight,
                  {left ? 10.0 : -10.0, -4.0});
    }
    return std::move(chart.drawing);
}

} // namespace

results::ReportContent diffuserTableReportContent(const model::DesignState& state,
                                                  const engine::ProductData& data,
                                                  const model::NumberFormat& format,
                                                  const std::string& resultsText,
                                                  const std::string& definitionsText) {
    const model::DiffuserBlock& d = state.diffuser;
    // The tables hold the diffuser itself: no plenum option changes them,
    // so the report names the model and size alone.
    return diffuserReportContent(
        state, format, elevation(state, data, format),
        {formatTemplate("%s %s", std::string(diffuserModel(d.type).item).c_str(),
                        std::string(diffuserSize(d.type, d.size).item).c_str())},
        resultsText, definitionsText, "V [");
}

DiffuserTableWindowContent::DiffuserTableWindowContent(const model::DesignState& state,
                                                       const engine::ProductData& data,
                                                       model::NumberFormat format)
    : FamilyWindowContent(state, data, format) {}

results::Drawing DiffuserTableWindowContent::chart() {
    return {};
}

results::PageText DiffuserTableWindowContent::results() {
    return diffuserTableResultsText(state_, data_, format_);
}

std::optional<results::KeyFigures> DiffuserTableWindowContent::keyFigures() {
    return evaluateDiffuserTable(state_, data_, format_).figures;
}

std::string DiffuserTableWindowContent::definitions() {
    return diffuserTableDefinitionsText();
}

results::ReportPage DiffuserTableWindowContent::report() {
    return results::layoutReport(
        state_, format_,
        diffuserTableReportContent(state_, data_, format_, results().text, definitions()));
}

std::unique_ptr<results::ResultWindowContent>
diffuserTableWindowContent(const model::DesignState& state, const engine::ProductData& data,
                           const model::NumberFormat& format) {
    if (!table::isTableModel(state.diffuser.type)) {
        return nullptr;
    }
    return std::make_unique<DiffuserTableWindowContent>(state, data, format);
}

} // namespace orx::diffusers
