#pragma once

#include "forms/PageContext.h"
#include "tests/support/RecordingFormView.h"
#include "tests/support/ScriptedPrompter.h"

namespace orx::testing {

// A design state after start-up, a window of empty boxes and a prompter
// nobody has answered yet.
struct PageFixture {
    explicit PageFixture(char decimalSeparator = '.')
        : context{state, view, prompter, model::NumberFormat(decimalSeparator)} {
        model::resetToDefaults(state);
    }

    model::DesignState state;
    RecordingFormView view;
    ScriptedPrompter prompter;
    forms::PageContext context;
};

} // namespace orx::testing
