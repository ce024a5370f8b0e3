#pragma once

#include "app/pages/PageContext.h"
#include "tests/app/support/RecordingFormView.h"
#include "tests/app/support/ScriptedPrompter.h"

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
    pages::PageContext context;
};

} // namespace orx::testing
