#include "nozzles/ui/NozzleResultWindow.h"

#include "nozzles/NozzleKit.h"
#include "nozzles/ui/NozzlePlacementView.h"
#include "results/ui/ResultWindow.h"

namespace orx::nozzles::ui {

using results::ui::ResultWindow;

std::unique_ptr<ResultWindow> createNozzleResultWindow(const model::DesignState& state,
                                                       const engine::ProductData& data,
                                                       const model::NumberFormat& format,
                                                       model::Prompter& prompter, QWidget* owner) {
    return std::make_unique<ResultWindow>(
        nozzleWindowContent(state, data, format), prompter, owner,
        [&state, format](QWidget* window) { showNozzlePlacementView(state, format, window); });
}

void showNozzleResultWindow(const model::DesignState& state, const engine::ProductData& data,
                            const model::NumberFormat& format, model::Prompter& prompter,
                            QWidget* owner) {
    createNozzleResultWindow(state, data, format, prompter, owner)->exec();
}

} // namespace orx::nozzles::ui
