#include "nozzles/ui/NozzleResultWindow.h"

#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleWindowContent.h"
#include "nozzles/ui/NozzlePlacementView.h"
#include "results/ui/ResultWindow.h"

#include <QTimer>

namespace orx::nozzles::ui {

using results::ui::ResultWindow;
using results::ui::ResultWindowTraits;

namespace {

QString windowName(int supply) {
    if (isCeilingSupply(supply)) {
        return QStringLiteral("TForm39");
    }
    if (isDuctSupply(supply)) {
        return QStringLiteral("TForm40");
    }
    return QStringLiteral("TForm37");
}

} // namespace

std::unique_ptr<ResultWindow> createNozzleResultWindow(const model::DesignState& state,
                                                       const engine::ProductData& data,
                                                       const model::NumberFormat& format,
                                                       model::Prompter& prompter, QWidget* owner) {
    auto content = std::make_unique<NozzleWindowContent>(state, data, format);
    NozzleWindowContent& nozzles = *content;
    auto window = std::make_unique<ResultWindow>(
        ResultWindowTraits{windowName(state.nozzle.supply), QStringLiteral("Nozzles")},
        std::move(content), prompter, owner);
    ResultWindow* frame = window.get();
    window->addChartMenuItem(QStringLiteral("Show Placement"), [&state, format, frame] {
        showNozzlePlacementView(state, format, frame);
    });
    if (isCeilingSupply(state.nozzle.supply)) {
        window->addChartMenuItem(
            QStringLiteral("Penetration Distance for Heating"), [&nozzles, &prompter] {
                if (const auto message = nozzles.penetrationDistanceMessage()) {
                    prompter.information(*message, "Warning");
                }
            });
    }
    return window;
}

void showNozzleResultWindow(const model::DesignState& state, const engine::ProductData& data,
                            const model::NumberFormat& format, model::Prompter& prompter,
                            QWidget* owner) {
    const std::unique_ptr<ResultWindow> window =
        createNozzleResultWindow(state, data, format, prompter, owner);
    // The chart the window opens on tells once whether a cooled ceiling jet
    // meets a wall, which the model does not cover.
    auto& content = static_cast<NozzleWindowContent&>(window->content());
    QTimer::singleShot(0, window.get(), [&content, &prompter] {
        if (const auto message = content.impingementMessage()) {
            prompter.information(*message);
        }
    });
    window->exec();
}

} // namespace orx::nozzles::ui
