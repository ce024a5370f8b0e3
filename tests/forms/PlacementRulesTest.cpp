#include "forms/PlacementRules.h"

#include "tests/support/PageFixture.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>

namespace orx::forms {
namespace {

using testing::PageFixture;
using testing::ScriptedPrompter;

constexpr model::FieldId kNear{"Near"};
constexpr model::FieldId kFar{"Far"};
constexpr model::FieldId kCount{"Count"};
constexpr model::FieldId kSpacing{"Spacing"};
constexpr model::FieldId kFlow{"Flow"};
constexpr model::FieldId kHeight{"Height"};
constexpr RowBoxes kBoxes{kNear, kFar, kCount, kSpacing};

// The flow hook marks its box and notes how many messages the user had seen
// by then, so that a case can tell whether a refusal came before the flow.
ScriptedPrompter* watchedPrompter = nullptr;
int messagesBeforeFlow = -1;
void showFlow(PageContext& context) {
    messagesBeforeFlow = static_cast<int>(watchedPrompter->messages.size());
    context.view.setText(kFlow, "flow");
}
void showWholeRow(PageContext& context) {
    context.view.setText(kNear, "row");
}

// A 6 m side with terminals 0.5 m long, 0.5 m from both walls.
struct RowFixture : PageFixture {
    RowFixture() {
        watchedPrompter = &prompter;
        messagesBeforeFlow = -1;
    }
    TerminalRow row() { return {side, length, nearWall, farWall, count, spacing}; }
    double side = 6.0;
    double length = 0.5;
    double nearWall = 0.5;
    double farWall = 0.5;
    int count = 0;
    double spacing = 0.0;
};

constexpr RowCountRule kCountRule{kBoxes, "Determine count !", "At least one !", "Just one ?",
                                  showFlow};
const SpacingLimit kLimit{0.1, "Minimum spacing is 0.1m !"};

std::optional<int> truncatedCount(PageContext& context, model::FieldId box, std::string_view) {
    return static_cast<int>(std::trunc(*context.format.parse(context.view.text(box))));
}

TEST(RowCountRule, SpreadsCentresOrRefusesTheRowAsEachFamilyShowsIt) {
    struct Case {
        const char* name;
        std::function<void(RowCountRule&, RowFixture&)> setUp;
        const char* typed;
        bool answer; // to the single-terminal question, where it is asked
        bool accepted;
        int count;
        double nearWall, farWall, spacing;
        std::map<std::string, std::string> shown; // "" for a box left alone
        const char* message;                      // the last one, "" for none
        int messagesBeforeFlow;                   // -1: the flow was not shown
    };
    const auto none = [](RowCountRule&, RowFixture&) {
    };
    const double nine = (6 - 1 - 4.5) / 8;
    for (const Case& c : {
             Case{"empty", none, "", true, false, 0, 0.5, 0.5, 0, {}, "Determine count !", -1},
             Case{"none", none, "0", true, false, 0, 0.5, 0.5, 0, {}, "At least one !", -1},
             Case{"not whole",
                  none,
                  "2.5",
                  true,
                  false,
                  0,
                  0.5,
                  0.5,
                  0,
                  {},
                  "'2.5' is not a valid integer value",
                  -1},
             Case{"one at the near wall",
                  none,
                  "1",
                  true,
                  true,
                  1,
                  0.5,
                  5.0,
                  0,
                  {{"Far", "5.00"}, {"Spacing", "0.00"}, {"Count", "1"}, {"Near", ""}},
                  "",
                  0},
             Case{"one centred after the question",
                  [](RowCountRule&, RowFixture&f) { f.spacing = 0.8; },
                  "1",
                  true,
                  true,
                  1,
                  2.75,
                  2.75,
                  0,
                  {{"Near", "2.75"}, {"Far", "2.75"}, {"Count", "1"}, {"Spacing", "0.00"}},
                  "Just one ?",
                  1},
             Case{"one refused at the question",
                  [](RowCountRule&, RowFixture&f) { f.spacing = 0.8; },
                  "1",
                  false,
                  false,
                  0,
                  0.5,
                  0.5,
                  0.8,
                  {{"Near", ""}},
                  "Just one ?",
                  -1},
             Case{"every single one centred",
                  [](RowCountRule&r, RowFixture&) { r.singleStaysAtNearWall = false; },
                  "1",
                  true,
                  true,
                  1,
                  2.75,
                  2.75,
                  0,
                  {{"Near", "2.75"}},
                  "Just one ?",
                  1},
             Case{"centred without its count shown",
                  [](RowCountRule&r, RowFixture&f) {
                      r.centringShowsCount = false;
                      f.spacing = 0.8;
                  },
                  "1.0",
                  true,
                  true,
                  1,
                  2.75,
                  2.75,
                  0,
                  {{"Count", "1.0"}, {"Spacing", "0.00"}},
                  "Just one ?",
                  1},
             Case{"spread",
                  none,
                  "3",
                  true,
                  true,
                  3,
                  0.5,
                  0.5,
                  1.75,
                  {{"Spacing", "1.75"}, {"Count", "3"}},
                  "",
                  0},
             Case{"too close, kept from its box",
                  none,
                  "9",
                  true,
                  false,
                  9,
                  0.5,
                  0.5,
                  nine,
                  {{"Spacing", ""}},
                  "Minimum spacing is 0.1m !",
                  1},
             Case{"too close, shown after the message",
                  [](RowCountRule&r, RowFixture&) {
                      r.tooClose = TooCloseSpacing::shownAfterTheMessage;
                  },
                  "9",
                  true,
                  false,
                  9,
                  0.5,
                  0.5,
                  nine,
                  {{"Spacing", "0.06"}},
                  "Minimum spacing is 0.1m !",
                  1},
             Case{"too close, shown before the message",
                  [](RowCountRule&r, RowFixture&) {
                      r.tooClose = TooCloseSpacing::shownBeforeTheMessage;
                  },
                  "9",
                  true,
                  false,
                  9,
                  0.5,
                  0.5,
                  nine,
                  {{"Spacing", "0.06"}},
                  "Minimum spacing is 0.1m !",
                  0},
             Case{"the side first",
                  [](RowCountRule&r, RowFixture&f) {
                      r.missingSideMessage = "Determine side !";
                      f.side = 0.0;
                  },
                  "3",
                  true,
                  false,
                  0,
                  0.5,
                  0.5,
                  0,
                  {},
                  "Determine side !",
                  -1},
             Case{"a row shown whole",
                  [](RowCountRule&r, RowFixture&) { r.showRow = showWholeRow; },
                  "1",
                  true,
                  true,
                  1,
                  0.5,
                  5.0,
                  0,
                  {{"Near", "row"}, {"Far", ""}, {"Spacing", ""}},
                  "",
                  0},
             Case{"a reader of its own",
                  [](RowCountRule&r, RowFixture&) { r.readCount = truncatedCount; },
                  "3.7",
                  true,
                  true,
                  3,
                  0.5,
                  0.5,
                  1.75,
                  {{"Spacing", "1.75"}},
                  "",
                  0},
         }) {
        SCOPED_TRACE(c.name);
        RowFixture f;
        RowCountRule rule = kCountRule;
        c.setUp(rule, f);
        f.prompter.confirmAnswers = {c.answer};
        f.view.type(kCount, c.typed);
        EXPECT_EQ(leaveRowCount(f.context, rule, f.row(), kLimit), c.accepted);
        EXPECT_EQ(f.count, c.count);
        EXPECT_DOUBLE_EQ(f.nearWall, c.nearWall);
        EXPECT_DOUBLE_EQ(f.farWall, c.farWall);
        EXPECT_DOUBLE_EQ(f.spacing, c.spacing);
        for (const auto& [box, text] : c.shown) {
            EXPECT_EQ(f.view.text(model::FieldId{box}), text) << box;
        }
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(f.prompter.messages.empty());
        } else {
            ASSERT_FALSE(f.prompter.messages.empty());
            EXPECT_EQ(f.prompter.messages.back().text, c.message);
        }
        EXPECT_EQ(messagesBeforeFlow, c.messagesBeforeFlow);
        if (!c.accepted) {
            EXPECT_EQ(f.view.focus, "Count");
        }
    }
}

TEST(RowCountRule, CentringFromAnotherBoxGivesThatBoxTheFocusOnCancel) {
    RowFixture f;
    f.prompter.confirmAnswers = {false};
    EXPECT_FALSE(centreSingleTerminal(f.context, kCountRule, f.row(), kSpacing));
    EXPECT_EQ(f.view.focus, "Spacing");
    EXPECT_EQ(f.count, 0);
}

constexpr RowSpacingRule kSpacingRule{kBoxes, "Determine spacing !", 0.1, showFlow};

TEST(RowSpacingRule, TakesTheCountWhoseSpacingComesNearestOrKeepsTheOneStored) {
    struct Case {
        const char* name;
        const char* typed;
        int storedCount;
        double oneTerminalUpTo;
        bool refusesTooClose;
        bool accepted;
        int count;
        double farWall, spacing;
        const char* message;
    };
    // The free room beside the first terminal is 6 - 1 - 0.5 = 4.5 m.
    for (const Case& c : {
             Case{"empty", "", 0, 0.0, false, false, 0, 0.5, 0, "Determine spacing !"},
             Case{"negative", "-0.5", 0, 0.0, false, false, 0, 0.5, 0, "Minimum spacing is 0.1m !"},
             Case{"none", "0", 4, 0.0, false, true, 1, 5.0, 0, ""},
             // 4.5 / 1.5 = 3: four terminals, 1.0 m apart.
             Case{"exact", "1", 0, 0.0, false, true, 4, 0.5, 1.0, ""},
             // 4.5 / 1.2 = 3.75: four leave 1.0 m, five 0.625 m.
             Case{"nearest", "0.7", 0, 0.0, false, true, 5, 0.5, 0.625, ""},
             // Halfway between 1.0 m and 0.625 m: the more terminals.
             Case{"a tie", "0.8125", 0, 0.0, false, true, 5, 0.5, 0.625, ""},
             Case{"no room", "0.9", 0, 4.5, false, true, 1, 5.0, 0, ""},
             // 4.5 / 0.51 = 8.8: nine leave 0.0625 m, below 0.1 m; two stay.
             Case{"stored count kept", "0.01", 2, 0.0, false, true, 2, 0.5, 4.0, ""},
             Case{"no count stored", "0.01", 0, 0.0, false, true, 0, 0.5, 0.01, ""},
             Case{"kept count too close", "0.01", 12, 0.0, true, false, 12, 0.5, -1.0 / 11,
                  "Minimum spacing is 0.1m !"},
         }) {
        SCOPED_TRACE(c.name);
        RowFixture f;
        f.count = c.storedCount;
        RowSpacingRule rule = kSpacingRule;
        rule.refusesTooCloseRow = c.refusesTooClose;
        f.view.type(kSpacing, c.typed);
        EXPECT_EQ(leaveRowSpacing(f.context, rule, f.row(), kLimit, c.oneTerminalUpTo), c.accepted);
        EXPECT_EQ(f.count, c.count);
        EXPECT_DOUBLE_EQ(f.farWall, c.farWall);
        EXPECT_NEAR(f.spacing, c.spacing, 1e-12);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(f.prompter.messages.empty());
            EXPECT_EQ(f.view.text(kCount), std::to_string(c.count));
            EXPECT_EQ(f.view.text(kFlow), "flow");
        } else {
            EXPECT_EQ(f.prompter.texts().back(), c.message);
            EXPECT_EQ(f.view.focus, "Spacing");
        }
    }
}

