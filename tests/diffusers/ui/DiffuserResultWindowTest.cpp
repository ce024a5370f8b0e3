#include "diffusers/DiffuserKit.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "results/ui/ReportPainter.h"
#include "results/ui/ResultWindow.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/ui/ModalDialogs.h"
#include "tests/support/ui/ResultWindowSteps.h"
#include "tests/support/ui/TextRecordingDevice.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace orx::diffusers::ui {
namespace {

using results::ui::ResultWindow;

std::string resultsCommand(const char* name) {
    const testing::CommandRun run = testing::runCommand(
        {"results", std::string(ORX_EXAMPLES_DIR "/") + name, "--page", "diffusers"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

class DiffuserWindow : public ::testing::Test {
protected:
    void open(const char* project) {
        state_ = testing::exampleProject(project);
        window_ = testing::ui::familyResultWindow("diffusers", state_, data_, prompter_);
        ASSERT_TRUE(window_);
        window_->show();
    }
    QAction* menuItem(const QString& text) {
        for (QAction* action : window_->findChild<QMenu*>("PopupMenu1")->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    engine::SqliteProductData data_{engine::dataFolder()};
    model::DesignState state_;
    testing::ScriptedPrompter prompter_;
    std::unique_ptr<ResultWindow> window_;
};

TEST_F(DiffuserWindow, IsTheWindowOfTheModelAndShowsWhatTheCommandLinePrints) {
    struct Case {
        const char* project;
        const char* window;
    };
    for (const Case c :
         {Case{"diffusers-office.orx", "TForm21"}, Case{"diffusers-meeting-room.orx", "TForm25"}}) {
        open(c.project);
        EXPECT_EQ(window_->objectName(), c.window);
        EXPECT_EQ(window_->windowTitle(), "Diffusers");
        auto* pages = window_->findChild<QTabWidget*>();
        pages->setCurrentIndex(1);
        EXPECT_EQ(window_->findChild<QLabel*>("Label1")->text().toStdString() + "\n",
                  resultsCommand(c.project));
        pages->setCurrentIndex(2);
        EXPECT_TRUE(window_->findChild<QLabel*>("Label2")->text().startsWith("Vol [ l/s ] :"));
    }
}

TEST_F(DiffuserWindow, SeparationPointOfTheRegressionFamily) {
    open("diffusers-office.orx");
    menuItem(QStringLiteral("Point of Separation for Cooling"))->trigger();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].caption, "Information");
    EXPECT_TRUE(prompter_.messages[0].text.starts_with(
        "Estimated separation point of a cooled jet from a ceiling occurs at distance 1.6 m !"));
    prompter_.messages.clear();
    open("diffusers-meeting-room.orx");
    menuItem(QStringLiteral("Point of Separation for Cooling"))->trigger();
    EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(DiffuserWindow, ShowPlacementOpensTheCeilingPlan) {
    open("diffusers-meeting-room.orx");
    QString opened;
    testing::ui::whenModalOpens([&opened](QWidget* view) {
        opened = view->objectName();
        view->close();
    });
    menuItem(QStringLiteral("Show Placement"))->trigger();
    EXPECT_EQ(opened, "TForm28");
}

TEST_F(DiffuserWindow, PrintProducesOnePageWithTextsClearOfEachOther) {
    open("diffusers-office.orx");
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

    for (const char* project : {"diffusers-office.orx", "diffusers-meeting-room.orx"}) {
        const model::DesignState state = testing::exampleProject(project);
        const results::ReportPage page =
            diffuserWindowContent(state, data_, model::NumberFormat('.'))->report();
        testing::ui::TextRecordingDevice device;
        QPainter painter(&device);
        const QRectF sheet(0, 0, device.width(), device.height());
        results::ui::paintReport(painter, sheet, page, results::ui::loadReportLogo());
        painter.end();
        std::vector<std::pair<QString, QRectF>> boxes;
        for (const auto& written : device.engine.texts) {
            const bool pageText =
                std::any_of(page.texts.begin(), page.texts.end(), [&](const auto& t) {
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
                    << project << ": " << written.text.toStdString() << " / " << text.toStdString();
            }
            boxes.emplace_back(written.text, box);
        }
    }
}

TEST(DiffuserWindowOfATableModel, IsTheTableWindow) {
    const engine::SqliteProductData data(engine::dataFolder());
    model::DesignState state = testing::exampleProject("diffusers-office.orx");
    state.diffuser.type = 6; // RX-40
    testing::ScriptedPrompter prompter;
    const auto window = testing::ui::familyResultWindow("diffusers", state, data, prompter);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName(), "TForm12");
}

} // namespace
} // namespace orx::diffusers::ui
