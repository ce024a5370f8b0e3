#include "slots/SlotWindowContent.h"

#include "engine/RoomAcoustics.h"
#include "results/CriteriaVerdict.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotChart.h"
#include "slots/SlotJetModel.h"
#include "slots/SlotReport.h"
#include "slots/SlotResultsText.h"
#include "slots/SmallSlotWindow.h"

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

std::optional<results::KeyFigures> SlotWindowContent::keyFigures() {
    results::KeyFigures figures;
    results::KeyFigure floor{"vfloor", "m/s", 2, std::nullopt};
    const auto highest = [](std::optional<double>& figure, double value) {
        figure = std::max(figure.value_or(value), value);
    };
    for (const JetLine& line : slotJetLines(state_, format_)) {
        if (line.kind != JetLine::Kind::velocity) {
            continue;
        }
        if (line.value.status == kJetOutsideRange) {
            if (figures.errorLine.empty()) {
                figures.errorLine = line.label.substr(1) + kOutsideModelRange;
            }
            continue;
        }
        // Every velocity line stands either at the occupied zone level (by a
        // wall, between the diffusers) or at the floor level. Where a jet has
        // come to rest its fitted velocity runs below zero, which the Results
        // text reads as still air.
        highest(line.label.find("floor level") == std::string::npos ? figures.vH1 : floor.value,
                std::max(line.value.value, 0.0));
    }
    figures.familyFigures.push_back(std::move(floor));
    figures.familyFigures.push_back({"dtz", "K", 1, model::supplyTemperatureDifference(state_)});
    const SlotResults computed = slotResults(state_, data_);
    if (computed.drop.status == 0) {
        figures.dpt = computed.drop.dpt;
    }
    if (computed.sound.status == 0) {
        figures.LwA = computed.sound.power.LWA;
        if (computed.sound.pressure.status == engine::AcousticsStatus::ok) {
            figures.LpA = computed.sound.pressure.LpA;
            figures.NR = computed.sound.pressure.NR;
        } else if (figures.errorLine.empty()) {
            figures.errorLine = engine::describe(computed.sound.pressure.status);
        }
    } else if (computed.sound.power.status != engine::AcousticsStatus::ok &&
               figures.errorLine.empty()) {
        figures.errorLine = engine::describe(computed.sound.power.status);
    }
    return figures;
}

std::vector<results::CriterionVerdict> SlotWindowContent::criteriaVerdict() {
    const auto figures = keyFigures();
    return results::criteriaVerdictLines(*figures, state_.vH1, state_.LpA, format_);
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

std::unique_ptr<results::ResultWindowContent> slotWindowContent(const model::DesignState& state,
                                                                const engine::ProductData& data,
                                                                const model::NumberFormat& format) {
    if (!isLargeModel(state.slot.type)) {
        return smallSlotWindowContent(state, data, format);
    }
    return std::make_unique<SlotWindowContent>(state, data, format);
}

} // namespace orx::slots