TEST(RowHeightRule, StoresTheHeightAndKeepsItsClearanceBelowTheCeiling) {
    struct Case {
        const char* name;
        const char* typed;
        bool storesBelowMinimum;
        double spaceHeight;
        bool clearance;
        bool accepted;
        double height;
        const char* message;
    };
    // A minimum of 2 m; 0.2 m of the terminal above its centre line and
    // 0.1 m of room above that.
    for (const Case& c : {
             Case{"empty", "", false, 3.0, true, false, 0.0, "Determine installation height !"},
             Case{"low, refused", "1.5", false, 3.0, true, false, 0.0, "At least 2m !"},
             Case{"low, stored", "1.5", true, 3.0, true, false, 1.5, "At least 2m !"},
             Case{"fits", "2.6", false, 3.0, true, true, 2.6, ""},
             Case{"under the ceiling", "2.75", false, 3.0, true, false, 2.75, "Too high !"},
             Case{"no clearance", "2.75", false, 3.0, false, true, 2.75, ""},
             Case{"no space height", "2.5", false, 0.0, true, false, 2.5, "Determine height !"},
         }) {
        SCOPED_TRACE(c.name);
        PageFixture f;
        f.state.spaceHeight = c.spaceHeight;
        const RowHeightRule rule{kHeight, 2.0, "At least 2m !", c.storesBelowMinimum,
                                 "Determine height !"};
        double height = 0.0;
        std::optional<CeilingClearance> clearance;
        if (c.clearance) {
            clearance = CeilingClearance{0.2, 0.1, "Too high !"};
        }
        f.view.type(kHeight, c.typed);
        EXPECT_EQ(leaveRowHeight(f.context, rule, height, clearance), c.accepted);
        EXPECT_DOUBLE_EQ(height, c.height);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(f.prompter.messages.empty());
        } else {
            EXPECT_EQ(f.prompter.texts().back(), c.message);
            EXPECT_EQ(f.view.focus, "Height");
        }
    }
}

