#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/FamilyWindowContent.h"

#include <memory>
#include <optional>
#include <string>

namespace orx::nozzles {

// The computations of the nozzle windows (TForm37 walls, TForm39 ceiling,
// TForm40 ducts, by the design's arrangement): the chart of the nozzle jets,
// the Results and Definitions texts and the report.
class NozzleWindowContent final : public results::FamilyWindowContent {
public:
    using FamilyWindowContent::FamilyWindowContent;

    results::Drawing chart() override;
    results::PageText results() override;
    std::string definitions() override;
    results::ReportPage report() override;
    // vH1, vH2 and dtz, dpt, the sound power and the sound pressure of the
    // Results page, for the size selection.
    std::optional<results::KeyFigures> keyFigures() override;

    // The chart's message that a cooled ceiling jet meets a wall, as the last
    // chart computed found it; none when the jet is free of the walls.
    std::optional<std::string> impingementMessage() const;

    // "Penetration Distance for Heating" (ceiling window): the maximum throw
    // of the heating jet; none in cooling or when the jet reaches the floor.
    std::optional<std::string> penetrationDistanceMessage() const;

private:
    bool impinges_ = false;
};

// The window the Nozzles page's Calculate opens, for the family table.
std::unique_ptr<results::ResultWindowContent>
nozzleWindowContent(const model::DesignState& state, const engine::ProductData& data,
                    const model::NumberFormat& format);

} // namespace orx::nozzles
