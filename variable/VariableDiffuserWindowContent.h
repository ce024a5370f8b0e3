#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/FamilyWindowContent.h"

#include <memory>
#include <optional>
#include <string>

namespace orx::variable {

// What the variable diffuser window prints beyond the shared blocks: the
// room elevation with the diffusers and their throw in the "Air diffusion"
// block, the plan of the diffusers, the placement values, the printed
// definitions (the window's list with the distances combined and without its
// placement part), the diffuser block and the results: the type line, the
// air flow in l/s and m3/h and every line of the Results text after the
// effective velocity.
results::ReportContent variableReportContent(const model::DesignState& state,
                                             const engine::ProductData& data,
                                             const model::NumberFormat& format,
                                             const std::string& resultsText,
                                             const std::string& definitionsText);

// The computations of the variable diffuser window TForm26, which has the
// "Results" and "Definitions" pages and no chart.
class VariableDiffuserWindowContent final : public results::FamilyWindowContent {
public:
    using FamilyWindowContent::FamilyWindowContent;

    bool hasChart() const override { return false; }
    // The window has no chart page: an empty drawing.
    results::Drawing chart() override;
    results::PageText results() override;
    std::string definitions() override;
    results::ReportPage report() override;
    // The throw to the permissible velocity against the distance to the
    // occupied zone in place of vH1, the throw, the vane angle and dtz, dpt,
    // the sound power and the sound pressure of the Results page, for the
    // size selection.
    std::optional<results::KeyFigures> keyFigures() override;
};

// The window the Variable Diffusers page's Calculate opens, for the family
// table.
std::unique_ptr<results::ResultWindowContent>
variableWindowContent(const model::DesignState& state, const engine::ProductData& data,
                      const model::NumberFormat& format);

} // namespace orx::variable
