#pragma once

#include "results/Report.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>
#include <string>

class QPainter;
class QPagedPaintDevice;

namespace orx::results::ui {

// The report's logo, "halvik logo.bmp" from the program's folder; a null
// image when it cannot be read.
QImage loadReportLogo();
QString reportLogoPath();

// Paints the laid-out page into `page` (the printable area): the texts in
// "Arial", black, the logo stretched to its rectangle, and the chart and the
// placement plan through the drawing painter at the device's resolution.
void paintReport(QPainter& painter, const QRectF& page, const results::ReportPage& report,
                 const QImage& logo);

// Prints the page on a printer or PDF writer that has not been painted on
// yet. The error, ready to be shown, when the logo cannot be read or the
// device cannot be painted on; nothing is printed then.
std::optional<std::string> printReport(QPagedPaintDevice& device,
                                       const results::ReportPage& report);

} // namespace orx::results::ui
