#include "slots/ui/SmallSlotResultWindow.h"

#include "results/ui/ResultWindow.h"
#include "slots/SlotCatalogue.h"
#include "slots/SmallSlotWindow.h"
#include "slots/ui/SlotPlacementViews.h"

#include <QLabel>
#include <QSlider>

namespace orx::slots::ui {

using results::ui::ResultWindow;
using results::ui::ResultWindowTraits;

namespace {

constexpr const char* kNoSeparationPointTip =
    "Only cooled jets along the ceiling (one-sided, two-sided, alternate-sided and wall supply) "
    "have a point of separation !";
constexpr const char* kNoPenetrationTip = "Only the heating jets have a penetration distance !";

void addAngleControls(ResultWindow& window, SmallSlotWindowContent& content) {
    auto* caption = new QLabel(QStringLiteral("Angle"), &window);
    caption->setObjectName(QStringLiteral("Label3"));
    auto* bar = new QSlider(Qt::Horizontal, &window);
    bar->setObjectName(QStringLiteral("TrackBar1"));
    bar->setRange(0, 60);
    bar->setTickPosition(QSlider::NoTicks);
    bar->setFixedWidth(240);
    bar->setValue(content.anglePosition());
    auto* value = new QLabel(QString::fromStdString(content.angleText()), &window);
    value->setObjectName(QStringLiteral("Label4"));
    value->setMinimumWidth(48);
    QObject::connect(bar, &QSlider::valueChanged, &window,
                     [&window, &content, value](int position) {
                         const bool redraw = content.setAnglePosition(position);
                         value->setText(QString::fromStdString(content.angleText()));
                         if (redraw) {
                             window.redrawChart();
                         }
                     });
    for (QWidget* control : {static_cast<QWidget*>(caption), static_cast<QWidget*>(bar),
                             static_cast<QWidget*>(value)}) {
        control->setVisible(content.showsAngle());
        window.addChartControl(control);
    }
}

} // namespace

std::unique_ptr<ResultWindow> createSmallSlotResultWindow(const model::DesignState& state,
                                                          const engine::ProductData& data,
                                                          const model::NumberFormat& format,
                                                          model::Prompter& prompter,
                                                          QWidget* owner) {
    if (isLargeModel(slotSelection(state.slot).type)) {
        return nullptr;
    }
    auto content = std::make_unique<SmallSlotWindowContent>(state, data, format);
    SmallSlotWindowContent& windowContent = *content;
    auto window = std::make_unique<ResultWindow>(
        ResultWindowTraits{QStringLiteral("TForm30"), QStringLiteral("Slot Diffusers"),
                           QStringLiteral("Air Diffusion")},
        std::move(content), prompter, owner);
    ResultWindow* frame = window.get();
    window->addChartMessageItem(
        QStringLiteral("Point of Separation for Cooling"),
        [&windowContent] { return windowContent.separationMessage(); },
        QString::fromUtf8(kNoSeparationPointTip));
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
    addAngleControls(*window, windowContent);
    return window;
}

void showSmallSlotResultWindow(const model::DesignState& state, const engine::ProductData& data,
                               const model::NumberFormat& format, model::Prompter& prompter,
                               QWidget* owner) {
    if (const std::unique_ptr<ResultWindow> window =
            createSmallSlotResultWindow(state, data, format, prompter, owner)) {
        window->exec();
    }
}

} // namespace orx::slots::ui
