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
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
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

TEST_F(CriteriaDialogs, LeavingABoxAndAPickingButtonRunTheirRules) {
    state.criteriaCaller = 1;
    DesignCriteriaDialog dialog(state, data, prompter, model::NumberFormat('.'));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(child<QTabWidget>(&dialog, "PageControl1")->currentIndex(), 0);

    // "Metabolic rate" opens TForm3 over the dialog; its user takes the third row.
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
        child<QLineEdit>(&dialog, box)->setText(text);
    }
    child<QLineEdit>(&dialog, "Edit13")->setFocus();
    QApplication::processEvents();
    child<QLineEdit>(&dialog, "Edit14")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(child<QLineEdit>(&dialog, "Edit14")->text(), "21.6");
    EXPECT_EQ(child<QLineEdit>(&dialog, "Edit16")->text(), "21.6");
    EXPECT_TRUE(prompter.texts().empty());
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
        child<QLineEdit>(&dialog, box)->setText(text);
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
