#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/ResultWindowContent.h"

#include <memory>
#include <optional>
#include <string>

namespace orx::diffusers {

// The computations of the window of a formula-based ceiling diffuser
// (TForm20 to TForm25, by the model): the chart of its jets, the Results and
// Definitions texts of its family, and the report.
class DiffuserWindowContent final : public results::ResultWindowContent {
public:
    DiffuserWindowContent(const model::DesignState& state, const engine::ProductData& data,
                          model::NumberFormat format);

    results::Drawing chart() override;
    results::PageText results() override;
    std::string definitions() override;
    results::ReportPage report() override;
    // The higher of the velocities between the diffusers and by the wall at
    // the occupied zone level as vH1 and the velocity by the wall at the
    // floor level, dtz, dpt, the sound power and the sound pressure of the
    // Results page, for the size selection.
    std::optional<results::KeyFigures> keyFigures() override;
    std::vector<results::CriterionVerdict> criteriaVerdict() override;

    // "Point of Separation for Cooling": the estimated separation point of
    // the cooled jet, for the models that have one, when the supply is
    // cooler than the room and the point lies where the Results page reports
    // it.
    std::optional<std::string> separationPointMessage() const;

private:
    const model::DesignState& state_;
    const engine::ProductData& data_;
    model::NumberFormat format_;
};

// The window the Diffusers page's Calculate opens, for the family table: the
// table window TForm12 for RX-20, RX-40, RX-50 and RX-60, the model's own
// window for the others.
std::unique_ptr<results::ResultWindowContent>
diffuserWindowContent(const model::DesignState& state, const engine::ProductData& data,
                      const model::NumberFormat& format);

} // namespace orx::diffusers
