#include "diffusers/ui/DiffuserTableResultWindow.h"

#include "diffusers/DiffuserTableWindow.h"
#include "results/ui/ResultWindow.h"

namespace orx::diffusers::ui {

using results::ui::ResultWindow;
using results::ui::ResultWindowTraits;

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
    ResultWindowTraits traits{QStringLiteral("TForm12"), QStringLiteral("Diffusers")};
    traits.hasChart = false;
    return std::make_unique<ResultWindow>(traits, std::move(content), prompter, owner);
}

} // namespace orx::diffusers::ui
