#include "results/ui/ResultWindow.h"

#include "engine/InMemoryProductData.h"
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
class CountingKit : public results::FamilyKit {
public:
    CountingKit(const model::DesignState& state, const engine::ProductData& data, int& charts,
                int& texts)
        : FamilyKit(state, data, model::NumberFormat('.'))
        , charts_(charts)
        , texts_(texts) {}

    results::WindowIdentity identity() const override { return {"TForm9", "Grilles"}; }
    results::Drawing chart(const results::ChartCanvas&) override {
        ++charts_;
        return results::elevationChart({8.0, 3.0, 1.8}, model::NumberFormat('.')).drawing;
    }
    results::ResultSheet sheet() const override {
        ++texts_;
        results::ResultSheet sheet;
        sheet.add("type", "Grille type : GA-10");
        sheet.add("supply", "\nSupply : One wall");
        sheet.messages = {{results::SideMessage::Kind::warning,
                           "Effective supply velocity is below the critical value of 1.0 m/s !"}};
        return sheet;
    }
    std::string definitions() const override { return "Vol [ l/s ] :   Air flow rate"; }
    results::ReportContent report(const results::ResultSheet& sheet) override {
        results::ReportContent content;
        content.chart = chart({});
        content.placementHeading = "Placement of grilles :";
        content.resultsHeading = "Calculation results for cooling :";
        content.resultsLines = sheet.texts("type");
        content.terminalHeading = "Grille :";
        return content;
    }
    std::vector<results::ChartMenuItem> chartMenu() const override {
        return {results::ChartMenuItem::messageItem("Point of Separation for Cooling", message,
                                                    "Only a cooled jet has one !"),
                results::ChartMenuItem::placementItem("Show Placement")};
    }

    std::optional<std::string> message;

private:
    int& charts_;
    int& texts_;
};

const engine::InMemoryProductData& noProductData() {
    static const engine::InMemoryProductData data;
    return data;
}

std::unique_ptr<results::ResultWindowContent> countingContent(const model::DesignState& state,
                                                              int& charts, int& texts) {
    return std::make_unique<results::ResultWindowContent>(
        std::make_unique<CountingKit>(state, noProductData(), charts, texts));
}

struct Window {
    int charts = 0;
    int texts = 0;
    int placements = 0;
    model::DesignState state = classroom();
    testing::ScriptedPrompter prompter;
    std::unique_ptr<ResultWindow> window;

    Window() {
        window = std::make_unique<ResultWindow>(countingContent(state, charts, texts), prompter,
                                                nullptr, [this](QWidget*) { ++placements; });
        window->show();
    }
    QTabWidget* pages() { return window->findChild<QTabWidget*>(); }
    QString label(const char* name) { return window->findChild<QLabel*>(name)->text(); }
    CountingKit& kit() { return static_cast<CountingKit&>(window->content().kit()); }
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

TEST(ResultWindow, ChartMenuOffersTheItemsTheContentDeclares) {
    Window w;
    auto* menu = w.window->findChild<QMenu*>("PopupMenu1");
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 2);
    QAction* separation = menu->actions()[0];
    QAction* placement = menu->actions()[1];
    EXPECT_EQ(separation->text(), "Point of Separation for Cooling");
    EXPECT_EQ(placement->text(), "Show Placement");

    // Without a message the item is greyed and says why; the content is
    // asked again each time the menu opens.
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(separation->isEnabled());
    EXPECT_EQ(separation->toolTip(), "Only a cooled jet has one !");
    w.kit().message = "Ld = 2.0 m";
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(separation->isEnabled());
    EXPECT_NE(separation->toolTip(), "Only a cooled jet has one !");
    separation->trigger();
    EXPECT_EQ(w.prompter.texts(), (std::vector<std::string>{"Ld = 2.0 m"}));

    placement->trigger();
    EXPECT_EQ(w.placements, 1);
}

// What a family's page opens: its content, its placement view on the chart
// menu, reading the design the window was made for, and its own controls.
struct OpenedPlacement {
    const model::DesignState* state = nullptr;
    QWidget* over = nullptr;
    char decimal = 0;
};
OpenedPlacement openedPlacement;

std::unique_ptr<results::ResultWindowContent> familyContent(const model::DesignState& state,
                                                            const engine::ProductData& data,
                                                            const model::NumberFormat&) {
    static int charts = 0;
    static int texts = 0;
    return std::make_unique<results::ResultWindowContent>(
        std::make_unique<CountingKit>(state, data, charts, texts));
}

void recordPlacement(const model::DesignState& state, const model::NumberFormat& format,
                     QWidget* over) {
    openedPlacement = {&state, over, format.decimalSeparator()};
}

void addExtraControl(ResultWindow& window) {
    auto* extra = new QLabel(QStringLiteral("Extra"), &window);
    extra->setObjectName(QStringLiteral("Extra"));
    window.addChartControl(extra);
}

TEST(FamilyWindow, IsTheFamilysContentWithItsPlacementViewAndControls) {
    const model::DesignState state = classroom();
    testing::ScriptedPrompter prompter;
    constexpr FamilyWindow family{familyContent, recordPlacement, addExtraControl};
    const auto window = createResultWindow(family, state, noProductData(), model::NumberFormat(','),
                                           prompter, nullptr);
    EXPECT_EQ(window->objectName(), "TForm9");
    EXPECT_TRUE(window->findChild<QLabel*>("Extra"));

    openedPlacement = {};
    window->findChild<QMenu*>("PopupMenu1")->actions()[1]->trigger();
    EXPECT_EQ(openedPlacement.state, &state);
    EXPECT_EQ(openedPlacement.over, window.get());
    EXPECT_EQ(openedPlacement.decimal, ',');
}

TEST(FamilyWindow, WithoutAPlacementViewTheItemOpensNothing) {
    const model::DesignState state = classroom();
    testing::ScriptedPrompter prompter;
    constexpr FamilyWindow family{familyContent};
    const auto window = createResultWindow(family, state, noProductData(), model::NumberFormat('.'),
                                           prompter, nullptr);
    EXPECT_FALSE(window->findChild<QLabel*>("Extra"));
    openedPlacement = {};
    window->findChild<QMenu*>("PopupMenu1")->actions()[1]->trigger();
    EXPECT_EQ(openedPlacement.state, nullptr);
    EXPECT_TRUE(prompter.texts().empty());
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
    const model::DesignState state = classroom();
    const results::ReportPage page = countingContent(state, charts, texts)->report();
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
