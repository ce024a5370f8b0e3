#include "slots/ui/SmallSlotResultWindow.h"

#include "results/ui/ResultWindow.h"
#include "slots/SmallSlotKit.h"

#include <QLabel>
#include <QSlider>

namespace orx::slots::ui {

using results::ui::ResultWindow;

void addSmallSlotAngleBar(ResultWindow& window) {
    SmallSlotKit* kit = smallSlotKit(window.content());
    if (!kit) {
        return;
    }
    auto* caption = new QLabel(QStringLiteral("Angle"), &window);
    caption->setObjectName(QStringLiteral("Label3"));
    auto* bar = new QSlider(Qt::Horizontal, &window);
    bar->setObjectName(QStringLiteral("TrackBar1"));
    bar->setRange(0, 60);
    bar->setTickPosition(QSlider::NoTicks);
    bar->setFixedWidth(240);
    bar->setValue(kit->anglePosition());
    auto* value = new QLabel(QString::fromStdString(kit->angleText()), &window);
    value->setObjectName(QStringLiteral("Label4"));
    value->setMinimumWidth(48);
    QObject::connect(bar, &QSlider::valueChanged, &window, [&window, kit, value](int position) {
        const bool redraw = kit->setAnglePosition(position);
        value->setText(QString::fromStdString(kit->angleText()));
        if (redraw) {
            window.redrawChart();
        }
    });
    for (QWidget* control : {static_cast<QWidget*>(caption), static_cast<QWidget*>(bar),
                             static_cast<QWidget*>(value)}) {
        control->setVisible(kit->showsAngle());
        window.addChartControl(control);
    }
}

} // namespace orx::slots::ui
