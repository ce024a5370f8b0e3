#include "diffusers/DiffuserTableWindow.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserPlan.h"
#include "diffusers/DiffuserTableModel.h"
#include "diffusers/DiffuserTableResultsText.h"
#include "results/ElevationChart.h"

#include <algorithm>

namespace orx::diffusers {

using results::splitLines;

namespace {

using model::formatTemplate;

// The canvas the plan is drawn on for the page: smaller than the view's
// image, so that its texts come out readable, and cut below the drawing.
constexpr double kPlanWidth = 700.0;
constexpr double kPlanHeight = 480.0;
constexpr double kPlanMargin = 30.0;

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The list up to its placement part, with the distances combined after the
// air flow.
std::vector<std::string> printedDefinitions(const std::string& definitionsText) {
    std::vector<std::string> printed;
    for (const std::string& line : splitLines(definitionsText)) {
        if (line == "Placement :") {
            break;
        }
        printed.push_back(line);
        if (startsWith(line, "V [")) {
            printed.push_back("dl,db [ m ] :   Distance between the diffusers");
            printed.push_back("X1,X2,X3,X4 [ m ] :   Distance between the diffuser and the wall");
        }
    }
    return printed;
}

results::Drawing placementPlan(const model::DesignState& state, const model::NumberFormat& format) {
    results::Drawing plan =
        diffuserPlanDrawing(diffuserGrid(state), kPlanWidth, kPlanHeight, format);
    const results::Viewport& viewport = plan.viewport;
    if (!plan.items.empty()) {
        plan.canvasWidth = std::min(plan.canvasWidth, viewport.left + viewport.width + kPlanMargin);
        plan.canvasHeight =
            std::min(plan.canvasHeight, viewport.top + viewport.height + kPlanMargin);
    }
    return plan;
}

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
    const auto line = [&](const char* templateText, auto... values) {
        return format.localize(formatTemplate(templateText, values...));
    };
    const model::DiffuserBlock& d = state.diffuser;
    const std::vector<std::string> results = splitLines(resultsText);

    results::ReportContent content;
    content.chart = elevation(state, data, format);
    content.placementHeading = "Placement of diffusers :";
    content.placementPlan = placementPlan(state, format);
    content.placementLines = {
        line("dl = %1.2f m", d.dl),      line("db = %1.2f m", d.db),
        line("X1 = %1.2f m", d.X1),      line("X2 = %1.2f m", d.X2),
        line("X3 = %1.2f m", d.X3),      line("X4 = %1.2f m", d.X4),
        formatTemplate("nl = %d", d.nl), formatTemplate("nb = %d", d.nb),
    };
    content.definitions = printedDefinitions(definitionsText);
    content.terminalHeading = "Diffuser :";
    content.terminalLines = {
        formatTemplate("%s %s", std::string(diffuserModel(d.type).item).c_str(),
                       std::string(diffuserSize(d.type, d.size).item).c_str())};

    content.resultsHeading = model::supplyTemperatureDifference(state) > 0.0
                                 ? "Calculation results for heating :"
                                 : "Calculation results for cooling :";
    if (!results.empty()) {
        content.resultsLines.push_back(results.front());
    }
    const auto flow = std::find_if(results.begin(), results.end(), [](const std::string& l) {
        return startsWith(l, "Diffuser air flow rate : ");
    });
    content.resultsLines.insert(content.resultsLines.end(), flow, results.end());
    return content;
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
