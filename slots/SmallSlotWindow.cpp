#include "slots/SmallSlotWindow.h"

#include "results/CriteriaVerdict.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotPlacement.h"
#include "slots/SlotResultsText.h"
#include "slots/SmallSlotChart.h"
#include "slots/SmallSlotResultsText.h"

#include <algorithm>
#include <cmath>

namespace orx::slots {

using model::formatTemplate;

namespace {

constexpr int kMostAngle = 60;

// The printed definitions: the window's list without its placement part,
// with the distances combined after the air flow.
const std::vector<std::string>& printedDefinitions() {
    static const std::vector<std::string> kLines{
        "Vol [ l/sm ] :   Air flow rate at the diffuser per meter",
        "dl,db [ m ] :   Distance between the diffusers",
        "X1,X2,X3,X4 [ m ] :   Distance between the diffuser and the wall",
        "H1 [ m ] :   Distance between the diffuser and the stand level",
        "H [ m ] :   Installation height of the diffuser",
        "h1 [ m ] :   Vertical throw of the diffuser for heating",
        "h1max [ m ] :   Maximum throw of the diffuser for heating",
        "vH1 [ m/s ] :   Air velocity between the diffusers at the distance H1",
        "vL [ m/s ] :   Air velocity by the wall at the distance L",
        "dtz [ K ] :   Temperature difference between the supply air and the room air",
        "dtL [ K ] :   Temperature difference at the distance L",
        "LwA [ dB(A) ] :   A-weighted sound power level",
        "LpA [ dB(A) ] :   A-weighted sound pressure level in room",
        "dpt [ Pa ] :   Pressure drop at the diffuser",
    };
    return kLines;
}

} // namespace

SmallSlotWindowContent::SmallSlotWindowContent(const model::DesignState& state,
                                               const engine::ProductData& data,
                                               model::NumberFormat format)
    : state_(state)
    , data_(data)
    , format_(format)
    , angle_(smallSlotInputs(state).angle) {}

SmallSlotInputs SmallSlotWindowContent::inputs() const {
    SmallSlotInputs in = smallSlotInputs(state_);
    in.angle = angle_;
    return in;
}

results::Drawing SmallSlotWindowContent::chart() {
    return smallSlotChart(state_, inputs(), data_, format_);
}

results::PageText SmallSlotWindowContent::results() {
    return smallSlotResultsText(state_, inputs(), data_, format_);
}

std::optional<results::KeyFigures> SmallSlotWindowContent::keyFigures() {
    return smallSlotResults(state_, inputs(), data_, format_).figures;
}

std::vector<results::CriterionVerdict> SmallSlotWindowContent::criteriaVerdict() {
    return results::criteriaVerdictLines(*keyFigures(), state_.vH1, state_.LpA, format_);
}

std::string SmallSlotWindowContent::definitions() {
    return slotDefinitionsText();
}

results::ReportPage SmallSlotWindowContent::report() {
    return results::layoutReport(
        state_, format_, smallSlotReportContent(state_, inputs(), data_, format_, results().text));
}

bool SmallSlotWindowContent::showsAngle() const {
    const SmallSlotInputs in = inputs();
    return in.supply == kHeatingWall || (in.supply == kCoolingWall && isFreeWallJet(in));
}

int SmallSlotWindowContent::anglePosition() const {
    return static_cast<int>(std::lround(std::min(std::abs(angle_), double{kMostAngle})));
}

std::string SmallSlotWindowContent::angleText() const {
    return format_.localize(formatTemplate("%1.0f °", angle_ + 0.0));
}

bool SmallSlotWindowContent::setAnglePosition(int position) {
    const SmallSlotInputs in = inputs();
    angle_ = wallJetAngle(in.supply, std::clamp(position, 0, kMostAngle));
    if (in.supply == kCoolingWall) {
        return isFreeWallJet(in);
    }
    return in.supply == kHeatingWall && wallGap(in) > kHeatingWallGap;
}

std::optional<std::string> SmallSlotWindowContent::separationMessage() const {
    const JetValue distance = tform30::separationDistance(inputs());
    if (distance.status != kJetValid) {
        return std::nullopt;
    }
    return format_.localize(formatTemplate(
        "Separation point of a cooled jet from a ceiling occurs at distance %1.1fm !",
        distance.value));
}

std::optional<std::string> SmallSlotWindowContent::penetrationMessage() const {
    const SmallSlotInputs in = inputs();
    ThrowValue throws;
    switch (in.supply) {
    case kHeatingVertical:
        throws = tform30::Diffuser_HeatingVertical_h1(in);
        break;
    case kHeatingTwoSided:
        throws = tform30::Diffuser_Heating2Sided_h1(in);
        break;
    case kHeatingAlternateSided:
        throws = tform30::Diffuser_HeatingInclined_h1(in);
        break;
    case kHeatingWall:
        throws = tform30::Diffuser_HeatingWallJet_h1(in);
        break;
    default:
        return std::nullopt;
    }
    if (throws.status != kJetValid) {
        return std::nullopt;
    }
    return format_.localize(
               formatTemplate("Vertical throw of the diffuser : h1 = %1.1f m", throws.h1)) +
           "\n" +
           format_.localize(
               formatTemplate("Maximum throw of the diffuser : h1max = %1.1f m", throws.h1max));
}

std::string SmallSlotWindowContent::dischargeMessage() const {
    const SmallSlotInputs in = inputs();
    std::string text =
        slotDesignation(slotSelection(state_.slot)) + " : " + smallSlotSupplyText(in.supply);
    if (showsAngle()) {
        text += " ( " + angleText() + " )";
    }
    return text;
}

results::ReportContent smallSlotReportContent(const model::DesignState& state,
                                              const SmallSlotInputs& in,
                                              const engine::ProductData& data,
                                              const model::NumberFormat& format,
                                              const std::string& resultsText) {
    const auto line = [&](const char* templateText, auto... values) {
        return format.localize(formatTemplate(templateText, values...));
    };
    const model::SlotDiffuserBlock& slot = state.slot;
    const std::vector<std::string> results = results::splitLines(resultsText);

    results::ReportContent content;
    content.chart = smallSlotChart(state, in, data, format, results::kReportChart);
    content.placementHeading = "Placement of diffusers :";
    content.placementPlan =
        isWallMode(in.type, in.supply)
            ? results::cutToFrame(slotWallDrawing(slotWallLayout(state), results::kReportPlanWidth,
                                                  results::kReportPlanHeight, format))
            : results::cutToFrame(slotCeilingDrawing(slotCeilingLayout(state),
                                                     results::kReportPlanWidth,
                                                     results::kReportPlanHeight, format));
    content.placementLines = {
        line("dl = %1.2f m", slot.dl),      line("db = %1.2f m", slot.db),
        line("X1 = %1.2f m", slot.X1),      line("X2 = %1.2f m", slot.X2),
        line("X3 = %1.2f m", slot.X3),      line("X4 = %1.2f m", slot.X4),
        formatTemplate("nl = %d", slot.nl), formatTemplate("nb = %d", slot.nb),
    };
    content.definitions = printedDefinitions();
    content.terminalHeading = "Diffuser :";
    content.terminalLines = {"Supply : " + smallSlotSupplyText(in.supply),
                             line("length = %1.1f m", slot.length)};
    content.resultsHeading = isSmallSlotHeating(in) ? "Calculation results for heating :"
                                                    : "Calculation results for cooling :";
    // The type line, the air flow in both units, then every line after the
    // Results page's air-flow line.
    if (!results.empty()) {
        content.resultsLines.push_back(results.front());
    }
    content.resultsLines.push_back(line(
        "Diffuser air flow rate : Vol = %1.1f l/sm   ( %1.1f m3/hm )", slot.Vol, slot.Vol * 3.6));
    constexpr std::string_view kFlowLine = "Diffuser air flow per meter : ";
    const auto flow = std::find_if(results.begin(), results.end(),
                                   [&](const std::string& l) { return l.starts_with(kFlowLine); });
    if (flow != results.end()) {
        content.resultsLines.insert(content.resultsLines.end(), flow + 1, results.end());
    }
    return content;
}

std::unique_ptr<results::ResultWindowContent>
smallSlotWindowContent(const model::DesignState& state, const engine::ProductData& data,
                       const model::NumberFormat& format) {
    if (isLargeModel(slotSelection(state.slot).type)) {
        return nullptr;
    }
    return std::make_unique<SmallSlotWindowContent>(state, data, format);
}

} // namespace orx::slots
