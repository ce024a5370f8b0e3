#include "slots/SlotWindowContent.h"

#include "slots/SlotCatalogue.h"
#include "slots/SlotChart.h"
#include "slots/SlotJetModel.h"
#include "slots/SlotReport.h"
#include "slots/SlotResultsText.h"

#include <algorithm>

namespace orx::slots {

SlotWindowContent::SlotWindowContent(const model::DesignState& state,
                                     const engine::ProductData& data, model::NumberFormat format)
    : state_(state)
    , data_(data)
    , format_(format) {}

results::Drawing SlotWindowContent::chart() {
    return slotChart(state_, format_);
}

results::PageText SlotWindowContent::results() {
    return slotResultsText(state_, data_, format_);
}

std::string SlotWindowContent::definitions() {
    return slotDefinitionsText();
}

results::ReportPage SlotWindowContent::report() {
    return results::layoutReport(state_, format_,
                                 slotReportContent(state_, format_, results().text, definitions()));
}

std::optional<std::string> SlotWindowContent::penetrationMessage() const {
    const SlotJetInputs in = slotJetInputs(state_);
    if (isCooling(in) || in.supply != kLargeHeatingVertical || !(state_.vH1 > 0.0)) {
        return std::nullopt;
    }
    double depth = 0.0;
    bool floor = false;
    for (const SlotJetPath& path : slotJetPaths(state_, state_.vH1)) {
        floor = floor || path.reachesFloor;
        for (const results::JetSection& section : path.path.sections) {
            depth = std::max(depth, state_.spaceHeight - section.centre.z);
        }
    }
    if (floor) {
        return format_.localize(model::formatTemplate(
            "The heating jets reach the floor with more than the permissible velocity of "
            "%1.2f m/s !",
            state_.vH1));
    }
    return format_.localize(model::formatTemplate(
        "Penetration distance of the heating jets below the ceiling ( v = %1.2f m/s ) : h = "
        "%1.1f m",
        state_.vH1, depth));
}

std::string SlotWindowContent::dischargeMessage() const {
    const SlotSelection selection = slotSelection(state_.slot);
    std::string text = slotDesignation(selection) + " : " + supplyText(selection.supply);
    const std::vector<std::string_view> sides =
        jetSideItems(selection.type, selection.supply, selection.slotIndex);
    if (!sides.empty()) {
        text += " ( " + std::string(sides[static_cast<std::size_t>(selection.jetSide)]) + " )";
    }
    return text;
}

bool hasSlotResultWindow(const model::DesignState& state) {
    return isLargeModel(state.slot.type);
}

std::unique_ptr<results::ResultWindowContent> slotWindowContent(const model::DesignState& state,
                                                                const engine::ProductData& data,
                                                                const model::NumberFormat& format) {
    if (!hasSlotResultWindow(state)) {
        return nullptr;
    }
    return std::make_unique<SlotWindowContent>(state, data, format);
}

} // namespace orx::slots
