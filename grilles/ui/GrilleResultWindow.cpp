#include "grilles/ui/GrilleResultWindow.h"

#include "grilles/GrilleWindowContent.h"
#include "grilles/ui/GrilleWallView.h"
#include "results/ui/ResultWindow.h"

namespace orx::grilles::ui {

using results::ui::ResultWindow;
using results::ui::ResultWindowTraits;

namespace {

constexpr const char* kNoSeparationPointTip =
    "Only a cooled jet running along the ceiling has a point of separation !";

} // namespace

std::unique_ptr<ResultWindow> createGrilleResultWindow(const model::DesignState& state,
                                                       const engine::ProductData& data,
                                                       const model::NumberFormat& format,
                                                       model::Prompter& prompter, QWidget* owner) {
    auto content = std::make_unique<GrilleWindowContent>(state, data, format);
    GrilleWindowContent& grilles = *content;
    auto window = std::make_unique<ResultWindow>(
        ResultWindowTraits{QStringLiteral("TForm9"), QStringLiteral("Grilles")}, std::move(content),
        prompter, owner);
    ResultWindow* frame = window.get();
    window->addChartMessageItem(
        QStringLiteral("Point of Separation for Cooling"),
        [&grilles] { return grilles.separationPointMessage(); },
        QString::fromUtf8(kNoSeparationPointTip));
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

} // namespace orx::grilles::ui
