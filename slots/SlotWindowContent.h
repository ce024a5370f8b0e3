#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <memory>
#include <optional>
#include <string>

namespace orx::slots {

// The computations of the SL-40 and SL-50 windows TForm17 and TForm18: the
// chart, the Results and Definitions texts and the report. The window of
// each model computes with that model's jet functions and product data.
class SlotWindowContent final : public results::ResultWindowContent {
public:
    SlotWindowContent(const model::DesignState& state, const engine::ProductData& data,
                      model::NumberFormat format);

    results::Drawing chart() override;
    results::PageText results() override;
    std::string definitions() override;
    results::ReportPage report() override;
    // The highest velocity of the jet lines at the occupied zone level as
    // vH1 and the highest at the floor level, dtz, dpt, the sound power and
    // the sound pressure of the Results page, for the size selection.
    std::optional<results::KeyFigures> keyFigures() override;
    std::vector<results::CriterionVerdict> criteriaVerdict() override;

    // "Penetration Distance for Heating": how far below the ceiling the
    // vertical heating jets reach the permissible velocity; none outside
    // the vertical heating chart.
    std::optional<std::string> penetrationMessage() const;
    // "Type of Air Discharge": the diffuser, its supply and the side its jets
    // leave on.
    std::string dischargeMessage() const;

private:
    const model::DesignState& state_;
    const engine::ProductData& data_;
    model::NumberFormat format_;
};

// The window the Slot Diffusers page's Calculate opens, for the family
// table: TForm17 or TForm18 for SL-40 and SL-50, TForm30 for the small models.
std::unique_ptr<results::ResultWindowContent> slotWindowContent(const model::DesignState& state,
                                                                const engine::ProductData& data,
                                                                const model::NumberFormat& format);

} // namespace orx::slots
