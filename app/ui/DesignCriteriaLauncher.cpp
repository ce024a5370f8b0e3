#include "app/ui/DesignCriteriaLauncher.h"

namespace orx::ui {

void openDesignCriteriaDialog(QWidget*, model::DesignState&, model::Prompter& prompter,
                              const model::NumberFormat&) {
    prompter.information("The Design Criteria dialog is not available yet in this version.");
}

} // namespace orx::ui
