#include "results/ui/ResultWindow.h"

#include "results/ElevationChart.h"
#include "results/ui/ReportPainter.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ui/TextRecordingDevice.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest/QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

namespace orx::results::ui {
namespace {

model::DesignState classroom() {
    model::DesignState state;
    model::resetToDefaults(state);
    state.project = "Primary school";
    state.spaceLength = 8.0;
    state.spaceWidth = 6.0;
    state.spaceHeight = 3.0;
    model::updateSpaceDerivedValues(state);
    state.tz = model::kelvinFromCelsius(16.0);
    return state;
}

// A family whose pages count how often they were computed.
class CountingFamily : public results::ResultWindowContent {
public:
    explicit CountingFamily(int& charts, int& texts)
        : charts_(charts)
        , texts_(texts) {}

    results::Drawing chart() override {
        ++charts_;
        return results::elevationChart({8.0, 3.0, 1.8}, model::NumberFormat('.')).drawing;
    }
    results::PageText results() override {
        ++texts_;
        return {"Grille type : GA-10\nSupply : One wall",
                {{results::SideMessage::Kind::warning,
                  "Effective supply velocity is below the critical value of 1.0 m/s !"}}};
    }
    std::string definitions() override { return "Vol [ l/s ] :   Air flow rate"; }
    results::ReportPage report() override {
        results::ReportContent content;
        content.chart = chart();
        content.placementHeading = "Placement of grilles :";
        content.resultsHeading = "Calculation results for cooling :";
        content.resultsLines = {"Grille type : GA-10"};
        content.terminalHeading = "Grille :";
        return results::layoutReport(state_, model::NumberFormat('.'), content);
    }

private:
    int& charts_;
    int& texts_;
    model::DesignState state_ = classroom();
};

struct Window {
    int charts = 0;
    int texts = 0;
    testing::ScriptedPrompter prompter;
    std::unique_ptr<ResultWindow> window;

    Window() {
        window = std::make_unique<ResultWindow>(
            ResultWindowTraits{QStringLiteral("TForm9"), QStringLiteral("Grilles")},
            std::make_unique<CountingFamily>(charts, texts), prompter, nullptr);
        window->show();
    }
    QTabWidget* pages() { return window->findChild<QTabWidget*>(); }
    QString label(const char* name) { return window->findChild<QLabel*>(name)->text(); }
};

TEST(ResultWindow, OpensOnTheChartAndRecomputesEveryPageItShows) {
    Window w;
    EXPECT_EQ(w.window->objectName(), "TForm9");
    EXPECT_EQ(w.window->size(), QSize(1018, 737));
    ASSERT_EQ(w.pages()->count(), 3);
    EXPECT_EQ(w.pages()->tabText(0), "Air diffusion");
    EXPECT_EQ(w.pages()->tabText(1), "Results");
    EXPECT_EQ(w.pages()->tabText(2), "Definitions");
    EXPECT_EQ(w.charts, 1);
    auto* image = w.window->findChild<QLabel*>("Image1");
    EXPECT_EQ(image->size(), QSize(1005, 650));
    EXPECT_EQ(image->toolTip(), "Click right button for menu !");
    EXPECT_FALSE(image->pixmap().isNull());

    w.pages()->setCurrentIndex(1);
    EXPECT_EQ(w.texts, 1);
    EXPECT_EQ(w.label("Label1"), "Grille type : GA-10\nSupply : One wall");
    EXPECT_EQ(w.prompter.texts(),
              (std::vector<std::string>{"Effective supply velocity is below the critical value "
                                        "of 1.0 m/s !"}));
    w.pages()->setCurrentIndex(0);
    w.pages()->setCurrentIndex(1);
    EXPECT_EQ(w.charts, 2);
    EXPECT_EQ(w.texts, 2);
    EXPECT_EQ(w.label("Label1"), "Grille type : GA-10\nSupply : One wall")
        << "rebuilt, not appended";
    w.pages()->setCurrentIndex(2);
    EXPECT_EQ(w.label("Label2"), "Vol [ l/s ] :   Air flow rate");
}

TEST(ResultWindow, ChartMenuRunsTheFamilysItems) {
    Window w;
    int runs = 0;
    w.window->addChartMenuItem(QStringLiteral("Show Placement"), [&] { ++runs; });
    auto* menu = w.window->findChild<QMenu*>("PopupMenu1");
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), "Show Placement");
    menu->actions().front()->trigger();
    EXPECT_EQ(runs, 1);
}

TEST(ResultWindow, CloseButtonsCloseTheWindow) {
    for (const char* name : {"Button2", "Button4", "Button5"}) {
        Window w;
        QTest::mouseClick(w.window->findChild<QPushButton*>(name), Qt::LeftButton);
        EXPECT_FALSE(w.window->isVisible()) << name;
    }
}

