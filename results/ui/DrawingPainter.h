#pragma once

#include "results/Drawing.h"

#include <QImage>
#include <QRectF>
#include <QSize>

class QLabel;
class QPainter;

namespace orx::results::ui {

// The one painter of charts and placement drawings: it scales the drawing's
// reference canvas uniformly into `target` (centred where the proportions
// differ), maps the room's metres through the drawing's viewport and draws
// the primitives in order. Screen, printer, PDF and PNG all go through it.
void paintDrawing(QPainter& painter, const QRectF& target, const results::Drawing& drawing);

// The drawing as an image of the given size (its reference size when empty).
QImage renderDrawing(const results::Drawing& drawing, QSize size = {});

// Shows drawing in label as an image of width x height, sizes given for a
// 120-dpi screen, on the screen of label.
void showDrawing(QLabel* label, const results::Drawing& drawing, int width, int height);

// The font of charts, placement views and the report.
inline constexpr const char* kDrawingFontFamily = "Arial";

} // namespace orx::results::ui
