#include "diffusers/ui/DiffuserTableResultWindow.h"

#include "diffusers/DiffuserTableKit.h"
#include "results/ui/ResultWindow.h"

namespace orx::diffusers::ui {

using results::ui::ResultWindow;

std::unique_ptr<ResultWindow> createDiffuserTableResultWindow(const model::DesignState& state,
                                                              const engine::ProductData& data,
                                                              const model::NumberFormat& format,
                                                              model::Prompter& prompter,
                                                              QWidget* owner) {
    std::unique_ptr<results::ResultWindowContent> content =
        diffuserTableWindowContent(state, data, format);
    if (!content) {
        return nullptr;
    }
    return std::make_unique<ResultWindow>(std::move(content), prompter, owner);
}

} // namespace orx::diffusers::ui