TEST(RowArithmetic, SpansSpacingsAndTolerances) {
    double near = 0.5;
    double far = 0.5;
    int count = 0;
    double spacing = 0.0;
    const TerminalRow row{6.0, 0.5, near, far, count, spacing};
    EXPECT_DOUBLE_EQ(fittingSpacing(row, 3), 1.75);
    EXPECT_DOUBLE_EQ(rowSpan(3, 1.75, 0.5, 0.5, 0.5), 6.0);
    EXPECT_DOUBLE_EQ(rowSpan(3, 2.0, 1.0, 1.0, 0.0), 6.0); // between centres
    EXPECT_DOUBLE_EQ(rowSpan(1, 0.0, 1.0, 4.375, 0.625), 6.0);
    // A count no int holds stays finite.
    EXPECT_TRUE(std::isfinite(rowSpan(4.0e9, 1.0, 0.0, 0.0, 1.0)));
    for (const auto& [value, inside] :
         {std::pair{6.0, true}, std::pair{6.05, true}, std::pair{5.95, true}, std::pair{6.2, false},
          std::pair{5.8, false}}) {
        EXPECT_EQ(withinTolerance(value, 6.0, 0.1), inside) << value;
    }
}

TEST(TerminalFlow, SharesTheFlowOfTheSpaceOnceTheCountsAreGiven) {
    double flow = 7.0;
    EXPECT_FALSE(updateRowFlow(300.0, 0, false, flow));
    EXPECT_FALSE(updateGridFlow(300.0, 3, 0, flow));
    EXPECT_FALSE(updateGridFlow(300.0, -1, 2, flow));
    EXPECT_DOUBLE_EQ(flow, 7.0);
    EXPECT_TRUE(updateRowFlow(300.0, 4, false, flow));
    EXPECT_DOUBLE_EQ(flow, 75.0);
    EXPECT_TRUE(updateRowFlow(300.0, 4, true, flow));
    EXPECT_DOUBLE_EQ(flow, 37.5);
    EXPECT_TRUE(updateGridFlow(300.0, 3, 4, flow));
    EXPECT_DOUBLE_EQ(flow, 25.0);

    PageFixture f(',');
    showUpdatedFlow(f.context, false, kFlow, 25.0);
    EXPECT_EQ(f.view.text(kFlow), "");
    showUpdatedFlow(f.context, true, kFlow, 0.0);
    EXPECT_EQ(f.view.text(kFlow), "0,0");
    showGivenFlow(f.context, kFlow, 0.0);
    EXPECT_EQ(f.view.text(kFlow), "0,0");
    showGivenFlow(f.context, kFlow, 25.04);
    EXPECT_EQ(f.view.text(kFlow), "25,0");
}

