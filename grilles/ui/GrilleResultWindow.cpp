#include "grilles/ui/GrilleResultWindow.h"

#include "grilles/GrilleKit.h"
#include "grilles/ui/GrillePlacementView.h"
#include "results/ui/ResultWindow.h"

namespace orx::grilles::ui {

using results::ui::ResultWindow;

std::unique_ptr<ResultWindow> createGrilleResultWindow(const model::DesignState& state,
                                                       const engine::ProductData& data,
                                                       const model::NumberFormat& format,
                                                       model::Prompter& prompter, QWidget* owner) {
    return std::make_unique<ResultWindow>(
        grilleWindowContent(state, data, format), prompter, owner,
        [&state, format](QWidget* window) { showGrillePlacementView(state, format, window); });
}

void showGrilleResultWindow(const model::DesignState& state, const engine::ProductData& data,
                            const model::NumberFormat& format, model::Prompter& prompter,
                            QWidget* owner) {
    createGrilleResultWindow(state, data, format, prompter, owner)->exec();
}

} // namespace orx::grilles::ui
