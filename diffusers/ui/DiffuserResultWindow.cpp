#include "diffusers/ui/DiffuserResultWindow.h"

#include "diffusers/DiffuserCatalogue.h"
#include "diffusers/DiffuserWindowContent.h"
#include "diffusers/ui/DiffuserPlanView.h"
#include "diffusers/ui/DiffuserTableResultWindow.h"
#include "results/ui/ResultWindow.h"

namespace orx::diffusers::ui {

using results::ui::ResultWindow;
using results::ui::ResultWindowTraits;

namespace {

constexpr const char* kNoSeparationPointTip =
    "Only the cooled jet of the RX-20 CC, RX-30 CC and RX-70 has an estimated point of "
    "separation from 1.5 m on !";

} // namespace

std::unique_ptr<ResultWindow> createDiffuserResultWindow(const model::DesignState& state,
                                                         const engine::ProductData& data,
                                                         const model::NumberFormat& format,
                                                         model::Prompter& prompter,
                                                         QWidget* owner) {
    if (auto tableWindow = createDiffuserTableResultWindow(state, data, format, prompter, owner)) {
        return tableWindow;
    }
    auto content = std::make_unique<DiffuserWindowContent>(state, data, format);
    DiffuserWindowContent& diffusers = *content;
    const DiffuserModel& model = diffuserModel(state.diffuser.type);
    auto window = std::make_unique<ResultWindow>(
        ResultWindowTraits{QString::fromUtf8(model.resultWindow.data(),
                                             static_cast<qsizetype>(model.resultWindow.size())),
                           QStringLiteral("Diffusers")},
        std::move(content), prompter, owner);
    ResultWindow* frame = window.get();
    // The item only has something to say where the model has a separation
    // point to report.
    window->addChartMessageItem(
        QStringLiteral("Point of Separation for Cooling"),
        [&diffusers] { return diffusers.separationPointMessage(); },
        QString::fromUtf8(kNoSeparationPointTip));
    window->addChartMenuItem(QStringLiteral("Show Placement"), [&state, format, frame] {
        showDiffuserPlanView(state, format, frame);
    });
    return window;
}

void showDiffuserResultWindow(const model::DesignState& state, const engine::ProductData& data,
                              const model::NumberFormat& format, model::Prompter& prompter,
                              QWidget* owner) {
    createDiffuserResultWindow(state, data, format, prompter, owner)->exec();
}

} // namespace orx::diffusers::ui
