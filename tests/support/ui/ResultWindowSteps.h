#pragma once

// What a user does on a family's result window, and the look of its report
// on paper.

#include "app/ui/FamilyPages.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "results/Report.h"
#include "results/ui/ReportPainter.h"
#include "results/ui/ResultWindow.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/ui/TextRecordingDevice.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orx::testing::ui {

// The items of the chart's menu, in order.
inline QStringList chartMenuItems(QWidget& window) {
    QStringList items;
    for (QAction* action : window.findChild<QMenu*>("PopupMenu1")->actions()) {
        items << action->text();
    }
    return items;
}

// The item of the chart's menu with that text; null if there is none.
inline QAction* chartMenuItem(QWidget& window, const QString& text) {
    for (QAction* action : window.findChild<QMenu*>("PopupMenu1")->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// The --page name of a family, as a template argument.
template <std::size_t size> struct PageName {
    constexpr PageName(const char (&name)[size]) { std::copy_n(name, size, text); }
    char text[size];
};

// The window a family's Calculate opens for a design (see
// app/ui/FamilyPages.h); the window of no family fails the test.
inline std::unique_ptr<results::ui::ResultWindow>
familyResultWindow(std::string_view pageName, const model::DesignState& state,
                   const engine::ProductData& data, model::Prompter& prompter) {
    const std::optional<results::ui::FamilyWindow> family = app::ui::familyWindow(pageName);
    if (!family) {
        ADD_FAILURE() << "no family has the page " << pageName;
        return nullptr;
    }
    return results::ui::createResultWindow(*family, state, data, model::NumberFormat('.'), prompter,
                                           nullptr);
}

// The result window of the family named pageName, on the product databases
// of the build, with a prompter that records what it tells.
template <PageName pageName> class ResultWindowFixture : public ::testing::Test {
protected:
    // The window of an example project of examples/, shown.
    void open(const char* project) { open(exampleProject(project)); }
    // The window of a design, shown.
    void open(const model::DesignState& state) {
        state_ = state;
        window_ = familyResultWindow(pageName.text, state_, data_, prompter_);
        ASSERT_TRUE(window_);
        window_->show();
    }
    QAction* menuItem(const QString& text) { return chartMenuItem(*window_, text); }

    engine::SqliteProductData data_{engine::dataFolder()};
    model::DesignState state_;
    ScriptedPrompter prompter_;
    std::unique_ptr<results::ui::ResultWindow> window_;
};

// A right click on the chart, which sets the menu's items up for this chart;
// whether the menu showed. The menu is closed again.
inline bool popUpChartMenu(QWidget& window) {
    auto* chart = window.findChild<QLabel*>("Image1");
    const QPoint at = chart->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, chart->mapToGlobal(at));
    QApplication::sendEvent(chart, &rightClick);
    auto* menu = window.findChild<QMenu*>("PopupMenu1");
    const bool shown = menu->isVisible();
    menu->close();
    return shown;
}

// Print on the Results page, to a PDF file instead of a printer; what the
// file holds.
inline QByteArray printedPdf(results::ui::ResultWindow& window, const std::filesystem::path& pdf) {
    const QString file = QString::fromStdString(pdf.string());
    window.setPrinterChooser([file](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    });
    window.findChild<QTabWidget*>()->setCurrentIndex(1);
    QTest::mouseClick(window.findChild<QPushButton*>("Button3"), Qt::LeftButton);
    QFile printed(file);
    if (!printed.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "nothing printed to " << pdf.string();
        return {};
    }
    return printed.readAll();
}

// Paints the report on an A4 page and checks that no text of it runs off the
// page, into another one, or into the chart or the placement drawing; the
// number of the report's texts found on the page.
inline std::size_t expectReportTextsKeepClear(const results::ReportPage& page) {
    TextRecordingDevice device;
    QPainter painter(&device);
    const QRectF sheet(0, 0, device.width(), device.height());
    results::ui::paintReport(painter, sheet, page, results::ui::loadReportLogo());
    painter.end();

    const auto area = [&](const results::ReportArea& a) {
        return QRectF(QPointF(a.left * sheet.width(), a.top * sheet.height()),
                      QPointF(a.right * sheet.width(), a.bottom * sheet.height()));
    };
    std::vector<std::pair<QString, QRectF>> boxes;
    for (const auto& written : device.engine.texts) {
        const bool pageText = std::any_of(page.texts.begin(), page.texts.end(), [&](const auto& t) {
            return QString::fromStdString(t.text) == written.text;
        });
        if (!pageText) {
            continue;
        }
        const QFontMetricsF metrics(written.font, &device);
        const QRectF box(written.baseline.x(), written.baseline.y() - metrics.ascent(),
                         metrics.horizontalAdvance(written.text),
                         metrics.ascent() + metrics.descent());
        EXPECT_LE(box.right(), sheet.right()) << written.text.toStdString();
        EXPECT_FALSE(box.intersects(area(page.chartArea))) << written.text.toStdString();
        EXPECT_FALSE(box.intersects(area(page.placementArea))) << written.text.toStdString();
        for (const auto& [text, other] : boxes) {
            EXPECT_FALSE(box.intersects(other))
                << written.text.toStdString() << " / " << text.toStdString();
        }
        boxes.emplace_back(written.text, box);
    }
    return boxes.size();
}

} // namespace orx::testing::ui
