#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/FamilyWindowContent.h"

#include <memory>
#include <optional>
#include <string>

namespace orx::grilles {

// The computations of the grille window TForm9: the chart of the grille jet,
// the Results and Definitions texts of the grille family, and the report.
class GrilleWindowContent final : public results::FamilyWindowContent {
public:
    using FamilyWindowContent::FamilyWindowContent;

    // Computes the chart and sets (or clears) the ceiling mark.
    results::Drawing chart() override;
    results::PageText results() override;
    std::string definitions() override;
    results::ReportPage report() override;
    // vH1, vH2 and dtz, dpt, the sound power and the sound pressure of the
    // Results page, for the size selection.
    std::optional<results::KeyFigures> keyFigures() override;

    // "Point of Separation for Cooling": the estimated separation point of
    // the cooled jet, only while the last chart marked the jet as running
    // along the ceiling and the supply is cooler than the room.
    std::optional<std::string> separationPointMessage() const;

private:
    bool runsAlongCeiling_ = false;
};

// The window the Grilles page's Calculate opens, for the family table.
std::unique_ptr<results::ResultWindowContent>
grilleWindowContent(const model::DesignState& state, const engine::ProductData& data,
                    const model::NumberFormat& format);

} // namespace orx::grilles
