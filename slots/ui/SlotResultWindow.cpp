#include "slots/ui/SlotResultWindow.h"

#include "results/ui/ResultWindow.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotWindowContent.h"
#include "slots/ui/SlotPlacementViews.h"
#include "slots/ui/SmallSlotResultWindow.h"

namespace orx::slots::ui {

using results::ui::ResultWindow;
using results::ui::ResultWindowTraits;

namespace {

constexpr const char* kNoSeparationPointTip =
    "The jets of SL-40 and SL-50 diffusers stay attached to the ceiling up to the wall or the "
    "next diffuser: they have no point of separation !";
constexpr const char* kNoPenetrationTip =
    "Only the vertical heating jets have a penetration distance !";

} // namespace

std::unique_ptr<ResultWindow> createSlotResultWindow(const model::DesignState& state,
                                                     const engine::ProductData& data,
                                                     const model::NumberFormat& format,
                                                     model::Prompter& prompter, QWidget* owner) {
    if (!isLargeModel(state.slot.type)) {
        return createSmallSlotResultWindow(state, data, format, prompter, owner);
    }
    auto content = std::make_unique<SlotWindowContent>(state, data, format);
    SlotWindowContent& windowContent = *content;
    const SlotModel& model = slotModel(state.slot.type);
    auto window = std::make_unique<ResultWindow>(
        ResultWindowTraits{QString::fromUtf8(model.resultWindow.data(),
                                             static_cast<qsizetype>(model.resultWindow.size())),
                           QStringLiteral("Slot Diffusers"), QStringLiteral("Air Diffusion")},
        std::move(content), prompter, owner);
    ResultWindow* frame = window.get();
    window->addChartMessageItem(
        QStringLiteral("Point of Separation for Cooling"),
        [] { return std::optional<std::string>(); }, QString::fromUtf8(kNoSeparationPointTip));
    window->addChartMessageItem(
        QStringLiteral("Penetration Distance for Heating"),
        [&windowContent] { return windowContent.penetrationMessage(); },
        QString::fromUtf8(kNoPenetrationTip));
    window->addChartMenuItem(QStringLiteral("Placement of Diffusers"), [&state, format, frame] {
        showSlotPlacementView(state, format, frame);
    });
    window->addChartMenuItem(QStringLiteral("Type of Air Discharge"), [&windowContent, &prompter] {
        prompter.information(windowContent.dischargeMessage());
    });
    return window;
}

void showSlotResultWindow(const model::DesignState& state, const engine::ProductData& data,
                          const model::NumberFormat& format, model::Prompter& prompter,
                          QWidget* owner) {
    createSlotResultWindow(state, data, format, prompter, owner)->exec();
}

} // namespace orx::slots::ui
