#include "results/ui/ReportPainter.h"

#include "engine/DataFolder.h"
#include "results/ui/DrawingPainter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <map>

namespace orx::results::ui {

namespace {

// The font of the requested line height (ascent + descent) on this device.
QFont reportFont(double lineHeight, bool bold, const QPaintDevice* device) {
    constexpr int reference = 100;
    QFont font(kDrawingFontFamily);
    font.setBold(bold);
    font.setPixelSize(reference);
    const double heightPerPixel = QFontMetricsF(font, device).height() / reference;
    font.setPixelSize(std::max(1, static_cast<int>(lineHeight / heightPerPixel)));
    return font;
}

double lineHeight(const QRectF& page, const results::ReportText& text) {
    const double height = text.fontHeight * page.width();
    return text.lineLimit > 0.0 ? std::min(height, text.lineLimit * page.height()) : height;
}

// How much a text has to shrink to keep within its width (1 when it fits).
double fitFactor(const QPaintDevice* device, const QRectF& page, const results::ReportText& text) {
    if (!(text.maxWidth > 0.0)) {
        return 1.0;
    }
    const QFont font = reportFont(lineHeight(page, text), text.bold, device);
    const double width =
        QFontMetricsF(font, device).horizontalAdvance(QString::fromStdString(text.text));
    const double available = text.maxWidth * page.width();
    return width > available ? available / width : 1.0;
}

void paintText(QPainter& painter, const QRectF& page, const results::ReportText& text, double fit) {
    const QFont font = reportFont(lineHeight(page, text) * fit, text.bold, painter.device());
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(QPointF(page.left() + text.x * page.width(),
                             page.top() + text.y * page.height() + metrics.ascent()),
                     QString::fromStdString(text.text));
}

// The rectangle of `area` where a drawing keeps its proportions, at the
// area's top left.
QRectF fitted(const QRectF& page, const results::ReportArea& area,
              const results::Drawing& drawing) {
    const QRectF box(page.left() + area.left * page.width(), page.top() + area.top * page.height(),
                     (area.right - area.left) * page.width(),
                     (area.bottom - area.top) * page.height());
    const double scale =
        std::min(box.width() / drawing.canvasWidth, box.height() / drawing.canvasHeight);
    return {box.topLeft(), QSizeF(scale * drawing.canvasWidth, scale * drawing.canvasHeight)};
}

} // namespace

QString reportLogoPath() {
    return QString::fromStdString((engine::dataFolder() / results::kLogoFileName).string());
}

QImage loadReportLogo() {
    return QImage(reportLogoPath());
}

void paintReport(QPainter& painter, const QRectF& page, const results::ReportPage& report,
                 const QImage& logo) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    std::map<int, double> blockFit;
    for (const results::ReportText& text : report.texts) {
        if (text.block != 0) {
            const double fit = fitFactor(painter.device(), page, text);
            const auto [entry, added] = blockFit.emplace(text.block, fit);
            entry->second = std::min(entry->second, fit);
        }
    }
    for (const results::ReportText& text : report.texts) {
        paintText(painter, page, text,
                  text.block != 0 ? blockFit[text.block] : fitFactor(painter.device(), page, text));
    }
    if (!logo.isNull()) {
        const double left = page.left() + report.logo.left * page.width();
        const double width = (report.logo.right - report.logo.left) * page.width();
        const double height = width * logo.height() / logo.width();
        painter.drawImage(QRectF(left, page.top() + report.logo.top * page.height(), width, height),
                          logo);
    }
    const QRectF chart = fitted(page, report.chartArea, report.chart);
    paintDrawing(painter, chart, report.chart);
    QPen frame(Qt::gray);
    frame.setWidthF(std::max(1.0, page.width() / 2000.0));
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(chart);
    paintDrawing(painter, fitted(page, report.placementArea, report.placementPlan),
                 report.placementPlan);
    painter.restore();
}

std::optional<std::string> printReport(QPagedPaintDevice& device,
                                       const results::ReportPage& report) {
    const QImage logo = loadReportLogo();
    if (logo.isNull()) {
        return "Cannot read the logo bitmap \"" + reportLogoPath().toStdString() + "\".";
    }
    const std::string cannotPrint = "The printer cannot print the report.";
    QPainter painter;
    if (!painter.begin(&device)) {
        return cannotPrint;
    }
    paintReport(painter, QRectF(0, 0, device.width(), device.height()), report, logo);
    // Ending the painting sends the page: a printer can still refuse it here.
    if (!painter.end()) {
        return cannotPrint;
    }
    return std::nullopt;
}

std::variant<QByteArray, std::string> reportPdf(const results::ReportPage& report,
                                                const std::function<void(QPdfWriter&)>& setUp) {
    QByteArray document;
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        setUp(writer);
        if (auto failure = printReport(writer, report)) {
            return *std::move(failure);
        }
    }
    return document;
}

} // namespace orx::results::ui
