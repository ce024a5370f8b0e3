#pragma once

#include "model/FormView.h"

namespace orx::forms {

// The boxes of a whole window: New and Open Project also empty all of them
// at once, on every page.
class WindowView : public model::FormView {
public:
    // Empties every input box of the window, on every page.
    virtual void emptyAllBoxes() = 0;
};

} // namespace orx::forms
