// The pieces of a family's page that every family builds the same way: the
// page built into the main window's areas and its placement sub-page.

#include "forms/ui/FamilyPage.h"

#include "forms/ui/WidgetFormView.h"
#include "tests/support/ScriptedPrompter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace orx::forms::ui {
namespace {

constexpr model::FieldId kX1{"EditX1"};
constexpr model::FieldId kNb{"EditNb"};
constexpr model::FieldId kHeight{"EditH"};
constexpr model::FieldId kFlow{"EditVol"};
constexpr model::FieldId kPlace{"ButtonPlace"};
constexpr model::FieldId kShow{"ButtonShow"};

bool accept(PageContext&) {
    return true;
}
bool refuse(PageContext&) {
    return false;
}

// What the test page's rules and views saw, in the order they ran.
std::vector<std::string> ran;

void place(PageContext&) {
    ran.push_back("place");
}
void showView(const model::DesignState&, const model::NumberFormat&, QWidget*) {
    ran.push_back("view");
}

// A page that tells which builder filled which area.
class TestPage final : public FamilyPage {
public:
    using FamilyPage::FamilyPage;
    void pageShown(PageContext&) override {}

    void buildSelection(QWidget* area) { area->setObjectName("selection"); }
    void buildFirst(QWidget* page) { page->setObjectName("first"); }
    void buildSecond(QWidget* page) { page->setObjectName("second"); }
    // The placement sub-page of a wall row with the "Placement" button, or
    // without it and with a "Show placement" that refuses.
    void buildWithPlace(QWidget* page) {
        buildPlacementPage(page, {.boxes = {.x1 = {kX1, accept},
                                            .broadCount = {kNb, accept},
                                            .height = {kHeight, accept}},
                                  .flowBox = kFlow,
                                  .showButton = kShow,
                                  .mayShow = accept,
                                  .placeButton = kPlace,
                                  .place = place});
    }
    void buildRefusingView(QWidget* page) {
        buildPlacementPage(page, {.boxes = {.x1 = {kX1, accept}},
                                  .flowBox = kFlow,
                                  .showButton = kShow,
                                  .mayShow = refuse,
                                  .showCaption = "Show placement"});
    }
};

class FamilyPageTest : public ::testing::Test {
protected:
    void SetUp() override { ran.clear(); }

    // The areas of a page with count sub-pages, set up to open showView.
    TerminalPageSetup setupWith(int count) {
        TerminalPageSetup setup{{}, rules, {state, view, prompter, model::NumberFormat('.')}};
        setup.areas.familyArea = new QWidget(&window);
        for (int i = 0; i < count; ++i) {
            setup.areas.subPages.push_back(new QWidget(&window));
        }
        setup.showPlacement = showView;
        return setup;
    }

    // The captions of the rows of the sub-page's grid, in their order.
    static std::vector<std::string> captions(QWidget* page) {
        auto* grid = qobject_cast<QGridLayout*>(page->layout()->itemAt(0)->layout());
        std::vector<std::string> texts;
        for (int row = 0; grid && row < grid->rowCount(); ++row) {
            if (auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())) {
                texts.push_back(label->text().toStdString());
            }
        }
        return texts;
    }

    model::DesignState state;
    testing::ScriptedPrompter prompter;
    QWidget window;
    WidgetFormView view{&window};
    InputRules rules{state, prompter};
};

TEST_F(FamilyPageTest, BuildsTheSelectionAndEachSubPageInTheirOrder) {
    TerminalPageSetup setup = setupWith(2);
    ASSERT_TRUE(
        (buildFamilyPage<&TestPage::buildSelection, &TestPage::buildFirst, &TestPage::buildSecond>(
            setup)));
    EXPECT_EQ(setup.areas.familyArea->objectName(), "selection");
    EXPECT_EQ(setup.areas.subPages[0]->objectName(), "first");
    EXPECT_EQ(setup.areas.subPages[1]->objectName(), "second");
}

TEST_F(FamilyPageTest, APageWithoutAllItsSubPagesGetsTheSelectionOnly) {
    TerminalPageSetup setup = setupWith(1);
    ASSERT_TRUE(
        (buildFamilyPage<&TestPage::buildSelection, &TestPage::buildFirst, &TestPage::buildSecond>(
            setup)));
    EXPECT_EQ(setup.areas.familyArea->objectName(), "selection");
    EXPECT_TRUE(setup.areas.subPages[0]->objectName().isEmpty());
}

TEST_F(FamilyPageTest, APlacementSubPageShowsItsRolesInTheirOrderAndRunsItsButtons) {
    TerminalPageSetup setup = setupWith(1);
    // The page's rules run for as long as the page lives.
    const auto family =
        buildFamilyPage<&TestPage::buildSelection, &TestPage::buildWithPlace>(setup);
    QWidget* page = setup.areas.subPages[0];
    EXPECT_EQ(captions(page), (std::vector<std::string>{"X1   [m]", "on broad side - nb", "H   [m]",
                                                        "Vol   [l/s]"}));
    auto* flow = page->findChild<QLineEdit*>(QString::fromUtf8(kFlow.name.data()));
    ASSERT_TRUE(flow);
    EXPECT_TRUE(flow->isReadOnly()) << "the flow is only shown";

    auto* placeButton = page->findChild<QPushButton*>(QString::fromUtf8(kPlace.name.data()));
    auto* show = page->findChild<QPushButton*>(QString::fromUtf8(kShow.name.data()));
    ASSERT_TRUE(placeButton && show);
    EXPECT_EQ(placeButton->text(), "Placement");
    EXPECT_EQ(show->text(), "Show Placement");
    placeButton->click();
    show->click();
    EXPECT_EQ(ran, (std::vector<std::string>{"place", "view"}));
}

TEST_F(FamilyPageTest, APlacementSubPageWithoutPlaceHasOnlyItsViewButton) {
    TerminalPageSetup setup = setupWith(1);
    const auto family =
        buildFamilyPage<&TestPage::buildSelection, &TestPage::buildRefusingView>(setup);
    QWidget* page = setup.areas.subPages[0];
    EXPECT_FALSE(page->findChild<QPushButton*>(QString::fromUtf8(kPlace.name.data())));
    auto* show = page->findChild<QPushButton*>(QString::fromUtf8(kShow.name.data()));
    ASSERT_TRUE(show);
    EXPECT_EQ(show->text(), "Show placement");
    show->click();
    EXPECT_TRUE(ran.empty()) << "a placement the rule refuses opens no view";
}

} // namespace
} // namespace orx::forms::ui
