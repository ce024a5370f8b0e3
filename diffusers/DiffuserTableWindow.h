#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/FamilyWindowContent.h"

#include <memory>
#include <optional>
#include <string>

namespace orx::diffusers {

// What the window of the table models prints beyond the shared blocks: the
// room elevation with the diffusers and the evaluated points in the "Air
// diffusion" block, the plan of the diffusers, the placement values, the
// printed definitions (the window's list with the distances combined,
// without its placement part and its note), the diffuser and the results:
// the type line and every line of the Results text from the air flow on.
results::ReportContent diffuserTableReportContent(const model::DesignState& state,
                                                  const engine::ProductData& data,
                                                  const model::NumberFormat& format,
                                                  const std::string& resultsText,
                                                  const std::string& definitionsText);

// The computations of the window TForm12 of the swirl diffusers RX-20,
// RX-40, RX-50 and RX-60, which has the "Results" and "Definitions" pages and
// no chart.
class DiffuserTableWindowContent final : public results::FamilyWindowContent {
public:
    DiffuserTableWindowContent(const model::DesignState& state, const engine::ProductData& data,
                               model::NumberFormat format);

    bool hasChart() const override { return false; }
    // The window has no chart page: an empty drawing.
    results::Drawing chart() override;
    results::PageText results() override;
    std::string definitions() override;
    results::ReportPage report() override;
    // The figures of the Results page for the size selection (see
    // evaluateDiffuserTable).
    std::optional<results::KeyFigures> keyFigures() override;
};

// The window the Diffusers page's Calculate opens for a table model; null
// for any other model.
std::unique_ptr<results::ResultWindowContent>
diffuserTableWindowContent(const model::DesignState& state, const engine::ProductData& data,
                           const model::NumberFormat& format);

} // namespace orx::diffusers
