#pragma once

#include "criteria/CriteriaTables.h"
#include "forms/PageContext.h"
#include "tests/support/RecordingFormView.h"
#include "tests/support/ScriptedPrompter.h"

#include <optional>
#include <string>
#include <vector>

namespace orx::criteria::fakes {

// A picking dialog whose user chooses one row, or closes the dialog when no
// row is set.
class ScriptedPicker final : public CriteriaTablePicker {
public:
    ScriptedPicker(model::DesignState& state, const engine::ProductData& data)
        : state_(state)
        , data_(data) {}
    bool pick(CriteriaTable table) override {
        opened.push_back(table);
        if (!row) {
            return false;
        }
        copyPickedRow(table, data_, *row, state_);
        return true;
    }

    std::optional<int> row;
    std::vector<CriteriaTable> opened;

private:
    model::DesignState& state_;
    const engine::ProductData& data_;
};

// The Design Criteria dialog's boxes and messages over a design state as
// after start-up.
struct DialogFixture {
    model::DesignState state;
    orx::testing::RecordingFormView view;
    orx::testing::ScriptedPrompter prompter;
    forms::PageContext context{state, view, prompter, model::NumberFormat('.')};

    void type(std::string_view box, std::string text) { view.type(model::FieldId{box}, text); }
    std::string box(std::string_view name) const { return view.text(model::FieldId{name}); }
    std::vector<std::string> messages() const { return prompter.texts(); }
};

} // namespace orx::criteria::fakes
