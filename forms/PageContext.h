#pragma once

#include "model/DesignState.h"
#include "model/FormView.h"
#include "model/NumberFormat.h"
#include "model/Prompter.h"

namespace orx::forms {

// What every page rule works on: the design state, the boxes of the window
// the rule belongs to, the user, and the user's number format.
struct PageContext {
    model::DesignState& state;
    model::FormView& view;
    model::Prompter& prompter;
    model::NumberFormat format;
};

} // namespace orx::forms