TEST(ResultWindow, PrintWritesOnePage) {
    const testing::TempFolder folder;
    const QString pdf = QString::fromStdString((folder.path() / "report.pdf").string());
    Window w;
    w.window->setPrinterChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    QTest::mouseClick(w.window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(w.prompter.texts().empty());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The page tree of the file: one kid, a count of one.
    const QRegularExpression pages(
        QStringLiteral("/Type /Pages\\s*/Kids\\s*\\[\\s*\\d+ 0 R\\s*\\]\\s*/Count 1\\b"));
    EXPECT_TRUE(QString::fromLatin1(bytes).contains(pages));
}

// Print to a file replaces the old file whole or not at all; a print that
// cannot finish says so, naming the file, and leaves the old one as it was.
TEST(ResultWindow, AFailedPrintToAFileKeepsTheOldFile) {
    enum class Obstacle { fullDisk, missingLogo };
    struct Case {
        Obstacle obstacle;
        const char* message; // of the file <file>, the logo <logo>
    };
    const Case cases[] = {
        {Obstacle::fullDisk, "Cannot print the report to \"<file>\": File too large"},
        {Obstacle::missingLogo, "Cannot read the logo bitmap \"<logo>\"."},
    };
    for (const Case& c : cases) {
        // The logo is read from the data folder.
        const testing::TempFolder data;
        const std::filesystem::path logo = data.path() / "halvik logo.bmp";
        if (c.obstacle != Obstacle::missingLogo) {
            std::filesystem::copy_file(std::filesystem::path(ORX_BUILD_DATA_DIR) / logo.filename(),
                                       logo);
        }
        const testing::ScopedEnvironment dataFolder("ORX_DATA_DIR", data.path().string());
        const testing::TempFolder folder;
        const std::string previous = "the previous report\n";
        const std::string pdf = folder.write("report.pdf", previous).string();
        Window w;
        w.window->setPrinterChooser([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf));
            return true;
        });
        {
            // Well below the size of the report.
            const std::optional<testing::FileSizeLimit> fullDisk =
                c.obstacle == Obstacle::fullDisk
                    ? std::optional<testing::FileSizeLimit>(std::in_place, 4096)
                    : std::nullopt;
            QTest::mouseClick(w.window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        }
        const std::string expected = QString::fromUtf8(c.message)
                                         .replace("<file>", QString::fromStdString(pdf))
                                         .replace("<logo>", QString::fromStdString(logo.string()))
                                         .toStdString();
        EXPECT_EQ(w.prompter.texts(), std::vector<std::string>{expected});
        EXPECT_EQ(testing::fileContents(pdf), previous) << expected;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                                std::filesystem::directory_iterator()),
                  1)
            << expected << ": nothing is left beside the old file";
    }
}

TEST(ResultWindow, CancelledPrintDialogPrintsNothing) {
    Window w;
    int asked = 0;
    w.window->setPrinterChooser([&](QPrinter&) {
        ++asked;
        return false;
    });
    const int charts = w.charts;
    QTest::mouseClick(w.window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w.charts, charts) << "the report was not computed";
}

TEST(ReportPainter, WritesEveryTextOfThePageAtItsPlace) {
    int charts = 0;
    int texts = 0;
    CountingFamily family(charts, texts);
    const results::ReportPage page = family.report();
    testing::ui::TextRecordingDevice device;
    QPainter painter(&device);
    paintReport(painter, QRectF(0, 0, device.width(), device.height()), page, loadReportLogo());
    painter.end();

    const auto& recorded = device.engine.texts;
    const auto find = [&](const QString& text) {
        const auto found = std::find_if(recorded.begin(), recorded.end(),
                                        [&](const auto& t) { return t.text == text; });
        return found == recorded.end() ? nullptr : &*found;
    };
    for (const results::ReportText& text : page.texts) {
        if (text.text.empty()) {
            continue;
        }
        const auto* written = find(QString::fromStdString(text.text));
        ASSERT_TRUE(written) << text.text;
        EXPECT_NEAR(written->baseline.x(), text.x * device.width(), 1.0) << text.text;
        EXPECT_GT(written->baseline.y(), text.y * device.height()) << text.text;
        EXPECT_EQ(written->font.family(), "Arial");
    }
    EXPECT_TRUE(find("Air distribution design"));
    EXPECT_TRUE(find("occ=1.8")) << "the chart is drawn on the page";
    EXPECT_EQ(device.engine.pictures, 1) << "the logo";
}

} // namespace
} // namespace orx::results::ui
