#include "criteria/ui/DesignCriteriaDialog.h"

#include "app/ui/MainWindow.h"
#include "criteria/DesignCriteriaRules.h"
#include "criteria/ui/CriteriaPickingDialog.h"
#include "engine/InMemoryProductData.h"
#include "tests/support/ScriptedPrompter.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace orx::criteria::ui {
namespace {

engine::InMemoryProductData metabolicRates() {
    engine::InMemoryProductData data;
    data.addTable("dc", "met", {"Activity", "Metabolic rate [W/m2]", "Metabolic rate [met]"},
                  {{std::string("Reclining"), 46.0, 0.8},
                   {std::string("Seated, relaxed"), 58.0, 1.0},
                   {std::string("Sedentary activity"), 70.0, 1.2}});
    return data;
}

class CriteriaDialogs : public ::testing::Test {
protected:
    template <typename T> static T* child(QWidget* window, const char* name) {
        T* found = window->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    model::DesignState state;
    orx::testing::ScriptedPrompter prompter;
    engine::InMemoryProductData data = metabolicRates();
};

TEST_F(CriteriaDialogs, PickingDialogOkCopiesTheChosenRowAndTheCloseBoxNothing) {
    {
        CriteriaPickingDialog dialog(CriteriaTable::metabolicRate, state, data);
        EXPECT_EQ(dialog.objectName(), "TForm3");
        EXPECT_EQ(dialog.windowTitle(), "Metabolic rate");
        QTableWidget* grid = dialog.grid();
        ASSERT_EQ(grid->rowCount(), 3);
        EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Metabolic rate [met]");
        EXPECT_EQ(grid->item(1, 0)->text(), "Seated, relaxed");
        EXPECT_EQ(grid->currentRow(), 0);
        dialog.show();
        grid->selectRow(2);
        QTest::mouseClick(child<QPushButton>(&dialog, "Button1"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(state.met, 1.2);
    }
    {
        CriteriaPickingDialog dialog(CriteriaTable::metabolicRate, state, data);
        dialog.show();
        dialog.grid()->selectRow(0);
        dialog.close();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_DOUBLE_EQ(state.met, 1.2);
    }
}

// A double-click on a row and Enter do what OK does.
// Like every window of the program, a picking dialog opens in the middle
// of the screen, not wherever its parent dialog stands.
TEST_F(CriteriaDialogs, PickingDialogOpensInTheMiddleOfTheScreen) {
    QWidget parent;
    parent.setGeometry(0, 0, 200, 100);
    parent.show();
    CriteriaPickingDialog dialog(CriteriaTable::metabolicRate, state, data, &parent);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint middle = dialog.screen()->availableGeometry().center();
    const QPoint centre = dialog.geometry().center();
    EXPECT_LE((centre - middle).manhattanLength(), 20)
        << centre.x() << "," << centre.y() << " vs " << middle.x() << "," << middle.y();
}

TEST_F(CriteriaDialogs, PickingDialogTakesARowByDoubleClickOrEnter) {
    {
        CriteriaPickingDialog dialog(CriteriaTable::metabolicRate, state, data);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTableWidget* grid = dialog.grid();
        const QPoint row2 = grid->visualItemRect(grid->item(2, 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row2);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row2);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_DOUBLE_EQ(state.met, 1.2);
    }
    {
        CriteriaPickingDialog dialog(CriteriaTable::metabolicRate, state, data);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.grid()->setFocus();
        QTest::keyClick(dialog.grid(), Qt::Key_Down);
        QTest::keyClick(dialog.grid(), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(state.met, 1.0);
    }
}

// A description wider than its column wraps and its row shows it whole.
TEST_F(CriteriaDialogs, PickingDialogShowsLongDescriptionsWhole) {
    const std::string longText =
        "Work: underwear with long sleeves and legs, shirt, trousers, thermo-jacket and "
        "trousers, parka with heavy quilting, overalls with heavy quilting, socks, shoes, cap "
        "and gloves, as worn for a whole winter day on a building site open to the wind";
    engine::InMemoryProductData clothing;
    clothing.addTable("dc", "clothing",
                      {"Clothing ensemble", "Insulation [clo]", "Insulation [m2K/W]"},
                      {{std::string("Nude"), 0.0, 0.0}, {longText, 2.55, 0.395}});
    CriteriaPickingDialog dialog(CriteriaTable::clothing, state, clothing);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget* grid = dialog.grid();
    const QRect cell = grid->visualItemRect(grid->item(1, 0));
    ASSERT_GT(grid->fontMetrics().horizontalAdvance(QString::fromStdString(longText)),
              cell.width());
    const QRect needed = grid->fontMetrics().boundingRect(
        QRect(0, 0, cell.width() - 2 * grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin), 0),
        Qt::TextWordWrap, QString::fromStdString(longText));
    EXPECT_GE(cell.height(), needed.height());
    EXPECT_GT(cell.height(), grid->visualItemRect(grid->item(0, 0)).height());
}

TEST_F(CriteriaDialogs, PickingDialogOfAMissingTableFailsToOpen) {
    EXPECT_THROW(CriteriaPickingDialog(CriteriaTable::clothing, state, data),
                 engine::ProductDataError);
}

TEST_F(CriteriaDialogs, AcousticEnvironmentButtonOpensTheAcousticPage) {
    state.criteriaCaller = 5;
    DesignCriteriaDialog dialog(state, data, prompter, model::NumberFormat('.'));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.objectName(), "TForm2");
    EXPECT_EQ(dialog.windowTitle(), "Design Criteria");
    EXPECT_EQ(child<QTabWidget>(&dialog, "PageControl1")->currentIndex(), 4);
    EXPECT_EQ(child<QLineEdit>(&dialog, "Edit5")->text(), "35");

    auto* tree = child<QTreeWidget>(&dialog, "TreeView1");
    const auto found = tree->findItems("Small offices", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->scrollToItem(found.front());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(found.front()).center());
    EXPECT_EQ(state.spaceTypeNode, 24);
    EXPECT_EQ(child<QLineEdit>(&dialog, "Edit7")->text(), "0.5");
    QTest::mouseClick(child<QRadioButton>(&dialog, "RadioButton13"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(state.LpA, 30.0);
    EXPECT_EQ(child<QLineEdit>(&dialog, "Edit5")->text(), "30");
    EXPECT_TRUE(prompter.texts().empty());
}

// The boxes the dialog only shows values in look like it, on every page.
TEST_F(CriteriaDialogs, ShownOnlyBoxesLookIt) {
    DesignCriteriaDialog dialog(state, data, prompter, model::NumberFormat('.'));
    const QColor window = QApplication::palette().color(QPalette::Window);
    ASSERT_NE(window, QApplication::palette().color(QPalette::Base));
    for (const char* name : {"Edit14", "Edit15", "Edit18", "Edit30", "Edit36", "Edit29", "Edit5"}) {
        auto* box = child<QLineEdit>(&dialog, name);
        EXPECT_TRUE(box->isReadOnly()) << name;
        EXPECT_EQ(box->palette().color(QPalette::Base), window) << name;
    }
    EXPECT_EQ(child<QLineEdit>(&dialog, "Edit6")->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Base));
}

// Every page closes the dialog from its own Close.
TEST_F(CriteriaDialogs, EveryPageHasItsClose) {
    for (int index = 0; index < 5; ++index) {
        DesignCriteriaDialog dialog(state, data, prompter, model::NumberFormat('.'));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* pages = child<QTabWidget>(&dialog, "PageControl1");
        pages->setCurrentIndex(index);
        QApplication::processEvents();
        QPushButton* close = nullptr;
        for (QPushButton* button : pages->currentWidget()->findChildren<QPushButton*>()) {
            if (button->text() == "Close" && button->isVisible()) {
                close = button;
            }
        }
        ASSERT_TRUE(close) << pages->tabText(index).toStdString();
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_TRUE(prompter.texts().empty());
}

// Each Calculate sits by the result it works out, not at the far end of its
// page.
TEST_F(CriteriaDialogs, EachCalculateSitsByItsResult) {
    DesignCriteriaDialog dialog(state, data, prompter, model::NumberFormat('.'));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* pages = child<QTabWidget>(&dialog, "PageControl1");
    struct Panel {
        int page;
        const char* calculate;
        const char* result;
    };
    for (const Panel& panel : {Panel{0, "Button3", "Edit15"}, Panel{0, "Button4", "Edit18"},
                               Panel{1, "Button9", "Edit30"}, Panel{2, "Button12", "Edit36"},
                               Panel{3, "Button13", "Edit29"}}) {
        pages->setCurrentIndex(panel.page);
        QApplication::processEvents();
        const auto placed = [&dialog](QWidget* widget) {
            return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
        };
        const QRect button = placed(child<QPushButton>(&dialog, panel.calculate));
        const QRect result = placed(child<QLineEdit>(&dialog, panel.result));
        const int across =
            std::max({0, button.left() - result.right(), result.left() - button.right()});
        const int down =
            std::max({0, button.top() - result.bottom(), result.top() - button.bottom()});
        EXPECT_LE(std::max(across, down), result.height()) << panel.calculate;
    }
}

TEST_F(CriteriaDialogs, LeavingABoxAndAPickingButtonRunTheirRules) {
    state.criteriaCaller = 1;
    DesignCriteriaDialog dialog(state, data, prompter, model::NumberFormat('.'));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(child<QTabWidget>(&dialog, "PageControl1")->currentIndex(), 0);

    // "Metabolic rate" opens its picking dialog over the dialog; its user takes the third row.
    QTimer::singleShot(0, [] {
        auto* picking = qobject_cast<CriteriaPickingDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(picking, nullptr);
        EXPECT_EQ(picking->objectName(), "TForm3");
        picking->grid()->selectRow(2);
        picking->findChild<QPushButton*>("Button1")->click();
    });
    child<QPushButton>(&dialog, "Button2")->click();
    EXPECT_EQ(child<QLineEdit>(&dialog, "Edit10")->text(), "1.2");

    for (const auto& [box, text] : {std::pair{"Edit9", "1.00"}, std::pair{"Edit11", "0.0"},
                                    std::pair{"Edit12", "0.1"}, std::pair{"Edit13", "50"}}) {
        // What the user types: the box counts as edited.
        auto* edit = child<QLineEdit>(&dialog, box);
        edit->setText(text);
        edit->setModified(true);
    }
    child<QLineEdit>(&dialog, "Edit13")->setFocus();
    QApplication::processEvents();
    child<QLineEdit>(&dialog, "Edit14")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(child<QLineEdit>(&dialog, "Edit14")->text(), "21.6");
    EXPECT_EQ(child<QLineEdit>(&dialog, "Edit16")->text(), "21.6");
    EXPECT_TRUE(prompter.texts().empty());
}

// A picking dialog opens on the row of the value its box holds.
TEST_F(CriteriaDialogs, PickingDialogOpensOnTheRowOfTheBox) {
    state.criteriaCaller = 1;
    DesignCriteriaDialog dialog(state, data, prompter, model::NumberFormat(','));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    int current = -1;
    const auto pickWith = [&](const char* text) {
        child<QLineEdit>(&dialog, "Edit10")->setText(QString::fromUtf8(text));
        current = -1;
        QTimer::singleShot(0, [&current] {
            auto* picking = qobject_cast<CriteriaPickingDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(picking, nullptr);
            current = picking->grid()->currentRow();
            picking->reject();
        });
        child<QPushButton>(&dialog, "Button2")->click();
        return current;
    };
    EXPECT_EQ(pickWith("1,0"), 1);
    EXPECT_EQ(pickWith("1,2"), 2);
    EXPECT_EQ(pickWith("1,1"), 0) << "no row holds it";
    EXPECT_EQ(pickWith(""), 0);
}

TEST_F(CriteriaDialogs, ACalculationThatCannotRunStillLetsTheNextPageShow) {
    state.criteriaCaller = 1;
    DesignCriteriaDialog dialog(state, data, prompter, model::NumberFormat('.'));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* pages = child<QTabWidget>(&dialog, "PageControl1");
    pages->setCurrentIndex(2);
    for (const auto& [box, text] :
         {std::pair{"Edit31", "0.10"}, std::pair{"Edit32", "19"}, std::pair{"Edit35", "0.0"}}) {
        // What the user types: the box counts as edited.
        auto* edit = child<QLineEdit>(&dialog, box);
        edit->setText(text);
        edit->setModified(true);
    }
    child<QLineEdit>(&dialog, "Edit35")->setFocus();
    QApplication::processEvents();

    // Leaving the effectiveness for the Thermal Design page: the rate cannot
    // be worked out, which is said, and the page shows all the same.
    pages->setCurrentIndex(3);
    QApplication::processEvents();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{std::string(kZeroEffectivenessMessage)});
    EXPECT_EQ(pages->currentIndex(), 3);
    EXPECT_EQ(child<QLineEdit>(&dialog, "Edit28")->text(), "22.0");
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(&dialog, "Edit8"));
}

TEST_F(CriteriaDialogs, AcousticEnvironmentOfATerminalPageShowsTheNewLevel) {
    app::ui::MainWindow window(state, prompter, model::NumberFormat('.'));
    QSignalSpy started(&window, &app::ui::MainWindow::startupFinished);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(!started.isEmpty() || started.wait(2000));
    child<QTabWidget>(&window, "PageControl1")->setCurrentIndex(2);
    EXPECT_EQ(child<QLineEdit>(&window, "Edit13")->text(), "35");

    bool chosen = false;
    // Polls for the dialog: it opens inside the button's click.
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, [poll, &chosen] {
        auto* dialog = qobject_cast<DesignCriteriaDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        poll->stop();
        EXPECT_EQ(dialog->findChild<QTabWidget*>("PageControl1")->currentIndex(), 4);
        auto* tree = dialog->findChild<QTreeWidget*>("TreeView1");
        const auto kitchens = tree->findItems("Kitchens", Qt::MatchExactly | Qt::MatchRecursive);
        if (kitchens.size() == 1) {
            tree->scrollToItem(kitchens.front());
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              tree->visualItemRect(kitchens.front()).center());
            chosen = true;
        }
        dialog->findChild<QPushButton*>("Button14")->click();
    });
    poll->start(10);
    child<QPushButton>(&window, "Button25")->click();

    EXPECT_TRUE(chosen);
    EXPECT_DOUBLE_EQ(state.LpA, 55.0);
    EXPECT_DOUBLE_EQ(state.reverberationTime, 1.0);
    EXPECT_EQ(child<QLineEdit>(&window, "Edit13")->text(), "55");
}

} // namespace
} // namespace orx::criteria::ui
