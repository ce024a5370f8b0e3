#include "app/ui/SpaceSketch.h"

#include "forms/ui/Layout.h"

#include <QPainter>
#include <QPainterPath>

namespace orx::app::ui {

using forms::ui::scaledToScreen;

SpaceSketch::SpaceSketch(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize SpaceSketch::sizeHint() const {
    return {scaledToScreen(this, 420), scaledToScreen(this, 300)};
}

void SpaceSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The room in an oblique view: the front wall is length x height, the
    // width runs back at 30 degrees, shortened by half.
    const QFontMetricsF metrics(font());
    const double margin = metrics.height() * 2.0;
    const double side = metrics.horizontalAdvance(QStringLiteral("height")) * 1.5;
    const double available = std::min(width() - 2 * side, (height() - 2 * margin) * 1.5);
    const double length = available * 0.72;
    const double roomHeight = length * 0.45;
    const double depthX = available * 0.24;
    const double depthY = depthX * 0.55;
    const QPointF origin(side, margin + depthY + roomHeight);
    const auto at = [&](double x, double back, double z) {
        return QPointF(origin.x() + x * length + back * depthX,
                       origin.y() - back * depthY - z * roomHeight);
    };

    const QColor line = palette().color(QPalette::WindowText);
    const QColor zone(31, 122, 148, 60);

    // The occupied zone: the lower part of the room, up to 0.6 of its height.
    const double zoneTop = 0.6;
    QPainterPath zonePath;
    zonePath.moveTo(at(0, 0, 0));
    zonePath.lineTo(at(1, 0, 0));
    zonePath.lineTo(at(1, 1, 0));
    zonePath.lineTo(at(1, 1, zoneTop));
    zonePath.lineTo(at(0, 1, zoneTop));
    zonePath.lineTo(at(0, 0, zoneTop));
    zonePath.closeSubpath();
    painter.fillPath(zonePath, zone);
    painter.setPen(QPen(QColor(31, 122, 148), 1, Qt::DashLine));
    painter.drawPolyline(QPolygonF{at(0, 0, zoneTop), at(1, 0, zoneTop), at(1, 1, zoneTop),
                                   at(0, 1, zoneTop), at(0, 0, zoneTop)});

    painter.setPen(QPen(line, 1.5));
    painter.drawPolygon(QPolygonF{at(0, 0, 0), at(1, 0, 0), at(1, 0, 1), at(0, 0, 1)});
    painter.drawPolyline(QPolygonF{at(0, 0, 1), at(0, 1, 1), at(1, 1, 1), at(1, 0, 1)});
    painter.drawLine(at(1, 1, 1), at(1, 1, 0));
    painter.drawLine(at(1, 1, 0), at(1, 0, 0));
    painter.setPen(QPen(line, 1, Qt::DotLine));
    painter.drawPolyline(QPolygonF{at(0, 0, 0), at(0, 1, 0), at(1, 1, 0)});
    painter.drawLine(at(0, 1, 0), at(0, 1, 1));

    painter.setPen(line);
    const auto label = [&](QPointF centre, const QString& text) {
        const QRectF box = metrics.boundingRect(text);
        painter.drawText(QPointF(centre.x() - box.width() / 2, centre.y() + box.height() / 3),
                         text);
    };
    label(at(0.5, 0, 0) + QPointF(0, metrics.height()), QStringLiteral("length"));
    label(at(1, 0.5, 0) + QPointF(metrics.horizontalAdvance(QStringLiteral("width")) * 0.7, 0),
          QStringLiteral("width"));
    label(at(0, 0, 0.8) - QPointF(metrics.horizontalAdvance(QStringLiteral("height")) * 0.7, 0),
          QStringLiteral("height"));
    painter.setPen(QColor(31, 122, 148));
    label(at(0.5, 0, zoneTop / 2), QStringLiteral("occupied zone"));
}

} // namespace orx::app::ui
