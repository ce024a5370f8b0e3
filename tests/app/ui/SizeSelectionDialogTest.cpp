#include "app/pages/MainWindowControls.h"
#include "app/ui/MainWindow.h"
#include "forms/TerminalPages.h"
#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleControls.h"
#include "grilles/GrillePlacementRules.h"
#include "model/ProjectFile.h"
#include "nozzles/NozzleControls.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ui/ModalDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace orx::app::ui {
namespace {

QString qName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The main window on the Grilles page of the classroom with four grilles on
// its wall and a permissible vH1 of 0.20 m/s, where the GA-10 625 x 125 and
// 825 x 125 sizes pass.
class SizeSelectionDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::DesignState classroom;
        ASSERT_FALSE(model::openProject(ORX_EXAMPLES_DIR "/grilles-classroom.orx", classroom));
        classroom.vH1 = 0.2;
        model::GrilleBlock& g = classroom.grille;
        g.nb = 4;
        g.X3 = 0.6;
        g.X4 = 0.6;
        g.db = (classroom.spaceWidth - 1.2 - 4 * 0.825) / 3;
        grilles::updateGrilleFlow(classroom);
        const auto project = folder.path() / "four.orx";
        ASSERT_FALSE(model::saveProject(project, classroom));

        window.openProjectAtStart(QString::fromStdString(project.string()));
        QSignalSpy started(&window, &MainWindow::startupFinished);
        window.show();
        ASSERT_TRUE(!started.isEmpty() || started.wait(2000));
        const forms::TerminalPage& page = forms::terminalPage(forms::TerminalPageKind::grilles);
        window.findChild<QTabWidget*>(qName(pages::kMainPageControl))
            ->setCurrentWidget(window.findChild<QWidget*>(qName(page.tabSheet)));
        QApplication::processEvents();
    }

    template <typename T> T* control(model::FieldId field) {
        return window.findChild<T*>(qName(field.name));
    }

    // Clicks "Select size…", lets the dialog do what the test says, and
    // returns once it is closed.
    void inDialog(const std::function<void(QWidget*)>& action) {
        auto* button = window.findChild<QPushButton*>("SelectSizeButton_TabSheet2");
        ASSERT_TRUE(button);
        testing::ui::whenModalOpens(action);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The row of the table that shows a size.
    static int rowOf(QTableWidget* table, const QString& designation) {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 1)->text() == designation) {
                return row;
            }
        }
        return -1;
    }

    testing::TempFolder folder;
    model::DesignState state;
    testing::ScriptedPrompter prompter;
    MainWindow window{state, prompter, model::NumberFormat('.')};
};

TEST_F(SizeSelectionDialogTest, OpensOnTheRankedSizesOfTheModel) {
    // Every terminal page's family lists its sizes and has the button.
    for (const char* page :
         {"SelectSizeButton_TabSheet2", "SelectSizeButton_TabSheet3", "SelectSizeButton_TabSheet4",
          "SelectSizeButton_TabSheet5", "SelectSizeButton_TabSheet6"}) {
        EXPECT_TRUE(window.findChild<QPushButton*>(page)) << page;
    }
    QString title;
    QStringList firstRows;
    QString summary;
    QStringList byLpA;
    inDialog([&](QWidget* dialog) {
        title = dialog->objectName();
        auto* table = dialog->findChild<QTableWidget*>("SizeTable");
        for (int row = 0; row < 3; ++row) {
            firstRows << table->item(row, 0)->text() + " " + table->item(row, 1)->text() + " " +
                             table->item(row, table->columnCount() - 2)->text();
        }
        summary = dialog->findChild<QLabel*>("SizeSelectionSummary")->text();
        // A column sorts by its numbers, missing figures last.
        table->sortItems(7, Qt::AscendingOrder);
        for (int row = 0; row < table->rowCount(); ++row) {
            byLpA << table->item(row, 7)->text();
        }
        dialog->findChild<QPushButton*>("CloseButton")->click();
    });
    EXPECT_EQ(title, "SizeSelectionDialog");
    EXPECT_EQ(firstRows.join(" | ").toStdString(),
              "1 GA-10 625  x  125 met | 2 GA-10 825  x  125 met | "
              " GA-10 225  x  75 not met");
    EXPECT_TRUE(summary.startsWith("2 of 35 sizes meet the design criteria"))
        << summary.toStdString();
    ASSERT_EQ(byLpA.size(), 35);
    EXPECT_EQ(byLpA.front(), "4.1");
    EXPECT_EQ(byLpA.back(), "-");
    EXPECT_LT(byLpA.indexOf("21.7"), byLpA.indexOf("30.5")) << byLpA.join(' ').toStdString();
    EXPECT_EQ(state.grille.size, 13) << "Close leaves the design alone";
}

