#include "app/ui/DesignCriteriaLauncher.h"

#include "criteria/ui/DesignCriteriaDialog.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"

namespace orx::app::ui {

void openDesignCriteriaDialog(QWidget* owner, model::DesignState& state, model::Prompter& prompter,
                              const model::NumberFormat& format) {
    // The reference tables are opened when a picking dialog first needs them
    // and closed with the dialog.
    const engine::SqliteProductData data(engine::dataFolder());
    criteria::ui::DesignCriteriaDialog dialog(state, data, prompter, format, owner);
    dialog.exec();
}

} // namespace orx::app::ui
