#include "nozzles/ui/NozzleResultWindow.h"

#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "model/ProjectFile.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleWindowContent.h"
#include "results/ui/ReportPainter.h"
#include "results/ui/ResultWindow.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ui/GuiCommandRun.h"
#include "tests/support/ui/ModalDialogs.h"
#include "tests/support/ui/TextRecordingDevice.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace orx::nozzles::ui {
namespace {

using results::ui::ResultWindow;

std::string resultsCommand(const char* name) {
    const testing::CommandRun run = testing::runCommand(
        {"results", std::string(ORX_EXAMPLES_DIR "/") + name, "--page", "nozzles"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

class NozzleWindow : public ::testing::Test {
protected:
    void open(const char* project) { open(testing::exampleProject(project)); }
    void open(const model::DesignState& state) {
        state_ = state;
        window_ =
            createNozzleResultWindow(state_, data_, model::NumberFormat('.'), prompter_, nullptr);
        window_->show();
    }
    std::vector<QString> menuItems() {
        std::vector<QString> items;
        for (QAction* action : window_->findChild<QMenu*>("PopupMenu1")->actions()) {
            items.push_back(action->text());
        }
        return items;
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

TEST_F(NozzleWindow, EachArrangementHasItsWindowAndMenu) {
    struct Case {
        const char* project;
        const char* name;
        std::vector<QString> items;
    };
    for (const Case& c : {
             Case{"nozzles-hall-walls.orx", "TForm37", {"Show Placement"}},
             Case{"nozzles-hall-opposite.orx", "TForm37", {"Show Placement"}},
             Case{"nozzles-hall-ceiling.orx",
                  "TForm39",
                  {"Show Placement", "Penetration Distance for Heating"}},
             Case{"nozzles-hall-duct.orx", "TForm40", {"Show Placement"}},
         }) {
        open(c.project);
        EXPECT_EQ(window_->objectName(), c.name) << c.project;
        EXPECT_EQ(window_->windowTitle(), "Nozzles");
        EXPECT_EQ(menuItems(), c.items) << c.project;
        auto* pages = window_->findChild<QTabWidget*>();
        pages->setCurrentIndex(1);
        EXPECT_EQ(window_->findChild<QLabel*>("Label1")->text().toStdString() + "\n",
                  resultsCommand(c.project));
        pages->setCurrentIndex(2);
        EXPECT_TRUE(window_->findChild<QLabel*>("Label2")->text().startsWith("Vol [ l/s ] :"));
    }
}

TEST_F(NozzleWindow, PenetrationDistanceOnlyForAWarmCeilingJet) {
    open("nozzles-hall-ceiling-heating.orx");
    menuItem(QStringLiteral("Penetration Distance for Heating"))->trigger();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].kind, testing::ScriptedPrompter::Kind::information);
    EXPECT_EQ(prompter_.messages[0].caption, "Warning");
    EXPECT_TRUE(prompter_.messages[0].text.starts_with(
        "Penetration distance or maximum throw of the nozzle for heating : h1max = 6.1 m\nWith "
        "negatively buoyant jets"));
    prompter_.messages.clear();
    open("nozzles-hall-ceiling.orx");
    menuItem(QStringLiteral("Penetration Distance for Heating"))->trigger();
    EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(NozzleWindow, ShowPlacementOpensThePlacementView) {
    for (const char* project : {"nozzles-hall-walls.orx", "nozzles-hall-ceiling.orx"}) {
        open(project);
        QString opened;
        testing::ui::whenModalOpens([&opened](QWidget* view) {
            opened = view->objectName();
            view->close();
        });
        menuItem(QStringLiteral("Show Placement"))->trigger();
        EXPECT_EQ(opened, "TForm38") << project;
    }
}

// The window opens on its chart; a cooled ceiling jet that meets a wall is
// told once.
TEST_F(NozzleWindow, ACeilingJetIntoAWallIsToldWhenTheWindowOpens) {
    model::DesignState state = testing::exampleProject("nozzles-hall-ceiling.orx");
    state.nozzle.X1 = 0.5;
    state.nozzle.Vol = 150;
    testing::ui::whenModalOpens(
        [](QWidget* window) { QTimer::singleShot(50, window, [window] { window->close(); }); });
    showNozzleResultWindow(state, data_, model::NumberFormat('.'), prompter_, nullptr);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].caption, "Information");
    EXPECT_EQ(prompter_.messages[0].text,
              "Impingement with a wall surface is not included for cooling !");
}

TEST_F(NozzleWindow, PrintProducesOnePage) {
    open("nozzles-hall-duct.orx");
    const testing::TempFolder folder;
    const QString pdf = QString::fromStdString((folder.path() / "duct.pdf").string());
    window_->setPrinterChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    window_->findChild<QTabWidget*>()->setCurrentIndex(1);
    QTest::mouseClick(window_->findChild<QPushButton*>("Button3"), Qt::LeftButton);
    EXPECT_EQ(prompter_.count(testing::ScriptedPrompter::Kind::error), 0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(file.readAll()).contains(QStringLiteral("/Count 1\n")));
}

// On an A4 page no text of the report runs into another one or into the
// chart or the placement drawing, whatever the arrangement.
TEST_F(NozzleWindow, ReportTextsKeepClearOfEachOther) {
    for (const char* project :
         {"nozzles-hall-walls.orx", "nozzles-hall-opposite.orx", "nozzles-hall-duct.orx",
          "nozzles-hall-ceiling.orx", "nozzles-hall-ceiling-heating.orx"}) {
        const model::DesignState state = testing::exampleProject(project);
        NozzleWindowContent nozzles(state, data_, model::NumberFormat('.'));
        const results::ReportPage page = nozzles.report();
        testing::ui::TextRecordingDevice device;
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
            EXPECT_LE(box.right(), sheet.right()) << project << ": " << written.text.toStdString();
            EXPECT_FALSE(box.intersects(area(page.chartArea))) << written.text.toStdString();
            EXPECT_FALSE(box.intersects(area(page.placementArea))) << written.text.toStdString();
            for (const auto& [text, other] : boxes) {
                EXPECT_FALSE(box.intersects(other))
                    << project << ": " << written.text.toStdString() << " / " << text.toStdString();
            }
            boxes.emplace_back(written.text, box);
        }
        EXPECT_GT(boxes.size(), 60u) << project;
    }
}

TEST(NozzleChartCommand, WritesTheChartOfEveryArrangement) {
    const testing::TempFolder folder;
    for (const char* project : {"nozzles-hall-opposite", "nozzles-hall-ceiling-heating"}) {
        const std::string png = (folder.path() / (std::string(project) + ".png")).string();
        const testing::CommandRun run = testing::ui::runCommandWithGui(
            {"chart", std::string(ORX_EXAMPLES_DIR "/") + project + ".orx", "--page", "nozzles",
             "-o", png});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const QImage image(QString::fromStdString(png));
        EXPECT_EQ(image.width(), 1005) << project;
    }
}

} // namespace
} // namespace orx::nozzles::ui
