#include "results/ui/GrilleResultWindow.h"

#include "placement/ui/GrilleWallView.h"
#include "results/grilles/GrilleResultFamily.h"
#include "results/ui/ResultWindow.h"

namespace orx::ui {

std::unique_ptr<ResultWindow> createGrilleResultWindow(const model::DesignState& state,
                                                       const engine::ProductData& data,
                                                       const model::NumberFormat& format,
                                                       model::Prompter& prompter, QWidget* owner) {
    auto family = std::make_unique<results::grilles::GrilleResultFamily>(state, data, format);
    results::grilles::GrilleResultFamily& grilles = *family;
    auto window = std::make_unique<ResultWindow>(
        ResultWindowTraits{QStringLiteral("TForm9"), QStringLiteral("Grilles")}, std::move(family),
        prompter, owner);
    ResultWindow* frame = window.get();
    window->addChartMenuItem(QStringLiteral("Point of Separation for Cooling"),
                             [&grilles, &prompter] {
                                 if (const auto message = grilles.separationPointMessage()) {
                                     prompter.information(*message);
                                 }
                             });
    window->addChartMenuItem(QStringLiteral("Show Placement"),
                             [&state, format, frame] { showGrilleWallView(state, format, frame); });
    return window;
}

void showGrilleResultWindow(const model::DesignState& state, const engine::ProductData& data,
                            const model::NumberFormat& format, model::Prompter& prompter,
                            QWidget* owner) {
    const std::unique_ptr<ResultWindow> window =
        createGrilleResultWindow(state, data, format, prompter, owner);
    window->exec();
}

} // namespace orx::ui
