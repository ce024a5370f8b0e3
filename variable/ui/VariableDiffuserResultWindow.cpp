#include "variable/ui/VariableDiffuserResultWindow.h"

#include "results/ui/ResultWindow.h"
#include "variable/VariableDiffuserKit.h"

namespace orx::variable::ui {

using results::ui::ResultWindow;

std::unique_ptr<ResultWindow> createVariableResultWindow(const model::DesignState& state,
                                                         const engine::ProductData& data,
                                                         const model::NumberFormat& format,
                                                         model::Prompter& prompter,
                                                         QWidget* owner) {
    return std::make_unique<ResultWindow>(variableWindowContent(state, data, format), prompter,
                                          owner);
}

void showVariableResultWindow(const model::DesignState& state, const engine::ProductData& data,
                              const model::NumberFormat& format, model::Prompter& prompter,
                              QWidget* owner) {
    createVariableResultWindow(state, data, format, prompter, owner)->exec();
}

} // namespace orx::variable::ui
