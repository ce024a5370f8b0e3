#pragma once

#include "model/DesignState.h"

#include <string>

namespace orx::forms {

// Any edit that changes what Save Project would write marks the project
// modified, whichever box, list or dialog made it. Take a snapshot before a
// user's action and compare after it.
class ProjectSnapshot {
public:
    explicit ProjectSnapshot(const model::DesignState& state);

    // Sets modified when the saved fields differ from the snapshot.
    void markModifiedIfChanged(model::DesignState& state) const;

private:
    std::string savedFields_;
};

} // namespace orx::forms