bool sharedByTwoRows(model::DesignState& state) {
    return updateRowFlow(state.qSpace, state.grille.nb, true, state.grille.Vol);
}

TEST(TerminalFlow, ARowFamilysFlowRuleShowsWhatItsUpdateWorkedOut) {
    PageFixture f;
    constexpr auto showRowFlow =
        updateAndShowFlow<sharedByTwoRows, &model::DesignState::grille, kFlow>;
    f.state.qSpace = 300.0;
    f.state.grille.nb = 0;
    showRowFlow(f.context);
    EXPECT_EQ(f.view.text(kFlow), "");
    f.state.grille.nb = 4;
    showRowFlow(f.context);
    EXPECT_DOUBLE_EQ(f.state.grille.Vol, 37.5);
    EXPECT_EQ(f.view.text(kFlow), "37.5");
}

TEST(TerminalFlow, AGridFamilysFlowRuleSharesAndShowsTheFlowOfItsBlock) {
    PageFixture f;
    constexpr auto showGridFlow = updateAndShowGridFlow<&model::DesignState::diffuser, kFlow>;
    f.state.qSpace = 300.0;
    f.state.diffuser.nl = 3;
    f.state.diffuser.nb = 0;
    f.state.diffuser.Vol = 7.0;
    showGridFlow(f.context);
    EXPECT_DOUBLE_EQ(f.state.diffuser.Vol, 7.0);
    EXPECT_EQ(f.view.text(kFlow), "");
    f.state.diffuser.nb = 8;
    showGridFlow(f.context);
    EXPECT_DOUBLE_EQ(f.state.diffuser.Vol, 12.5);
    EXPECT_EQ(f.view.text(kFlow), "12.5");
}