TEST_F(SizeSelectionDialogTest, UseThisSizeChoosesItInThePagesLists) {
    const double centre = state.grille.X3 + 0.825 / 2;
    inDialog([](QWidget* dialog) {
        auto* table = dialog->findChild<QTableWidget*>("SizeTable");
        table->selectRow(rowOf(table, "GA-10 625  x  125"));
        dialog->findChild<QPushButton*>("UseThisSizeButton")->click();
    });
    EXPECT_FALSE(window.findChild<QWidget*>("SizeSelectionDialog")) << "closed";
    EXPECT_EQ(control<QComboBox>(grilles::kSizeList)->currentText(), "GA-10 625  x  125");
    EXPECT_EQ(grilles::grilleDesignation(state.grille.type, state.grille.size),
              "GA-10 625  x  125");
    // The grilles keep their centres, and the boxes show it.
    EXPECT_DOUBLE_EQ(state.grille.X3 + 0.625 / 2, centre);
    EXPECT_EQ(control<QLineEdit>(grilles::kX3Box)->text(), "0.70");
    EXPECT_NE(state.modified, 0);
}

TEST_F(SizeSelectionDialogTest, ASizeOfAnotherModelRunsTheModelListsRules) {
    inDialog([](QWidget* dialog) {
        dialog->findChild<QCheckBox*>("AllModelsBox")->setChecked(true);
        auto* table = dialog->findChild<QTableWidget*>("SizeTable");
        table->selectRow(rowOf(table, "GA-30 625  x  125"));
        dialog->findChild<QPushButton*>("UseThisSizeButton")->click();
    });
    // The model's rule filled the size list of GA-30 and gave the jet the
    // only angle GA-30 allows.
    EXPECT_EQ(state.grille.type, grilles::kGa30);
    EXPECT_EQ(control<QComboBox>(grilles::kTypeList)->currentIndex(), grilles::kGa30);
    EXPECT_EQ(control<QComboBox>(grilles::kSizeList)->currentText(), "GA-30 625  x  125");
    EXPECT_EQ(state.grille.jetAngle, 0.0);
    EXPECT_EQ(control<QLineEdit>(grilles::kJetAngleBox)->text(), "0.0");
}

// Another family's page: the nozzles' sizes are chosen in their own lists.
TEST(SizeSelectionDialogOnNozzles, UseThisSizeChoosesItInTheNozzlePagesList) {
    model::DesignState state;
    testing::ScriptedPrompter prompter;
    MainWindow window{state, prompter, model::NumberFormat('.')};
    window.openProjectAtStart(QStringLiteral(ORX_EXAMPLES_DIR "/nozzles-hall-walls.orx"));
    QSignalSpy started(&window, &MainWindow::startupFinished);
    window.show();
    ASSERT_TRUE(!started.isEmpty() || started.wait(2000));
    const forms::TerminalPage& page = forms::terminalPage(forms::TerminalPageKind::nozzles);
    window.findChild<QTabWidget*>(qName(pages::kMainPageControl))
        ->setCurrentWidget(window.findChild<QWidget*>(qName(page.tabSheet)));
    QApplication::processEvents();
    auto* button =
        window.findChild<QPushButton*>(QStringLiteral("SelectSizeButton_") + qName(page.tabSheet));
    ASSERT_TRUE(button);
    testing::ui::whenModalOpens([](QWidget* dialog) {
        auto* table = dialog->findChild<QTableWidget*>("SizeTable");
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 1)->text() == "JN-10 125") {
                table->selectRow(row);
            }
        }
        dialog->findChild<QPushButton*>("UseThisSizeButton")->click();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(state.nozzle.size, 2);
    EXPECT_EQ(window.findChild<QComboBox*>(qName(nozzles::kSizeList.name))->currentText(),
              "JN-10 125");
}

} // namespace
} // namespace orx::app::ui
