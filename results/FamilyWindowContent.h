#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/CriteriaVerdict.h"
#include "results/ResultWindowContent.h"

#include <string>
#include <vector>

namespace orx::results {

// The base of a terminal family's window content: what every call computes
// from. The design state and the product data belong to the caller and
// outlive the content; the number format is the user's at the time the
// window opens.
class FamilyWindowContent : public ResultWindowContent {
public:
    FamilyWindowContent(const model::DesignState& state, const engine::ProductData& data,
                        model::NumberFormat format)
        : state_(state)
        , data_(data)
        , format_(format) {}

    std::vector<CriterionVerdict> criteriaVerdict() override {
        const auto figures = keyFigures();
        return figures ? criteriaVerdictLines(*figures, state_.vH1, state_.LpA, format_)
                       : std::vector<CriterionVerdict>();
    }

protected:
    const model::DesignState& state_;
    const engine::ProductData& data_;
    model::NumberFormat format_;
};

} // namespace orx::results
