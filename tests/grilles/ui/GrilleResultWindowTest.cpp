#include "grilles/ui/GrilleResultWindow.h"

#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "grilles/GrilleWindowContent.h"
#include "model/ProjectFile.h"
#include "results/ui/ReportPainter.h"
#include "results/ui/ResultWindow.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ExampleProjects.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/ui/ModalDialogs.h"
#include "tests/support/ui/TextRecordingDevice.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace orx::grilles::ui {
namespace {

using results::ui::loadReportLogo;
using results::ui::paintReport;
using results::ui::ResultWindow;

// What `orx results` prints for a project.
std::string resultsCommand(const char* name) {
    const testing::CommandRun run = testing::runCommand(
        {"results", std::string(ORX_EXAMPLES_DIR "/") + name, "--page", "grilles"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

// A 10 m office cooled from one wall through a GA-10 625 x 75 grille 0.4 m
// below the ceiling, blowing 20 degrees up: the jet runs along the ceiling.
model::DesignState ceilingJet() {
    model::DesignState state = testing::exampleProject("grilles-classroom.orx");
    state.spaceLength = 10.0;
    state.to = 22.0;
    state.tz = model::kelvinFromCelsius(18.0);
    state.vH1 = 0.25;
    state.grille.type = 0;
    state.grille.size = 4;
    state.grille.jetAngle = 20.0;
    state.grille.Vol = 50.0;
    state.grille.H = 2.8;
    return state;
}

class GrilleWindow : public ::testing::Test {
protected:
    void open(const char* project) { open(testing::exampleProject(project)); }
    void open(const model::DesignState& state) {
        state_ = state;
        window_ =
            createGrilleResultWindow(state_, data_, model::NumberFormat('.'), prompter_, nullptr);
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

TEST_F(GrilleWindow, ResultsPageShowsWhatTheCommandLinePrints) {
    open("grilles-classroom.orx");
    EXPECT_EQ(window_->objectName(), "TForm9");
    EXPECT_EQ(window_->windowTitle(), "Grilles");
    auto* pages = window_->findChild<QTabWidget*>();
    EXPECT_EQ(pages->currentIndex(), 0);
    pages->setCurrentIndex(1);
    EXPECT_EQ(window_->findChild<QLabel*>("Label1")->text().toStdString() + "\n",
              resultsCommand("grilles-classroom.orx"));
    pages->setCurrentIndex(2);
    EXPECT_TRUE(window_->findChild<QLabel*>("Label2")->text().startsWith("dtz [ K ] :"));
}

TEST_F(GrilleWindow, SeparationPointOnlyForAJetAlongTheCeiling) {
    open(ceilingJet());
    QAction* separation = menuItem(QStringLiteral("Point of Separation for Cooling"));
    ASSERT_TRUE(separation);
    separation->trigger();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].caption, "Information");
    EXPECT_TRUE(prompter_.messages[0].text.starts_with(
        "Estimated separation point of a cooled jet from a ceiling occurs at distance "));
    EXPECT_NE(prompter_.messages[0].text.find(" m !\nThe point of separation of a cold jet"),
              std::string::npos);

    // The classroom's grilles sit too close to the ceiling for the jet to be
    // marked, and the hall is heated: the item does nothing.
    for (const char* project : {"grilles-classroom.orx", "grilles-hall.orx"}) {
        prompter_.messages.clear();
        open(project);
        menuItem(QStringLiteral("Point of Separation for Cooling"))->trigger();
        EXPECT_TRUE(prompter_.messages.empty()) << project;
    }
}

// Where the chart has no separation point the item is greyed, and says why.
TEST_F(GrilleWindow, SeparationPointIsGreyedWhereTheJetLeavesTheCeiling) {
    const auto popUp = [this] {
        auto* chart = window_->findChild<QLabel*>("Image1");
        const QPoint at = chart->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, chart->mapToGlobal(at));
        QApplication::sendEvent(chart, &rightClick);
        auto* menu = window_->findChild<QMenu*>("PopupMenu1");
        EXPECT_TRUE(menu->isVisible());
        menu->close();
        return menuItem(QStringLiteral("Point of Separation for Cooling"));
    };
    open(ceilingJet());
    QAction* separation = popUp();
    EXPECT_TRUE(separation->isEnabled());
    EXPECT_TRUE(menuItem(QStringLiteral("Show Placement"))->isEnabled());

    for (const char* project : {"grilles-classroom.orx", "grilles-hall.orx"}) {
        open(project);
        separation = popUp();
        EXPECT_FALSE(separation->isEnabled()) << project;
        EXPECT_EQ(separation->toolTip(),
                  "Only a cooled jet running along the ceiling has a point of separation !");
        EXPECT_TRUE(menuItem(QStringLiteral("Show Placement"))->isEnabled());
    }
}

TEST_F(GrilleWindow, ShowPlacementOpensTheWallView) {
    open("grilles-classroom.orx");
    QString opened;
    testing::ui::whenModalOpens([&opened](QWidget* view) {
        opened = view->objectName();
        view->close();
    });
    menuItem(QStringLiteral("Show Placement"))->trigger();
    EXPECT_EQ(opened, "TForm10");
}

TEST_F(GrilleWindow, PrintProducesOnePage) {
    open("grilles-hall.orx");
    const testing::TempFolder folder;
    const QString pdf = QString::fromStdString((folder.path() / "hall.pdf").string());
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
// chart or the placement plan.
TEST_F(GrilleWindow, ReportTextsKeepClearOfEachOther) {
    for (const model::DesignState& state :
         {testing::exampleProject("grilles-classroom.orx"),
          testing::exampleProject("grilles-hall.orx"), ceilingJet()}) {
        grilles::GrilleWindowContent family(state, data_, model::NumberFormat('.'));
        const results::ReportPage page = family.report();
        testing::ui::TextRecordingDevice device;
        QPainter painter(&device);
        const QRectF sheet(0, 0, device.width(), device.height());
        paintReport(painter, sheet, page, loadReportLogo());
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
            EXPECT_LE(box.right(), sheet.right()) << written.text.toStdString();
            EXPECT_FALSE(box.intersects(area(page.chartArea))) << written.text.toStdString();
            EXPECT_FALSE(box.intersects(area(page.placementArea))) << written.text.toStdString();
            for (const auto& [text, other] : boxes) {
                EXPECT_FALSE(box.intersects(other))
                    << written.text.toStdString() << " / " << text.toStdString();
            }
            boxes.emplace_back(written.text, box);
        }
        EXPECT_GT(boxes.size(), 60u);
    }
}

} // namespace
} // namespace orx::grilles::ui
