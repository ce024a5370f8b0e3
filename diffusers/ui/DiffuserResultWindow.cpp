#include "diffusers/ui/DiffuserResultWindow.h"

#include "diffusers/DiffuserKit.h"
#include "diffusers/ui/DiffuserPlacementView.h"
#include "diffusers/ui/DiffuserTableResultWindow.h"
#include "results/ui/ResultWindow.h"

namespace orx::diffusers::ui {

using results::ui::ResultWindow;

std::unique_ptr<ResultWindow> createDiffuserResultWindow(const model::DesignState& state,
                                                         const engine::ProductData& data,
                                                         const model::NumberFormat& format,
                                                         model::Prompter& prompter,
                                                         QWidget* owner) {
    if (auto tableWindow = createDiffuserTableResultWindow(state, data, format, prompter, owner)) {
        return tableWindow;
    }
    return std::make_unique<ResultWindow>(
        results::contentOf<DiffuserKit>(state, data, format), prompter, owner,
        [&state, format](QWidget* window) { showDiffuserPlacementView(state, format, window); });
}

void showDiffuserResultWindow(const model::DesignState& state, const engine::ProductData& data,
                              const model::NumberFormat& format, model::Prompter& prompter,
                              QWidget* owner) {
    createDiffuserResultWindow(state, data, format, prompter, owner)->exec();
}

} // namespace orx::diffusers::ui
