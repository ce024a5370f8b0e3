#pragma once

#include "results/CriteriaVerdict.h"
#include "results/Drawing.h"
#include "results/FamilyKit.h"
#include "results/Report.h"
#include "results/ResultSheet.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orx::results {

// The computations of one result window, without a screen, over the kit of
// its family: the chart, the Results and Definitions texts, the printed
// report, the key figures and the verdict on the design criteria. The window
// and the command line use the same content, so they show the same things;
// whatever reads figures reads them from the one sheet a call computes.
class ResultWindowContent final {
public:
    explicit ResultWindowContent(std::unique_ptr<FamilyKit> kit);

    FamilyKit& kit() { return *kit_; }
    const FamilyKit& kit() const { return *kit_; }
    WindowIdentity identity() const { return kit_->identity(); }
    bool hasChart() const { return identity().hasChart; }

    // The window's chart, computed afresh.
    Drawing chart();
    // The Results lines, computed afresh: the text, the figures and the
    // verdict of one sheet agree.
    ResultSheet sheet() const { return kit_->sheet(); }
    PageText results() const { return sheet().page(); }
    std::string definitions() const { return kit_->definitions(); }
    // The printed page, laid out (see layoutReport).
    ReportPage report();
    KeyFigures keyFigures() const { return sheet().figures; }
    // The lines under the Results text that hold the sheet's figures
    // against the design criteria (see criteriaVerdictLines).
    std::vector<CriterionVerdict> criteriaVerdict(const ResultSheet& sheet) const;
    std::vector<ChartMenuItem> chartMenu() const { return kit_->chartMenu(); }
    std::optional<std::string> openingNotice() const { return kit_->openingNotice(); }

private:
    std::unique_ptr<FamilyKit> kit_;
};

// The content of a family's window over its kit.
template <typename Kit>
std::unique_ptr<ResultWindowContent> contentOf(const model::DesignState& state,
                                               const engine::ProductData& data,
                                               const model::NumberFormat& format) {
    return std::make_unique<ResultWindowContent>(std::make_unique<Kit>(state, data, format));
}

} // namespace orx::results
