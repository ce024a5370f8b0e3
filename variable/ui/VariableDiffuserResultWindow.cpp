#include "variable/ui/VariableDiffuserResultWindow.h"

#include "results/ui/ResultWindow.h"
#include "variable/VariableDiffuserWindowContent.h"

namespace orx::variable::ui {

using results::ui::ResultWindow;
using results::ui::ResultWindowTraits;

std::unique_ptr<ResultWindow> createVariableResultWindow(const model::DesignState& state,
                                                         const engine::ProductData& data,
                                                         const model::NumberFormat& format,
                                                         model::Prompter& prompter,
                                                         QWidget* owner) {
    ResultWindowTraits traits{QStringLiteral("TForm26"), QStringLiteral("Variable Diffuser RX-80")};
    traits.hasChart = false;
    return std::make_unique<ResultWindow>(
        traits, std::make_unique<VariableDiffuserWindowContent>(state, data, format), prompter,
        owner);
}

void showVariableResultWindow(const model::DesignState& state, const engine::ProductData& data,
                              const model::NumberFormat& format, model::Prompter& prompter,
                              QWidget* owner) {
    const std::unique_ptr<ResultWindow> window =
        createVariableResultWindow(state, data, format, prompter, owner);
    window->exec();
}

} // namespace orx::variable::ui
