#include "slots/ui/SlotResultWindow.h"

#include "results/ui/ResultWindow.h"
#include "slots/SlotKit.h"
#include "slots/ui/SlotPlacementView.h"
#include "slots/ui/SmallSlotResultWindow.h"

namespace orx::slots::ui {

using results::ui::ResultWindow;

std::unique_ptr<ResultWindow> createSlotResultWindow(const model::DesignState& state,
                                                     const engine::ProductData& data,
                                                     const model::NumberFormat& format,
                                                     model::Prompter& prompter, QWidget* owner) {
    auto window = std::make_unique<ResultWindow>(
        slotWindowContent(state, data, format), prompter, owner,
        [&state, format](QWidget* frame) { showSlotPlacementView(state, format, frame); });
    addSmallSlotAngleBar(*window);
    return window;
}

void showSlotResultWindow(const model::DesignState& state, const engine::ProductData& data,
                          const model::NumberFormat& format, model::Prompter& prompter,
                          QWidget* owner) {
    createSlotResultWindow(state, data, format, prompter, owner)->exec();
}

} // namespace orx::slots::ui
