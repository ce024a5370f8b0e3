#include "diffusers/DiffuserTableKit.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "results/ui/ReportPainter.h"
#include "results/ui/ResultWindow.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ui/ResultWindowSteps.h"
#include "tests/support/ui/TextRecordingDevice.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace orx::diffusers::ui {
namespace {

using results::ui::ResultWindow;

class DiffuserTableWindowGui : public ::testing::Test {
protected:
    void SetUp() override {
        state_ = testing::exampleProject("diffusers-table-office.orx");
        window_ = testing::ui::familyResultWindow("diffusers", state_, data_, prompter_);
        ASSERT_TRUE(window_);
        window_->show();
    }

    engine::SqliteProductData data_{engine::dataFolder()};
    model::DesignState state_;
    testing::ScriptedPrompter prompter_;
    std::unique_ptr<ResultWindow> window_;
};

TEST_F(DiffuserTableWindowGui, HasTheResultsAndDefinitionsPagesOnly) {
    EXPECT_EQ(window_->objectName(), "TForm12");
    EXPECT_EQ(window_->windowTitle(), "Diffusers");
    auto* pages = window_->findChild<QTabWidget*>();
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), "Results");
    EXPECT_EQ(pages->tabText(1), "Definitions");
    pages->setCurrentIndex(0);
    EXPECT_EQ(window_->findChild<QLabel*>("Label1")->text().toStdString(),
              diffuserTableWindowContent(state_, data_, model::NumberFormat('.'))->sheet().text());
    pages->setCurrentIndex(1);
    EXPECT_EQ(window_->findChild<QLabel*>("Label2")->text().toStdString(),
              diffuserTableWindowContent(state_, data_, model::NumberFormat('.'))->definitions());

    model::DesignState other = state_;
    other.diffuser.type = 0; // CQ-10, a window of its own
    EXPECT_FALSE(diffuserTableWindowContent(other, data_, model::NumberFormat('.')));
}

TEST_F(DiffuserTableWindowGui, PrintProducesOnePageWithTextsClearOfEachOther) {
    const testing::TempFolder folder;
    const QString pdf = QString::fromStdString((folder.path() / "office.pdf").string());
    window_->setPrinterChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    QTest::mouseClick(window_->findChild<QPushButton*>("Button3"), Qt::LeftButton);
    EXPECT_EQ(prompter_.count(testing::ScriptedPrompter::Kind::error), 0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(file.readAll()).contains(QStringLiteral("/Count 1\n")));

    const results::ReportPage page =
        diffuserTableWindowContent(state_, data_, model::NumberFormat('.'))->report();
    testing::ui::TextRecordingDevice device;
    QPainter painter(&device);
    const QRectF sheet(0, 0, device.width(), device.height());
    results::ui::paintReport(painter, sheet, page, results::ui::loadReportLogo());
    painter.end();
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
        EXPECT_LE(box.bottom(), sheet.bottom()) << written.text.toStdString();
        for (const auto& [text, other] : boxes) {
            EXPECT_FALSE(box.intersects(other))
                << written.text.toStdString() << " / " << text.toStdString();
        }
        boxes.emplace_back(written.text, box);
    }
}

} // namespace
} // namespace orx::diffusers::ui