TEST(PlacementBoxes, ShowWhatIsGivenAndStoreTheWallDistances) {
    PageFixture f;
    showGivenDistances(f.context, {{kNear, 0.0}, {kFar, 1.234}});
    showGivenRow(f.context, kCount, kSpacing, 0, 1.0);
    EXPECT_EQ(f.view.texts, (std::map<std::string, std::string>{{"Far", "1.23"}}));
    showGivenRow(f.context, kCount, kSpacing, 2, 0.0);
    EXPECT_EQ(f.view.text(kCount), "2");
    EXPECT_EQ(f.view.text(kSpacing), "0.00");

    double distance = 0.0;
    const auto leave = [&](const char* typed) {
        f.view.type(kNear, typed);
        return leaveWallDistance(f.context, SpaceWall::upper, kNear, distance, 0.1, "Too near !");
    };
    EXPECT_FALSE(leave(""));
    EXPECT_EQ(f.prompter.texts().back(), "Determine distance from the upper wall !");
    EXPECT_FALSE(leave("0.05"));
    EXPECT_EQ(f.prompter.texts().back(), "Too near !");
    EXPECT_DOUBLE_EQ(distance, 0.05); // stored as typed before it is refused
    EXPECT_TRUE(leave("0.4"));
    EXPECT_DOUBLE_EQ(distance, 0.4);
    EXPECT_EQ(determineWallDistanceMessage(SpaceWall::left),
              "Determine distance from the left wall !");

    EXPECT_TRUE(mayShowPlacement(f.context, true));
    const std::size_t shown = f.prompter.messages.size();
    EXPECT_FALSE(mayShowPlacement(f.context, false));
    ASSERT_EQ(f.prompter.messages.size(), shown + 1);
    EXPECT_EQ(f.prompter.messages.back().text, "Inconsistency in placement !");
    EXPECT_EQ(f.prompter.messages.back().caption, "Information");
}

// The table of a wall row: two walls with boxes, the other two without.
const WallDistanceBoxes<model::GrilleBlock> kTwoWalls = wallRowBoxes(
    &model::DesignState::grille, kNear, kFar, 0.1, "Lower too near !", "Upper too near !");

TEST(WallDistanceBoxes, EachWallStoresItsDistanceAndRefusesWithItsOwnMessage) {
    PageFixture f;
    constexpr auto leaveLower = leaveWallBox<kTwoWalls, SpaceWall::lower>;
    constexpr auto leaveUpper = leaveWallBox<kTwoWalls, SpaceWall::upper>;
    f.view.type(kNear, "");
    EXPECT_FALSE(leaveLower(f.context));
    EXPECT_EQ(f.prompter.texts().back(), "Determine distance from the lower wall !");
    f.view.type(kFar, "0.05");
    EXPECT_FALSE(leaveUpper(f.context));
    EXPECT_EQ(f.prompter.texts().back(), "Upper too near !");
    EXPECT_DOUBLE_EQ(f.state.grille.X4, 0.05);
    f.view.type(kNear, "0.7");
    EXPECT_TRUE(leaveLower(f.context));
    EXPECT_DOUBLE_EQ(f.state.grille.X3, 0.7);
    EXPECT_DOUBLE_EQ(f.state.grille.X4, 0.05); // the other wall keeps its distance
}

bool fitsWhenThreeGrilles(const model::DesignState& state) {
    return state.grille.nb == 3;
}

TEST(PlacementBoxes, ShowPlacementAsksTheFamilysCheck) {
    PageFixture f;
    constexpr auto mayShow = mayShowPlacementWhen<fitsWhenThreeGrilles>;
    f.state.grille.nb = 2;
    EXPECT_FALSE(mayShow(f.context));
    EXPECT_EQ(f.prompter.texts().back(), "Inconsistency in placement !");
    const std::size_t shown = f.prompter.messages.size();
    f.state.grille.nb = 3;
    EXPECT_TRUE(mayShow(f.context));
    EXPECT_EQ(f.prompter.messages.size(), shown);
}

} // namespace
} // namespace orx::forms
