#include "results/ResultWindowContent.h"

namespace orx::results {

ResultWindowContent::ResultWindowContent(std::unique_ptr<FamilyKit> kit)
    : kit_(std::move(kit)) {}

Drawing ResultWindowContent::chart() {
    return kit_->chart(ChartCanvas{});
}

ReportPage ResultWindowContent::report() {
    return layoutReport(kit_->state(), kit_->format(), kit_->report(kit_->sheet()));
}

std::vector<CriterionVerdict> ResultWindowContent::criteriaVerdict(const ResultSheet& sheet) const {
    const model::DesignState& state = kit_->state();
    return criteriaVerdictLines(sheet.figures, state.vH1, state.LpA, kit_->format());
}

} // namespace orx::results
