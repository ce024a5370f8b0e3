#pragma once

#include "results/Report.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <variant>

class QPainter;
class QPagedPaintDevice;
class QPdfWriter;

namespace orx::results::ui {

// The report's logo, "halvik logo.bmp" from the data folder, where the
// product databases are found; a null image when it cannot be read.
QImage loadReportLogo();
QString reportLogoPath();

// Paints the laid-out page into `page` (the printable area): the texts in
// "Arial", black, the logo stretched to its rectangle, and the chart and the
// placement plan through the drawing painter at the device's resolution.
void paintReport(QPainter& painter, const QRectF& page, const results::ReportPage& report,
                 const QImage& logo);

// Prints the page on a printer or PDF writer that has not been painted on
// yet. The error, ready to be shown, when the logo cannot be read or the
// device cannot be painted on (nothing is printed then) or does not take
// the finished page.
std::optional<std::string> printReport(QPagedPaintDevice& device,
                                       const results::ReportPage& report);

// The report printed as a PDF document in memory, on the page, resolution
// and document details `setUp` gives the writer, so that whoever saves it
// writes the whole document or nothing. The error of printReport otherwise.
std::variant<QByteArray, std::string> reportPdf(const results::ReportPage& report,
                                                const std::function<void(QPdfWriter&)>& setUp);

} // namespace orx::results::ui
