#include "results/ui/DrawingPainter.h"

#include "forms/ui/Layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace orx::results::ui {

namespace {

QColor toQColor(results::Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

Qt::PenStyle penStyle(results::LineStyle style) {
    switch (style) {
    case results::LineStyle::solid:
        return Qt::SolidLine;
    case results::LineStyle::dashed:
        return Qt::DashLine;
    case results::LineStyle::dotted:
        return Qt::DotLine;
    case results::LineStyle::dashDot:
        return Qt::DashDotLine;
    }
    return Qt::SolidLine;
}

// Canvas pixels to device pixels.
class Mapping {
public:
    Mapping(const QRectF& target, const results::Drawing& drawing)
        : drawing_(drawing) {
        scale_ =
            std::min(target.width() / drawing.canvasWidth, target.height() / drawing.canvasHeight);
        origin_ = {target.left() + 0.5 * (target.width() - scale_ * drawing.canvasWidth),
                   target.top() + 0.5 * (target.height() - scale_ * drawing.canvasHeight)};
    }

    double scale() const { return scale_; }

    QPointF canvas(results::Point p) const {
        return {origin_.x() + scale_ * p.x, origin_.y() + scale_ * p.z};
    }
    QPointF point(results::Space space, results::Point p) const {
        return canvas(space == results::Space::room ? drawing_.viewport.toCanvas(p) : p);
    }

private:
    const results::Drawing& drawing_;
    double scale_ = 1.0;
    QPointF origin_;
};

QPen pen(results::Colour colour, double width, results::LineStyle style, double scale) {
    QPen pen(toQColor(colour));
    pen.setWidthF(std::max(0.5, width * scale));
    pen.setStyle(penStyle(style));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void paint(QPainter& painter, const Mapping& mapping, const results::Rectangle& rectangle) {
    const QRectF rect = QRectF(mapping.point(rectangle.space, rectangle.corner),
                               mapping.point(rectangle.space, rectangle.oppositeCorner))
                            .normalized();
    if (rectangle.fill) {
        painter.fillRect(rect, toQColor(*rectangle.fill));
    }
    if (rectangle.outline) {
        painter.setPen(pen(*rectangle.outline, rectangle.outlineWidth, results::LineStyle::solid,
                           mapping.scale()));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    }
}

void paint(QPainter& painter, const Mapping& mapping, const results::Polyline& line) {
    if (line.points.size() < 2) {
        return;
    }
    QPainterPath path(mapping.point(line.space, line.points.front()));
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        path.lineTo(mapping.point(line.space, line.points[i]));
    }
    painter.setPen(pen(line.colour, line.width, line.style, mapping.scale()));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void paint(QPainter& painter, const Mapping& mapping, const results::Label& label) {
    QFont font(kDrawingFontFamily);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(label.size * mapping.scale()))));
    font.setBold(label.bold);
    painter.setFont(font);
    painter.setPen(toQColor(label.colour));
    const QString text = QString::fromStdString(label.text);
    const QFontMetricsF metrics(font, painter.device());
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.height();
    QPointF at = mapping.point(label.space, label.at);
    at += QPointF(label.offset.x * mapping.scale(), label.offset.z * mapping.scale());
    const results::Point share = results::anchorShare(label.anchor);
    const double left = at.x() - share.x * width;
    const double top = at.y() - share.z * height;
    painter.drawText(QPointF(left, top + metrics.ascent()), text);
}

} // namespace

void paintDrawing(QPainter& painter, const QRectF& target, const results::Drawing& drawing) {
    const Mapping mapping(target, drawing);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(QRectF(mapping.canvas({0.0, 0.0}),
                               mapping.canvas({drawing.canvasWidth, drawing.canvasHeight})));
    painter.fillRect(QRectF(mapping.canvas({0.0, 0.0}),
                            mapping.canvas({drawing.canvasWidth, drawing.canvasHeight})),
                     toQColor(drawing.background));
    for (const results::Item& item : drawing.items) {
        std::visit([&](const auto& primitive) { paint(painter, mapping, primitive); }, item);
    }
    painter.restore();
}

QImage renderDrawing(const results::Drawing& drawing, QSize size) {
    if (size.isEmpty()) {
        size = QSize(static_cast<int>(std::lround(drawing.canvasWidth)),
                     static_cast<int>(std::lround(drawing.canvasHeight)));
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintDrawing(painter, QRectF(QPointF(0, 0), QSizeF(size)), drawing);
    painter.end();
    return image;
}

void showDrawing(QLabel* label, const results::Drawing& drawing, int width, int height) {
    using forms::ui::scaledToScreen;
    label->setPixmap(QPixmap::fromImage(renderDrawing(
        drawing, QSize(scaledToScreen(label, width), scaledToScreen(label, height)))));
}

} // namespace orx::results::ui
