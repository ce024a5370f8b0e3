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

inline constexpr const char* kNoResultWindowMessage =
    "The calculation of the SL-10, SL-20 and SL-30 slot diffusers is not available in this "
    "version !";

// Whether the design's model has its result window in this version: SL-40
// and SL-50 do; the window of SL-10, SL-20 and SL-30 is still to come.
bool hasSlotResultWindow(const model::DesignState& state);

// The window the Slot Diffusers page's Calculate opens, for the family
// table; none for a model without a window in this version.
std::unique_ptr<results::ResultWindowContent> slotWindowContent(const model::DesignState& state,
                                                                const engine::ProductData& data,
                                                                const model::NumberFormat& format);

} // namespace orx::slots
