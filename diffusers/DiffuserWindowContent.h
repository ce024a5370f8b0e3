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

// Whether the selected model has a window of this family; the table-family
// models (RX-20, RX-40, RX-50, RX-60) have none yet.
bool hasDiffuserWindow(const model::DesignState& state);

// The message with which the page commands refuse a model without a window;
// none for a model that has one.
std::optional<std::string> missingDiffuserWindow(const model::DesignState& state);

// The window the Diffusers page's Calculate opens, for the family table;
// null for a model without a window.
std::unique_ptr<results::ResultWindowContent>
diffuserWindowContent(const model::DesignState& state, const engine::ProductData& data,
                      const model::NumberFormat& format);

} // namespace orx::diffusers
