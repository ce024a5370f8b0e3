#pragma once

#include "forms/PageContext.h"
#include "tests/support/RecordingFormView.h"
#include "tests/support/ScriptedPrompter.h"

#include <string>

namespace orx::testing {

// A design state after start-up, a window of empty boxes and a prompter
// nobody has answered yet.
struct PageFixture {
    explicit PageFixture(char decimalSeparator = '.')
        : context{state, view, prompter, model::NumberFormat(decimalSeparator)} {
        model::resetToDefaults(state);
    }

    // The user types text into box and leaves it: the box's rule runs on the
    // page; whether it accepted what was typed.
    bool leave(model::FieldId box, const std::string& text, bool (*rule)(forms::PageContext&)) {
        view.type(box, text);
        return rule(context);
    }

    model::DesignState state;
    RecordingFormView view;
    ScriptedPrompter prompter;
    forms::PageContext context;
};

} // namespace orx::testing
