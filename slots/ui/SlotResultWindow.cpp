#include "slots/ui/SlotResultWindow.h"

#include "results/ui/ResultWindow.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotWindowContent.h"
#include "slots/ui/SlotPlacementViews.h"
#include "slots/ui/SmallSlotResultWindow.h"

#include <QAction>
#include <QMenu>

namespace orx::slots::ui {

using results::ui::ResultWindow;
using results::ui::ResultWindowTraits;

namespace {

constexpr const char* kNoSeparationPointTip =
    "The jets of SL-40 and SL-50 diffusers stay attached to the ceiling up to the wall or the "
    "next diffuser: they have no point of separation !";
constexpr const char* kNoPenetrationTip =
    "Only the vertical heating jets have a penetration distance !";

// Greys an item whenever the menu opens and it has nothing to show, with a
// tooltip that says why.
void enableWhen(QAction* action, std::function<bool()> applies, const char* tip) {
    for (QObject* holder : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder)) {
            menu->setToolTipsVisible(true);
            QObject::connect(menu, &QMenu::aboutToShow, action, [action, applies, tip] {
                const bool enabled = applies();
                action->setEnabled(enabled);
                action->setToolTip(enabled ? QString() : QString::fromUtf8(tip));
            });
        }
    }
}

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
    QAction* separation =
        window->addChartMenuItem(QStringLiteral("Point of Separation for Cooling"), [] {});
    enableWhen(
        separation, [] { return false; }, kNoSeparationPointTip);
    QAction* penetration = window->addChartMenuItem(
        QStringLiteral("Penetration Distance for Heating"), [&windowContent, &prompter] {
            if (const auto message = windowContent.penetrationMessage()) {
                prompter.information(*message);
            }
        });
    enableWhen(
        penetration, [&windowContent] { return windowContent.penetrationMessage().has_value(); },
        kNoPenetrationTip);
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
