#include "diffusers/DiffuserWindowContent.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserChart.h"
#include "diffusers/DiffuserJetModel.h"
#include "diffusers/DiffuserReport.h"
#include "diffusers/DiffuserResultsText.h"
#include "diffusers/DiffuserSound.h"
#include "diffusers/DiffuserTableWindow.h"
#include "engine/RoomAcoustics.h"
#include "results/CriteriaVerdict.h"
#include "results/ResultsLines.h"

#include <algorithm>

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
        state_, format_,
        diffuserReportContent(
            state_, format_, diffuserChart(state_, format_, results::kReportChart),
            diffuserTerminalLines(state_), results().text, definitions(), "Vol ["));
}

std::optional<results::KeyFigures> DiffuserWindowContent::keyFigures() {
    results::KeyFigures figures;
    // Where a jet has come to rest its fitted velocity can run below zero,
    // which the Results text reads as still air.
    const auto velocity = [](const std::optional<float>& v) {
        return v ? std::optional<double>(std::max(static_cast<double>(*v), 0.0)) : std::nullopt;
    };
    const DiffuserVelocities v = diffuserVelocities(state_);
    figures.vH1 = velocity(v.occupiedZone);
    if (const auto between = velocity(v.between)) {
        figures.vH1 = std::max(figures.vH1.value_or(*between), *between);
    }
    figures.familyFigures.push_back({"vfloor", "m/s", 2, velocity(v.floor)});
    figures.familyFigures.push_back({"dtz", "K", 1, model::supplyTemperatureDifference(state_)});
    if (const DiffuserValue dpt = diffuserPressureDrop(DiffuserOperatingPoint::of(state_));
        dpt.valid()) {
        figures.dpt = dpt.value;
    }
    const DiffuserSoundPressure sound = Diffuser_Lp(data_, state_, diffuserReceiver(state_));
    if (sound.power.status != 0) {
        if (sound.power.power.status != engine::AcousticsStatus::ok) {
            figures.errorLine = engine::describe(sound.power.power.status);
        }
        return figures;
    }
    figures.LwA = sound.power.power.LWA;
    if (sound.status == 0) {
        figures.LpA = sound.pressure.LpA;
        figures.NR = sound.pressure.NR;
    } else {
        figures.errorLine = engine::describe(sound.pressure.status);
    }
    return figures;
}

std::vector<results::CriterionVerdict> DiffuserWindowContent::criteriaVerdict() {
    const auto figures = keyFigures();
    return results::criteriaVerdictLines(*figures, state_.vH1, state_.LpA, format_);
}

std::optional<std::string> DiffuserWindowContent::separationPointMessage() const {
    if (!(model::supplyTemperatureDifference(state_) < 0.0)) {
        return std::nullopt;
    }
    const auto Ld = reportedSeparationPoint(state_);
    if (!Ld) {
        return std::nullopt;
    }
    return results::separationPointMessage(*Ld, format_);
}

std::unique_ptr<results::ResultWindowContent>
diffuserWindowContent(const model::DesignState& state, const engine::ProductData& data,
                      const model::NumberFormat& format) {
    if (auto tableWindow = diffuserTableWindowContent(state, data, format)) {
        return tableWindow;
    }
    return std::make_unique<DiffuserWindowContent>(state, data, format);
}

} // namespace orx::diffusers
