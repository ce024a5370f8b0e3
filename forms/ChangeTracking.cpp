#include "forms/ChangeTracking.h"

#include "model/ProjectFile.h"

namespace orx::forms {

ProjectSnapshot::ProjectSnapshot(const model::DesignState& state)
    : savedFields_(model::serializeProject(state)) {}

void ProjectSnapshot::markModifiedIfChanged(model::DesignState& state) const {
    if (model::serializeProject(state) != savedFields_) {
        state.modified = 1;
    }
}

} // namespace orx::forms
